#pragma once
// A numbered item of the free-roam world, or a numbered butterfly. The avatar's collider
// touching an item records it as found; a butterfly chased long enough records itself as
// caught. Either plays its sound and particles and shows the collection pop-up with the count.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"

class SoundEffects;

class Collectible : public engine::Component {
public:
    /// The item's number, the index of its stored flag.
    int itemNumber = 0;
    /// The butterfly's number, when the component sits on a butterfly.
    int butterflyNumber = 0;
    /// The item is taken by touch only while both are 0.
    int touchDisabled = 0;
    int touchBlocked = 0;
    /// Carries the particles played when the item or butterfly is taken.
    engine::Ref<engine::Object> pickupEffect;
    /// Carries the collection pop-up.
    engine::Ref<engine::Object> popupObject;
    engine::Ref<SoundEffects> soundEffects;
    /// The object name of the collider that collects.
    std::string collectorName{SceneNames::collectorName};
    std::string collectibleKeyPrefix{StoreKeys::collectibleFound};
    std::string butterflyKeyPrefix{StoreKeys::butterflyCaught};
    std::string itemKeySuffix{StoreKeys::itemKeyTail};

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    /// The butterfly carrying this collectible was caught.
    void GetButterfly();
    /// 3 s later the whole item goes away.
    engine::Routine Waits();

    const engine::HandlerTable* handlers() const override;

private:
    /// Tells the pop-up of the new find; a pop-up already showing counts it at once.
    void ShowPopup(bool butterfly);
    void PlayPickupEffect();
};
