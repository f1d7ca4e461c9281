/*
 * Calibration and following share the stored rotations: Recalibrate turns the present device
 * attitude and the object's heading into two corrections, and frame_step wraps them around each
 * new attitude reading. on_start calibrates before the first step and sets gyroActive, without
 * which the rotation is left alone. The countdown runs in either case.
 */
#include "game/input/gyroscope_view_controller.h"

#include <array>
#include <charconv>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"

GyroscopeViewController::GyroscopeViewController() : attitudeBase(engine::angle_axis(90.0f, engine::kRight)) {}

void GyroscopeViewController::on_start() {
    gyroActive = true;
    recalibrationTimer = recalibrationPeriod;
    Recalibrate();
}

void GyroscopeViewController::Recalibrate() {
    const engine::Vec3 back = world().input().attitude() * engine::kBack;
    // Only the direction within the XY plane counts as heading. A zero vector has no direction to
    // rotate to, so the identity stands in.
    const engine::Vec3 flatBack(back.x, back.y, 0.0f);
    attitudeHeading = glm::length(flatBack) > 0.0f ? engine::from_to_rotation(engine::kUp, flatBack)
                                                   : engine::identity_rotation();
    const engine::Vec3 f = transform().forward();
    const engine::Vec3 flatForward(f.x, 0.0f, f.z);
    headingAtCalibration = glm::length(flatForward) > 0.0f ? engine::from_to_rotation(engine::kForward, flatForward)
                                                           : engine::identity_rotation();
    // Equals the inverse of attitudeHeading * attitudeBase; swapping the factors would give
    // another rotation.
    inverseReference = glm::inverse(attitudeBase) * glm::inverse(attitudeHeading);
}

void GyroscopeViewController::frame_step() {
    recalibrationTimer -= world().time().delta_time;
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), recalibrationTimer);
    world().log().info(std::string(timerLogText) + std::string(digits.data(), written.ptr));
    if (recalibrationTimer <= 0.0f) {
        // Restarts from the full period, dropping any overshoot: -0.02 becomes 15, not 14.98.
        recalibrationTimer = recalibrationPeriod;
        Recalibrate();
    }
    if (!gyroActive) return;
    const engine::Quat q = inverseReference * world().input().attitude();
    // The constructor takes w first. Negating w and z mirrors the rotation along the z axis, since
    // a quaternion and its negative are the same rotation.
    const engine::Quat converted(-q.w, q.x, q.y, -q.z);
    const engine::Quat target = headingAtCalibration * converted;
    // The share is per frame, not per second: at 0.2, a still target has about half the angle left
    // after three frames.
    transform().set_rotation(engine::slerp(transform().rotation(), target, followFactor));
}
