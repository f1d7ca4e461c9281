/*
 * Turns three axes into a rotation step and the fourth into a speed in each physics step, and
 * applies them to the rigid body while the controllable flag is set. The height test at the end
 * sets that flag for the next step.
 */
#include "game/player/flight_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "game/input/axis_names.h"
#include "engine/physics/rigid_body.h"

void FlightController::physics_step() {
    const float dt = world().time().delta_time;
    engine::Input& input = world().input();
    const float h = input.get_axis(AxisNames::horizontal);
    const float v = input.get_axis(AxisNames::vertical);
    const float w = input.get_axis(AxisNames::yaw);
    const float t = input.get_axis(AxisNames::throttle);

    // Truncation drops the fraction: at 200 degrees per second and a step of 0.02 s, full
    // deflection gives 4, while a deflection of 0.2 gives 0.8 and so 0.
    const float pitch = std::trunc(v * dt * turnRate);
    const float yaw = std::trunc(w * dt * turnRate);
    const float roll = -std::trunc(h * dt * turnRate);
    speed = std::max(minSpeed, std::min(-t * dt * throttleGain, maxSpeed));

    auto body = get_component<engine::RigidBody>();
    if (controllable) {
        stepRotation = engine::euler(pitch, yaw, roll);
        body->set_rotation(body->rotation() * stepRotation);
        body->set_velocity(body->rotation() * engine::kForward * dt * speed);
    }
    const float height = transform().position().y;
    // From 185 to 200 neither branch runs, so the flag keeps its value instead of flickering
    // around a single limit.
    if (height > ceiling) {
        controllable = false;
        stepRotation = engine::euler(-pitch, -yaw, -roll);
        body->set_rotation(body->rotation() * stepRotation);
    } else if (height < controlHeight) {
        controllable = true;
    }
}
