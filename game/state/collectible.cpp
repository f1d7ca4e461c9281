/*
 * Records a find as a flag of 1 in the store, then brings up the pop-up, the sound and the
 * particles. Items take this path from the trigger, butterflies when `GetButterfly` is called. The
 * flag is written before the pop-up is told, because the pop-up counts the flags in the store.
 */
#include "game/state/collectible.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/store/store.h"
#include "game/results/sound_effects.h"
#include "game/state/collection_popup.h"
#include "game/state/creature_sensor.h"

void Collectible::on_trigger_enter(engine::Collider& other) {
    if (other.object().name() != collectorName || touchDisabled != 0 || touchBlocked != 0) return;
    world().store().set_int(StoreKeys::ItemKey(collectibleKeyPrefix, itemNumber, itemKeySuffix), 1);
    // Must be set before the pop-up presents itself, since it hides the item with this number.
    popupObject->get_component<CollectionPopup>()->foundItemNumber = itemNumber;
    ShowPopup(false);
    soundEffects->Collsound();
    PlayPickupEffect();
}

void Collectible::on_trigger_exit(engine::Collider& other) {
    if (other.object().name() != collectorName) return;
    if (auto sensor = other.object().get_component<CreatureSensor>(); sensor && sensor->enabled())
        sensor->set_enabled(false);
}

void Collectible::GetButterfly() {
    world().store().set_int(StoreKeys::ItemKey(butterflyKeyPrefix, butterflyNumber, itemKeySuffix), 1);
    ShowPopup(true);
    soundEffects->Butterflysound();
    PlayPickupEffect();
}

// A pop-up already up hears of a further find at once: its enable call runs only when it
// appears.
void Collectible::ShowPopup(bool butterfly) {
    CollectionPopup& popup = *popupObject->get_component<CollectionPopup>();
    // The mode comes first: both branches below can count at once, as activating the object
    // reaches `Present` through `on_enable`.
    popup.butterflyMode = butterfly;
    if (popupObject->active_in_hierarchy()) popup.Present();
    else popupObject->set_active(true);
}

void Collectible::PlayPickupEffect() { pickupEffect->get_component<engine::ParticleSystem>()->play(); }

engine::Routine Collectible::Waits() {
    co_await engine::wait(3.0);
    // Switches off the top of the hierarchy, not just this object.
    object().root().set_active(false);
}

const engine::HandlerTable* Collectible::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("GetButterfly", &Collectible::GetButterfly)
                                  .add("Waits", &Collectible::Waits);
    return &table;
}
