/*
 * Makes the tagged avatar a child of the zone while it is inside, and steers the lift's ride flags
 * as it boards and leaves.
 */
#include "game/state/lifter_ride_zone.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/state/game_state.h"
#include "game/state/lifter.h"

void LifterRideZone::Carry(engine::Object& rider) {
    // Parenting again to the same zone would change nothing but cost every collider a new look.
    if (rider.parent() != &object()) rider.set_parent(&object());
    riderPosition = rider.transform().position();
}

void LifterRideZone::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag(avatarTag)) return;
    Carry(other.object());
    // Boarding cancels the empty lift's way down.
    lift->returning = false;
}

void LifterRideZone::on_trigger_stay(engine::Collider& other) {
    if (other.object().compare_tag(avatarTag)) Carry(other.object());
}

void LifterRideZone::on_trigger_exit(engine::Collider& other) {
    if (!other.object().compare_tag(avatarTag)) return;
    other.object().set_parent(nullptr);
    area = world().find_with_tag(gameStateTag)->get_component<GameState>()->area;
    // Lifter::frame_step tests goUp before returning, so a goUp left set would keep the empty lift
    // from going down.
    lift->goUp = false;
    if (area != Lifter::summitArea) lift->returning = true;
}
