/*
 * Turns a collision with a tagged avatar into an end request on its running event.
 */
#include "game/state/hazard_collider.h"

#include "engine/physics/collision.h"
#include "game/player/body_motion_controller.h"
#include "game/state/event_controller.h"

void HazardCollider::Touched(engine::Object& other) {
    if (!other.compare_tag(hazardTargetTag)) return;
    // Dereferenced unchecked, so each object bearing the tag must carry an EventController, and a
    // BodyMotionController too.
    EventController& controller = *other.get_component<EventController>();
    if (!controller.eventRunning) return;
    other.get_component<BodyMotionController>()->set_enabled(false);
    controller.endRequested = true;
}

void HazardCollider::on_collision_enter(const engine::Collision& collision) {
    Touched(engine::need(collision.object, "touching object"));
}
