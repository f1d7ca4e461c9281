#pragma once
// What the head-tracking views share: the turn direction of the two turn buttons, the value of
// the chosen look axis, the low-passed gravity and the pitch and roll it gives.

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/functions.h"
#include "game/input/input_manager.h"

/// -1 while the turn-left button is held (it wins over turn-right), +1 while turn-right is, else 0.
inline float TurnDirection(InputManager& input) {
    if (input.GetButton(InputManager::turnLeftButton)) return -1.0f;
    if (input.GetButton(InputManager::turnRightButton)) return 1.0f;
    return 0.0f;
}

/// The look axis the input map names; a slot the scene left without a name reads 0.
inline float LookAxisValue(engine::World& world, const InputManager& input) {
    return input.lookAxisName.empty() ? 0.0f : world.input().get_axis(input.lookAxisName);
}

/// The player's yaw offset after one step: look axis and turn buttons at the look sensitivity.
inline float TurnedYaw(engine::World& world, InputManager& input, float yaw, float& turnDirection, float dt) {
    turnDirection = TurnDirection(input);
    return yaw + (LookAxisValue(world, input) + turnDirection) * input.lookSensitivity * dt;
}

/// Gravity moved toward the normalised accelerometer reading, each component by `rate` x dt.
inline engine::Vec3 FollowGravity(engine::World& world, const engine::Vec3& gravity, float rate, float dt) {
    const engine::Vec3 toward = engine::normalized(world.input().acceleration());
    const float f = engine::clamp01(rate * dt);
    return {engine::lerp(gravity.x, toward.x, f), engine::lerp(gravity.y, toward.y, f),
            engine::lerp(gravity.z, toward.z, f)};
}

/// The view's pitch (0..360) and roll (-90..90) in degrees from the low-passed gravity.
struct GravityAngles {
    float pitch;
    float roll;
};
inline GravityAngles AnglesOf(const engine::Vec3& g) {
    constexpr float kDegrees = 57.295776f;
    return {std::atan2(g.z, g.y) * kDegrees + 180.0f,
            std::clamp(-std::atan2(g.x, std::sqrt(g.y * g.y + g.z * g.z)) * kDegrees, -90.0f, 90.0f)};
}

/// Whether the rotation found on a view's rig is another than the one the view gave it (other
/// game code turned the rig since). The two are compared by their components: a rotation read
/// back can differ from the one written in its last bits, which an angle between them would
/// magnify.
inline bool TurnedFromOutside(const engine::Quat& found, const engine::Quat& written) {
    constexpr float kOwnRotation = 1e-3f;  // about a tenth of a degree
    const float apart = std::min(glm::length(found - written), glm::length(found + written));
    return apart > kOwnRotation;
}
