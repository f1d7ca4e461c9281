#include "game/state/rising_platform_trigger.h"

#include "engine/anim/animator.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/player/body_motion_controller.h"
#include "game/state/event_controller.h"
#include "game/state/rising_platform.h"

namespace {

constexpr int kFinishPlatform = 5;

engine::Collider* FirstCollider(const engine::Object& o, bool trigger) {
    const auto colliders = o.get_components<engine::Collider>();
    for (engine::Collider* c : colliders)
        if (c->is_trigger() == trigger) return c;
    return colliders.empty() ? nullptr : colliders.front();
}

}  // namespace

engine::Collider* RisingPlatformTrigger::TriggerCollider(const engine::Object& o) { return FirstCollider(o, true); }
engine::Collider* RisingPlatformTrigger::SolidCollider(const engine::Object& o) { return FirstCollider(o, false); }

// Only a running climb starts a platform: a trigger armed again under a player who is still on
// the course (the restart's reset) waits for the next climb.
void RisingPlatformTrigger::on_trigger_enter(engine::Collider& other) {
    engine::Object& avatar = other.object();
    if (!avatar.compare_tag(avatarTag)) return;
    if (auto controller = avatar.get_component<EventController>(); !controller || !controller->eventRunning) return;
    avatar.get_component<engine::Animator>()->set_apply_root_motion(false);
    avatar.get_component<BodyMotionController>()->activity = 0.0f;
    engine::need(TriggerCollider(object()), "trigger collider").set_enabled(false);
    set_enabled(false);
    RisingPlatform& rising = *platform->get_component<RisingPlatform>();
    rising.set_enabled(true);
    rising.Movepyr();
}

// Off the finishing platform, the course is done: a finished run. Outside a running event (the
// player brought back for free roam, say) stepping off it ends nothing.
void RisingPlatformTrigger::on_collision_exit(const engine::Collision& contact) {
    if (platformNumber != kFinishPlatform || !engine::need(contact.object).compare_tag(avatarTag)) return;
    engine::Object& body = contact.body ? contact.body->object() : *contact.object;
    EventController& controller = *body.get_component<EventController>();
    if (!controller.eventRunning) return;
    controller.endRequested = true;
    controller.endRequestFinished = true;
}

void RisingPlatformTrigger::Rearm() {
    set_enabled(true);
    engine::need(TriggerCollider(object()), "trigger collider").set_enabled(true);
}
