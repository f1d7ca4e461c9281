/*
 * Counts the stored flags afresh on each pick-up instead of adding one, so finding the same number
 * twice cannot raise the total. `Present` does the work, whether it comes from `on_enable` or
 * straight from a pick-up.
 */
#include "game/state/collection_popup.h"

#include <string>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"

void CollectionPopup::on_enable() { Present(); }

int CollectionPopup::CountFlags(const std::vector<engine::Ref<engine::Object>>& objects,
                                const std::string& prefix) const {
    const engine::Store& store = world().store();
    int count = 0;
    // The list only gives the range of numbers; its entries are not read, so an empty one can
    // still count.
    for (int n = 0; n < static_cast<int>(objects.size()); ++n)
        if (store.get_int(StoreKeys::ItemKey(prefix, n, itemKeySuffix), 0) == 1) ++count;
    return count;
}

void CollectionPopup::Present() {
    engine::Store& store = world().store();
    if (butterflyMode) {
        butterflyCount = CountFlags(butterflyObjects, butterflyKeyPrefix);
        store.set_int(butterfliesCountKey, butterflyCount);
        countLabel->set_text(std::to_string(butterflyCount) + butterflyCaption);
    } else {
        collectibleCount = CountFlags(collectibleObjects, collectibleKeyPrefix);
        store.set_int(collectiblesCountKey, collectibleCount);
        // The item just found leaves the world; a number outside the list hides nothing.
        if (foundItemNumber >= 0 && foundItemNumber < static_cast<int>(collectibleObjects.size()))
            if (const auto& item = collectibleObjects[static_cast<std::size_t>(foundItemNumber)])
                item->set_active(false);
        countLabel->set_text(std::to_string(collectibleCount) + collectibleCaption);
    }
    // Without this stop, a find 1.5 s after the last one would be hidden after another 0.5 s.
    if (hide_) stop_routine(hide_);
    hide_ = start_routine(HideRoutine());
}

engine::Routine CollectionPopup::HideRoutine() {
    co_await engine::wait(hideWait);
    // Cleared first, so the next `Present` does not stop a finished routine.
    hide_ = {};
    object().set_active(false);
}
