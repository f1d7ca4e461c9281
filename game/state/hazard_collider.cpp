#include "game/state/hazard_collider.h"

#include "game/player/body_motion_controller.h"
#include "game/state/event_controller.h"

void HazardCollider::Touched(engine::Object& other) {
    if (!other.compare_tag(hazardTargetTag)) return;
    EventController& controller = *other.get_component<EventController>();
    if (!controller.eventRunning) return;
    other.get_component<BodyMotionController>()->set_enabled(false);
    controller.endRequested = true;
}
