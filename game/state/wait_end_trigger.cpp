/*
 * Turns a lost contact into a delayed request: the collision callback passes the other object on,
 * the tag and running-event checks filter it, and a routine then sets the end flag on the tagged
 * avatar's controller.
 */
#include "game/state/wait_end_trigger.h"

#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "game/state/event_controller.h"

void WaitEndTrigger::ContactLost(engine::Object& other) {
    if (!other.compare_tag(contactTag)) return;
    if (!get_component<EventController>()->eventRunning) return;
    start_routine(Waitend());
}

engine::Routine WaitEndTrigger::Waitend() {
    co_await engine::wait(1.5);
    world().find_with_tag(avatarTag)->get_component<EventController>()->endRequested = true;
}

void WaitEndTrigger::on_collision_exit(const engine::Collision& collision) {
    ContactLost(engine::need(collision.object, "object left"));
}
