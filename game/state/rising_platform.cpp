/*
 * Raises the platform by the avatar's `activity` until it reaches maxHeight, then gives the avatar
 * its root motion back and switches itself off. Movepyr clears only `halted`, so the component
 * must be enabled as well before it climbs. ResetPyr puts the platform back and re-arms its
 * triggers.
 */
#include "game/state/rising_platform.h"

#include "engine/anim/animator.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/player/body_motion_controller.h"
#include "game/state/rising_platform_trigger.h"

namespace {

const engine::Color kLeftColor{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

// The start is taken when the platform is made: it may be reset before it ever ran.
void RisingPlatform::on_create() {
    startPosition = transform().local_position();
    resetSum = startPosition.y;
    height = startPosition.y;
}

void RisingPlatform::frame_step() {
    if (halted) return;
    // Worked out anew each frame, not added up: a start height of 2 and an activity of 3 give 5,
    // and a lower activity lowers the platform.
    height = StartHeight() + avatarObject->get_component<BodyMotionController>()->activity;
    transform().set_local_position(engine::Vec3(startPosition.x, height, startPosition.z));
    if (height < maxHeight) return;
    // Topped out: it stays where this frame put it.
    height = maxHeight;
    avatarObject->get_component<engine::Animator>()->set_apply_root_motion(true);
    halted = true;
    set_enabled(false);
}

void RisingPlatform::on_trigger_exit(engine::Collider& other) {
    if (!other.object().compare_tag(avatarTag)) return;
    // Without this the next ride would begin at the height of the last one.
    other.object().get_component<BodyMotionController>()->activity = 0.0f;
    indicator->get_component<engine::Renderer>()->material()->set_main_color(kLeftColor);
    height = StartHeight();
    if (StartHeight() != resetSum)
        engine::need(RisingPlatformTrigger::SolidCollider(object()), "platform collider").set_enabled(true);
}

void RisingPlatform::Movepyr() { halted = false; }

void RisingPlatform::ResetPyr() {
    resetSum += StartHeight();
    height = StartHeight();
    transform().set_local_position(startPosition);
    // Armed again: still until one of its triggers starts it.
    halted = true;
    set_enabled(false);
    for (RisingPlatformTrigger* trigger : world().find_objects_of_type<RisingPlatformTrigger>(engine::Find::IncludeInactive))
        if (trigger->platform.get() == &object()) trigger->Rearm();
}

const engine::HandlerTable* RisingPlatform::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("Movepyr", &RisingPlatform::Movepyr)
                                  .add("ResetPyr", &RisingPlatform::ResetPyr);
    return &table;
}
