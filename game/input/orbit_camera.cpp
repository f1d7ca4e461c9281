/*
 * Init takes the starting angles and distance from the camera's pose, and late_step then updates
 * them from input. Rotation is eased first and kept in appliedRotation; the position is derived
 * from it and the eased distance, so the camera keeps looking toward the pivot while it lags
 * behind the wanted angles.
 */
#include "game/input/orbit_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "game/input/keyboard_mouse_view_controller.h"

void OrbitCamera::on_enable() { Init(); }

void OrbitCamera::on_start() { Init(); }

void OrbitCamera::Init() {
    engine::Transform& t = transform();
    // Init runs on both enable and start, and this test makes the later run reuse the pivot.
    if (!pivot) {
        engine::Object& made = world().create(std::string(pivotName));
        // Placed straight ahead at the starting distance, so that with no offset the camera's
        // first position is where it already stands.
        made.transform().set_position(t.position() + t.forward() * startDistance);
        pivot = engine::Ref<engine::Object>(&made);
    }
    currentDistance = wantedDistance = startDistance;
    appliedRotation = t.rotation();
    orbitYaw = engine::angle_between(engine::kRight, t.right());
    orbitPitch = engine::angle_between(engine::kUp, t.up());
}

float OrbitCamera::LimitedPitch(float pitch) const {
    // Takes off one full turn before the limits apply: 370 becomes 10, whereas 100 is simply held
    // at the ceiling of 80.
    if (pitch < -360.0f) pitch += 360.0f;
    if (pitch > 360.0f) pitch -= 360.0f;
    return std::clamp(pitch, static_cast<float>(pitchFloor), static_cast<float>(pitchCeiling));
}

void OrbitCamera::Follow(float factor) {
    engine::Transform& t = transform();
    t.set_rotation(engine::lerp(t.rotation(), engine::euler(orbitPitch, orbitYaw, 0.0f), factor));
    appliedRotation = t.rotation();
}

void OrbitCamera::late_step() {
    engine::Input& input = world().input();
    const float dt = world().time().delta_time;
    using K = KeyboardMouseViewController;
    if (input.get_key(engine::KeyCode::Mouse2) && input.get_key(engine::KeyCode::LeftAlt) &&
        input.get_key(engine::KeyCode::LeftControl)) {
        // The step grows with distance: at distance 8, an axis value of 1 and a frame of 0.02 s
        // bring the camera 0.8 closer.
        wantedDistance += input.get_axis(K::pitchAxis) * dt * static_cast<float>(zoomSpeed) * -0.125f *
                          std::abs(wantedDistance);
    } else if (input.get_key(engine::KeyCode::Mouse0)) {
        // Uses a fixed factor instead of frame time: an axis value of 1 turns 4 degrees at speed
        // 200.
        orbitYaw += input.get_axis(K::yawAxis) * orbitYawSpeed * 0.02f;
        orbitPitch -= input.get_axis(K::pitchAxis) * orbitPitchSpeed * 0.02f;
        orbitPitch = LimitedPitch(orbitPitch);
        Follow(dt * followRate);
        idleTime = 0.0f;
        autoOrbitSpeed = 0.0f;
    } else {
        idleTime += dt;
        // A delay of zero or less turns the automatic orbit off.
        if (idleDelay > 0.0f && idleTime > idleDelay) {
            // The speed feeds its own growth and is capped at 1, which at yaw speed 200 adds 0.2
            // degrees per frame.
            autoOrbitSpeed = std::clamp(autoOrbitSpeed + (dt + autoOrbitSpeed) * 0.005f, 0.0f, 1.0f);
            orbitYaw += autoOrbitSpeed * orbitYawSpeed * 0.001f;
        }
        orbitPitch = LimitedPitch(orbitPitch);
        Follow(dt * followRate * 2.0f);
    }
    wantedDistance -= input.get_axis(K::liftAxis) * dt * static_cast<float>(zoomSpeed) * std::abs(wantedDistance);
    // Limits the wanted distance before easing, so that the camera never heads for a point outside
    // the range.
    wantedDistance = std::clamp(wantedDistance, nearestDistance, farthestDistance);
    currentDistance = engine::lerp(currentDistance, wantedDistance, dt * followRate);
    transform().set_position(pivot->transform().position() -
                             (appliedRotation * engine::kForward * currentDistance + pivotOffset));
}
