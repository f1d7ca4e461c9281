/*
 * Each frame smooths gravity and heading, then builds the rotation from them and the player's own
 * turn. The filter is created at start, so that must come before the first frame.
 */
#include "game/input/compass_tilt_view_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/input/view_input.h"

void CompassTiltViewController::on_start() {
    world().input().set_compass_enabled(true);
    world().input().start_location();
    headingFilter.emplace(filterTimeConstant);
}

void CompassTiltViewController::frame_step() {
    const float dt = world().time().delta_time;
    gravity = FollowGravity(world(), gravity, gravityRate, dt);
    smoothedHeading = engine::lerp_angle(smoothedHeading, world().input().true_heading(), gravityRate * dt);
    headingYaw = engine::need(headingFilter ? &*headingFilter : nullptr, "heading filter").NextStep(dt, smoothedHeading);
    // The angle step runs twice each frame, as in the sensor view.
    for (int i = 0; i < 2; ++i) {
        const GravityAngles angles = AnglesOf(gravity);
        pitch = angles.pitch;
        roll = angles.roll;
        // Each pass continues from the yaw of the one before, so dropping a pass would change the
        // turning speed.
        yaw = TurnedYaw(world(), *inputManager, yaw, turnDirection, dt);
    }
    transform().set_euler_angles({pitch, yaw + headingYaw, roll});
}
