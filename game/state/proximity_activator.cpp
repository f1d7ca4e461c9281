/*
 * Shows or hides the owner's part as the player enters or leaves the trigger volume. Enter and
 * exit keep the player's presence in `inside` and go straight to Show or Hide, which choose the
 * work by `type`; being disabled with the player inside takes the same path as a leave. Btoff
 * reaches the same two methods a second later, choosing by `inside`, with the tag test off and the
 * lift left alone.
 */
#include "game/state/proximity_activator.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/state/butterfly.h"
#include "game/state/coin_spinner.h"
#include "game/state/lifter.h"

// The owner may lack a part its type names: that part is left out.

engine::Object* ProximityActivator::OwnerChild(int k) const {
    engine::Object* owner = object().parent();
    // Tests the upper bound only, so `k` must not be negative; the callers here pass 0 or 1.
    if (!owner || k >= owner->child_count()) return nullptr;
    return &owner->child(k);
}

void ProximityActivator::PlayParticles(int child, bool play) const {
    engine::Object* o = OwnerChild(child);
    if (!o) return;
    if (auto p = o->get_component<engine::ParticleSystem>()) {
        if (play) p->play();
        else p->stop();
    }
}

void ProximityActivator::ShowCoin(bool shown) {
    if (engine::Object* coin = OwnerChild(0)) {
        if (auto r = coin->get_component<engine::Renderer>()) r->set_enabled(shown);
        if (auto spinner = coin->get_component<CoinSpinner>()) spinner->set_enabled(shown);
    }
    PlayParticles(0, shown);
}

void ProximityActivator::ShowButterfly(bool shown) {
    for (int k : {0, 1})
        if (engine::Object* part = OwnerChild(k); part && (shown || k == 0)) part->set_active(shown);
    if (extraObject) extraObject->set_active(shown);
    if (engine::Object* owner = object().parent())
        if (auto b = owner->get_component<Butterfly>()) b->set_enabled(shown);
    PlayParticles(1, shown);
}

void ProximityActivator::Show(bool needTag) {
    switch (type) {
        case Coin: ShowCoin(true); break;
        case ButterflyPart:
            // The tag is looked for on the activator itself, not on what entered. Without it enter
            // and leave do nothing to the butterfly, but `inside` is still kept, so a later Btoff
            // acts on it.
            if (needTag && !object().compare_tag(butterflySensorTag)) break;
            ShowButterfly(true);
            break;
        case Particles: PlayParticles(0, true); break;
        case Lift:
            if (auto lift = object().root().get_component<Lifter>()) lift->set_enabled(true);
            PlayParticles(0, true);
            break;
        default: break;
    }
}

// A butterfly hidden on leaving keeps its child 1 shown with its particles stopped; hidden by a
// re-apply it is hidden whole. The lift is switched off only by the player leaving.
void ProximityActivator::Hide(bool needTag, bool lift) {
    switch (type) {
        case Coin: ShowCoin(false); break;
        case ButterflyPart:
            if (needTag && !object().compare_tag(butterflySensorTag)) break;
            ShowButterfly(false);
            break;
        case Particles: PlayParticles(0, false); break;
        case Lift:
            if (lift)
                if (auto l = object().root().get_component<Lifter>()) l->set_enabled(false);
            PlayParticles(0, false);
            break;
        default: break;
    }
}

void ProximityActivator::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag(playerTag)) return;
    inside = true;
    Show(true);
}

// Only the player leaving clears `inside`: another collider leaving says nothing of the player.
void ProximityActivator::on_trigger_exit(engine::Collider& other) {
    if (!other.object().compare_tag(playerTag)) return;
    inside = false;
    Hide(true, true);
}

void ProximityActivator::on_disable() {
    // With the player outside, a disable must not hide the part or stop a lift. Clearing `inside`
    // makes a Btoff after the next enable hide, not show.
    if (!inside) return;
    inside = false;
    Hide(true, true);
}

void ProximityActivator::Btoff() {
    // Told while inactive or disabled, the re-apply is dropped, not put off.
    if (is_active_and_enabled()) start_routine(ReapplyRoutine());
}

engine::Routine ProximityActivator::ReapplyRoutine() {
    co_await engine::wait(reapplyWait);
    // Read after the wait: a player who enters 0.5 s after the event finds the part shown at 1 s.
    if (inside) Show(false);
    else Hide(false, false);
}

const engine::HandlerTable* ProximityActivator::handlers() const {
    static const auto table = engine::HandlerTable().add("Btoff", &ProximityActivator::Btoff);
    return &table;
}
