#pragma once
// The free-roam pickups: coins (the numbered items), butterflies and the objects that exist only
// in free roam. When the world starts in free roam, and whenever the player returns to it, the
// field shows them and a second later hides what the player is not next to (each activator shows
// its own again when the player comes near), hides what the store says was already found or
// caught, and hands its lists to the collection pop-up. An event start hides all of them.
//
// The holders are the items of its two lists, wherever the scene keeps them (each area keeps its
// own, so that only the current area's are awake).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"

class CollectionPopup;

class CoinField : public engine::Component {
public:
    static constexpr double setupWait = 1.0;

    /// Shown only in free roam.
    std::vector<engine::Ref<engine::Object>> freeRoamObjects;
    /// The world's coin holders by item number (the list the pop-up counts over): child 0 the
    /// coin, child 1 its proximity activator.
    std::vector<engine::Ref<engine::Object>> collectibleObjects;
    /// The butterfly holders by number: children 0 and 1 shown or hidden, child 3 the activator.
    std::vector<engine::Ref<engine::Object>> butterflyObjects;
    engine::Ref<CollectionPopup> popup;
    std::string gameStateTag{SceneNames::gameStateTag};
    std::string collectibleKeyPrefix{StoreKeys::collectibleFound};
    std::string butterflyKeyPrefix{StoreKeys::butterflyCaught};
    std::string itemKeySuffix{StoreKeys::itemKeyTail};

    /// Sets the pickups up for free roam, or hides them for an event.
    void on_start() override;

    /// Shows the coins and butterflies again for free roam; the set-up follows a second later.
    virtual void Setupcoins();
    /// Hides the coins, butterflies and free-roam objects for an event.
    virtual void Hidecoins();
    /// The delayed set-up that `Setupcoins` starts.
    engine::Routine Waits();

    const engine::HandlerTable* handlers() const override;

private:
    int CurrentMode() const;
    /// Hides each of `objects` whose flag under `prefix` is set, and counts them.
    int HideFound(const std::vector<engine::Ref<engine::Object>>& objects, const std::string& prefix) const;
};
