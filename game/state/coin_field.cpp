/*
 * Sets out or hides the collectible items according to the game mode at the start. Setting out has
 * two stages: Setupcoins shows the holders at once, and after a delay Waits switches off the
 * visuals of those the player is not near, hides the items the store marks as found and hands
 * lists and counts to the popup. Children of a holder are addressed by fixed position, so their
 * order matters.
 */
#include "game/state/coin_field.h"

#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "game/state/collection_popup.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/proximity_activator.h"

namespace {

/// The holder's activator says the player is next to it; a holder without one counts as not.
bool PlayerNear(const engine::Object& holder, int activatorChild) {
    // Tested before child(), so a holder with too few children is not indexed past its end.
    if (holder.child_count() <= activatorChild) return false;
    auto activator = holder.child(activatorChild).get_component<ProximityActivator>();
    return activator && activator->inside;
}

void ShowAll(const std::vector<engine::Ref<engine::Object>>& holders, bool shown) {
    for (const auto& holder : holders)
        if (holder) holder->set_active(shown);
}

}  // namespace

int CoinField::CurrentMode() const {
    return world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;
}

void CoinField::on_start() {
    const int mode = CurrentMode();
    if (mode >= GameMode::RingFlight) Hidecoins();
    else Setupcoins();
}

void CoinField::Hidecoins() {
    ShowAll(collectibleObjects, false);
    ShowAll(butterflyObjects, false);
    ShowAll(freeRoamObjects, false);
}

void CoinField::Setupcoins() {
    ShowAll(collectibleObjects, true);
    ShowAll(butterflyObjects, true);
    start_routine(Waits());
}

engine::Routine CoinField::Waits() {
    co_await engine::wait(setupWait);
    for (const auto& h : collectibleObjects) {
        if (!h) continue;
        const engine::Object* holder = h.get();
        // Child 0 is the coin, child 1 the activator. An empty holder counts as not near, so it
        // needs its own test before child(0) is taken.
        if (PlayerNear(*holder, 1) || holder->child_count() == 0) continue;
        engine::Object& coin = holder->child(0);
        // Only the drawing and the particles are switched off; the coin object and its holder stay
        // active.
        if (auto r = coin.get_component<engine::Renderer>()) r->set_enabled(false);
        if (auto p = coin.get_component<engine::ParticleSystem>()) p->stop();
    }
    for (const auto& holder : butterflyObjects) {
        if (!holder || PlayerNear(*holder, 3)) continue;
        // Here the activator is child 3. Children 0 and 1 are hidden while the holder and its
        // activator stay active.
        for (int k = 0; k < 2 && k < holder->child_count(); ++k) holder->child(k).set_active(false);
    }
    // The mode is read again because it may have changed during the wait.
    ShowAll(freeRoamObjects, CurrentMode() == GameMode::FreeRoam);

    CollectionPopup& p = *popup;
    p.collectibleObjects = collectibleObjects;
    p.butterflyObjects = butterflyObjects;
    // Setupcoins has shown found items along with the rest, so they are taken away again here.
    p.butterflyCount = HideFound(butterflyObjects, butterflyKeyPrefix);
    p.collectibleCount = HideFound(collectibleObjects, collectibleKeyPrefix);
}

int CoinField::HideFound(const std::vector<engine::Ref<engine::Object>>& objects, const std::string& prefix) const {
    const engine::Store& store = world().store();
    int count = 0;
    for (int n = 0; n < static_cast<int>(objects.size()); ++n) {
        // The position in the list is the item's number in the store key, so reordering a list
        // would tie saved finds to other objects.
        if (store.get_int(StoreKeys::ItemKey(prefix, n, itemKeySuffix), 0) != 1) continue;
        // Counted before the null check: with items 0, 2 and 5 stored as 1 the count is 3, even if
        // one of those slots holds no object.
        ++count;
        if (const auto& o = objects[static_cast<std::size_t>(n)]) o->set_active(false);
    }
    return count;
}

const engine::HandlerTable* CoinField::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("Setupcoins", &CoinField::Setupcoins)
                                  .add("Hidecoins", &CoinField::Hidecoins)
                                  .add("Waits", &CoinField::Waits);
    return &table;
}
