/*
 * Turns uneven frame times into equal simulation steps: frame_step banks the elapsed time in the
 * accumulator, spends it through SimulateStep, and draws a blend of the last two results. The
 * velocity and the two positions carry the motion from one step to the next. The start must come
 * before the first frame, since it measures the rope and finds the line renderer that the frame
 * draws with.
 */
#include "game/world/pendulum.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/physics/physics_world.h"
#include "engine/render/line_renderer.h"

void Pendulum::on_enable() {
    // The clock starts now: the time before the pendulum was there is not simulated.
    lastTime = world().time().time;
}

void Pendulum::on_start() {
    lastTime = world().time().time;
    bobStartPosition = bob->transform().position();
    bobStartSet = true;
    // Also sets currentPosition from the bob, so it has to come before the copy into
    // previousPosition.
    MeasureRope();
    // Nothing simulated yet: the first frame draws the bob where it hangs.
    previousPosition = currentPosition;
    ropeLine = get_component<engine::LineRenderer>();
}

void Pendulum::frame_step() {
    const double now = world().time().time;
    accumulator += static_cast<float>(now - lastTime);
    lastTime = now;
    int steps = 0;
    while (accumulator >= stepTime && steps < maxStepsPerFrame) {
        previousPosition = currentPosition;
        currentPosition = SimulateStep(currentPosition, stepTime);
        accumulator -= stepTime;
        simulatedTime += stepTime;
        ++steps;
    }
    // Reached when the step limit cut the loop short: 0.803 s leaves 0.303 s after 50 steps of
    // 0.01 s, and about 0.003 s is kept.
    if (accumulator >= stepTime) accumulator = std::fmod(accumulator, stepTime);
    // With 0.004 s left over, alpha is 0.4: the bob is drawn from 0.4 of the current position and
    // 0.6 of the previous one.
    const float alpha = stepTime > 0.0f ? accumulator / stepTime : 1.0f;
    bob->transform().set_position(currentPosition * alpha + previousPosition * (1.0f - alpha));
    engine::LineRenderer& line = *ropeLine;
    if (line.position_count() < 2) line.set_position_count(2);
    line.set_position(0, pivot->transform().position());
    line.set_position(1, bob->transform().position());
}

void Pendulum::ResetPendulumPosition() {
    // Moves the bob but leaves its velocity; ResetPendulumForces clears that.
    if (bobStartSet) PlaceBob(bobStartPosition);
    else MeasureRope();
}

void Pendulum::ResetPendulumForces() {
    velocity = engine::Vec3(0.0f);
    currentPosition = bob->transform().position();
}

void Pendulum::PlaceBob(engine::Vec3 p) {
    bob->transform().set_position(p);
    currentPosition = p;
}

void Pendulum::MeasureRope() {
    ropeLength = glm::distance(pivot->transform().position(), bob->transform().position());
    ResetPendulumForces();
}

engine::Vec3 Pendulum::ClampToRope(engine::Vec3 from, engine::Vec3 toward, float distance) {
    return from + engine::normalized(toward - from) * distance;
}

engine::Vec3 Pendulum::SimulateStep(engine::Vec3 position, float dt) {
    const engine::Vec3 g = world().service<engine::PhysicsWorld>().gravity();
    const engine::Vec3 c = pivot->transform().position();
    const float gLength = glm::length(g);
    gravityForce = mass * gLength;
    // No gravity, no direction to fall in: the bob keeps its velocity.
    if (gLength > 0.0f) gravityDirection = g / gLength;
    velocity += gravityDirection * gravityForce * dt;

    const float reach = glm::distance(c, currentPosition + velocity * dt);
    if (ropeLength > 0.0f && (reach > ropeLength || engine::approximately(reach, ropeLength))) {
        tensionDirection = engine::normalized(c - currentPosition);
        const float theta = engine::angle_between(currentPosition - c, gravityDirection);
        const float speed = glm::length(velocity);
        // The pull of gravity along the rope plus the centripetal part. Hanging straight down,
        // theta is 0 and the first term equals gravityForce, cancelling it.
        tensionForce = mass * gLength * std::cos(glm::radians(theta)) + mass * speed * speed / ropeLength;
        velocity += tensionDirection * tensionForce * dt;
    }
    const engine::Vec3 q = position + velocity * dt;
    // Shortens an overshoot to the rope's length: 2.1 from the pivot on a rope of 2 becomes 2. A
    // closer bob keeps its own distance, so the rope can go slack.
    return ClampToRope(c, q, std::min(glm::distance(c, q), ropeLength));
}
