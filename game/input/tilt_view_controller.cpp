/*
 * Start prepares a separate body for walking and opens the requested cameras. Each frame then
 * reads the accelerometer once, turns the view by sideways tilt in up to two stages, applies a
 * smoothed lean without losing that turn, and finally moves the body by the walking inputs.
 */
#include "game/input/tilt_view_controller.h"

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/functions.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace {
constexpr int kCameraSize = 32;
}

void TiltViewController::on_start() {
    engine::Object& walker = *body;
    // The body must carry a rigid body, and this object a camera: both are dereferenced without a
    // check.
    engine::RigidBody& rigid = *walker.get_component<engine::RigidBody>();
    rigid.set_kinematic(false);
    rigid.set_use_gravity(false);
    walker.transform().set_position(get_component<engine::Camera>()->transform().position());
    walker.add<engine::CharacterController>();
    cameraSize = kCameraSize;
    engine::Input& input = world().input();
    const std::vector<std::string> cameras = input.camera_devices();
    // Each flag has its own feed, so both cameras can be open together.
    if (useFirstCamera) {
        firstCamera_.emplace(input.open_camera(engine::at(cameras, 0), kCameraSize, kCameraSize));
        firstCamera_->play();
    }
    if (useSecondCamera) {
        secondCamera_.emplace(input.open_camera(engine::at(cameras, 1), kCameraSize, kCameraSize));
        secondCamera_->play();
    }
}

void TiltViewController::frame_step() {
    engine::World& w = world();
    const float dt = w.time().delta_time;
    // The normalised vector is tested against the thresholds and sets the lean; the raw one scales
    // the turns.
    const engine::Vec3 raw = w.input().acceleration();
    const engine::Vec3 u = engine::normalized(raw);
    const float a = raw.x;
    const float n = u.x;

    if (showAcceleration) {
        // Without a label the option switches itself off.
        if (!accelerationLabel) showAcceleration = false;
        else accelerationLabel->set_text(engine::to_text(raw));
    }

    // The coarse turn caps what the fine turn sees: with a coarse threshold of 0.3, a tilt of 0.5
    // becomes 0.3, so the fine turn follows only if its threshold is 0.3 or less.
    float v = n;
    if (turnAEnabled) {
        if (n >= tiltTurnThreshold) {
            transform().rotate(engine::kUp, a * tiltTurnGain * 0.11f, engine::Space::Self);
            v = tiltTurnThreshold;
        } else if (n <= -tiltTurnThreshold) {
            transform().rotate(engine::kUp, a * tiltTurnGain * 0.11f, engine::Space::Self);
            v = -tiltTurnThreshold;
        }
    }
    if (turnBEnabled && (v >= fineTurnThreshold || v <= -fineTurnThreshold))
        transform().rotate(engine::kUp, a * fineTurnGain * 0.02f, engine::Space::Self);

    // At a dt of 0.02, roll takes 0.2 of its target and pitch 0.3, so pitch reacts faster.
    rollState = engine::clamp01(1.0f - 10.0f * dt) * rollState + engine::clamp01(10.0f * dt) * (-89.9f * u.x);
    pitchState = engine::clamp01(1.0f - 15.0f * dt) * pitchState + engine::clamp01(15.0f * dt) * (-89.9f * u.z);
    // The y angle is read back, which preserves the turns made above.
    transform().set_local_euler_angles({pitchState, transform().local_euler_angles().y, rollState});

    engine::Object& walker = *body;
    const engine::Vec3 velocity =
        (walker.transform().right() * sideInput + walker.transform().forward() * forwardInput) * 20.0f * dt;
    walker.get_component<engine::CharacterController>()->simple_move(velocity);
}
