#pragma once
// The pop-up of a pick-up: it recounts every found item (or every caught butterfly) from the
// settings store, shows the count with its caption, stores it for the boards that read it and
// hides itself 2 s later. The item just found leaves the world.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/state/store_keys.h"

namespace engine {
class Text;
}

class CollectionPopup : public engine::Component {
public:
    /// The world's items and butterflies by number, handed over by the coin field.
    std::vector<engine::Ref<engine::Object>> collectibleObjects;
    std::vector<engine::Ref<engine::Object>> butterflyObjects;
    /// Counts butterflies (true) or items (false).
    bool butterflyMode = false;
    int foundItemNumber = 0;
    int collectibleCount = 0;
    int butterflyCount = 0;
    engine::Ref<engine::Text> countLabel;
    std::string collectibleCaption{" gems found"};
    std::string butterflyCaption{" butterflies caught"};
    std::string collectibleKeyPrefix{StoreKeys::collectibleFound};
    std::string butterflyKeyPrefix{StoreKeys::butterflyCaught};
    std::string itemKeySuffix{StoreKeys::itemKeyTail};
    std::string collectiblesCountKey{StoreKeys::collectiblesFoundCount};
    std::string butterfliesCountKey{StoreKeys::butterfliesCaughtCount};
    /// How long the pop-up stays up after the last pick-up.
    double hideWait = 2.0;

    void on_enable() override;

    /// Counts, stores and shows the pick-up just made, and holds the pop-up up for another
    /// `hideWait`. Each pick-up calls it, also while the pop-up is already showing.
    void Present();

private:
    engine::Routine HideRoutine();
    /// How many of `objects`' numbers have their flag under `prefix` set.
    int CountFlags(const std::vector<engine::Ref<engine::Object>>& objects, const std::string& prefix) const;

    engine::RoutineId hide_;
};
