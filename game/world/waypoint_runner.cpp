/*
 * Each frame tests the runner against its current waypoint: within reach the index steps on and
 * the runner does not move, otherwise Run steers and moves it. LeapBookkeeping then acts on the
 * index as it now stands, so LeapRoutine starts in the very frame that makes the leap waypoint
 * current. After a short delay the routine pushes the body and sets inLeap; from then on the
 * bookkeeping waits for the body to come to rest and ends the leap. Meanwhile leapStarted keeps a
 * second routine from starting.
 */
#include "game/world/waypoint_runner.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace {

/// Reach: this close along x and z, and along y.
constexpr float kReachAcross = 1.0f;
constexpr float kReachUp = 2.0f;
constexpr double kLeapDelay = 0.3;
/// The leap's first turn is this much quicker than a running turn.
constexpr float kLeapTurnFactor = 5.0f;

using engine::Constraints;

}  // namespace

bool WaypointRunner::IsRange(float value, float a, float b) {
    return std::min(a, b) <= value && value <= std::max(a, b);
}

void WaypointRunner::on_start() {
    animator_ = get_component<engine::Animator>();
    body_ = get_component<engine::RigidBody>();
    // Counted once, so children added to the path later stay outside the loop.
    waypointLimit = path->child_count();
}

void WaypointRunner::frame_step() {
    const float dt = world().time().delta_time;
    engine::Transform& t = transform();
    ownPosition = t.position();
    waypointPosition = path->child(waypointIndex).transform().position();

    const engine::Vec3 o = ownPosition, p = waypointPosition;
    if (IsRange(o.x, p.x - kReachAcross, p.x + kReachAcross) &&
        IsRange(o.y, p.y - kReachUp, p.y + kReachUp) &&
        IsRange(o.z, p.z - kReachAcross, p.z + kReachAcross)) {
        // On a path of five children, index 4 steps to 5 and wraps to 0.
        waypointIndex += 1;
        if (waypointIndex >= waypointLimit) waypointIndex = 0;
    } else {
        Run(dt);
    }
    LeapBookkeeping();
}

void WaypointRunner::Run(float dt) {
    engine::Transform& t = transform();
    // While veering, turning towards the waypoint would work against the veer.
    if (!avoiding) {
        lookRotation =
            engine::look_rotation(waypointPosition - ownPosition, engine::kUp, lookRotation);
        // Turns by a share of what is left: at 60 frames a second and the default speed of 3, by
        // 0.05 of it each frame.
        t.set_rotation(engine::slerp(t.rotation(), lookRotation, dt * turnSpeed));
    }
    engine::Animator& animator = *animator_;
    // Physics carries the runner through a leap, so the rays and the steady move are left out. The
    // state is tested as well as the flag because the animator can still be in it after the flag
    // is cleared.
    if (animator.get_bool(leapBool) || animator.state_name(0) == leapStateName) return;

    auto& physics = world().service<engine::PhysicsWorld>();
    const engine::Vec3 forward = t.forward(), side = t.right() * raySideOffset;
    std::optional<engine::RaycastHit> hit = physics.raycast(ownPosition + side, forward, rayLength);
    // Cast only if the right-hand ray met nothing.
    if (!hit) hit = physics.raycast(ownPosition - side, forward, rayLength);
    if (hit) {
        // A hit on anything else leaves the runner veering or not, as it was.
        if (hit->object && hit->object->compare_tag(obstacleTag)) {
            avoiding = true;
            t.rotate(t.up() * (dt * turnSpeed), engine::Space::Self);
            t.translate(t.forward() * (dt * runSpeed), engine::Space::Self);
        }
    } else {
        avoiding = false;
    }
    t.set_position(engine::move_towards(t.position(), waypointPosition, runSpeed * dt));
}

bool WaypointRunner::SlowEnoughToStop(const engine::Vec3& v) const {
    return std::fabs(v.x) <= stopVelocity.x && std::fabs(v.y) <= stopVelocity.y &&
           std::fabs(v.z) <= stopVelocity.z;
}

void WaypointRunner::LeapBookkeeping() {
    engine::Animator& animator = *animator_;
    if (waypointIndex == leapWaypoint) {
        if (!leapStarted) {
            start_routine(LeapRoutine());
            leapStarted = true;
        }
        engine::RigidBody& body = *body_;
        // With the default limit of 3, a velocity of (2, -3, 1) is stopped and (0, -4, 0) is not.
        if (SlowEnoughToStop(body.velocity())) body.set_velocity(engine::Vec3(0.0f));
        if (inLeap) {
            engine::Transform& t = transform();
            const engine::Quat heading =
                engine::look_rotation(body.velocity(), engine::kUp, t.rotation());
            t.set_rotation(engine::yaw_only(heading, t.rotation()));
            if (engine::approximately(body.velocity(), engine::Vec3(0.0f))) {
                animator.set_bool(leapBool, false);
                // Height stays free, so the runner can still settle vertically while it is held
                // sideways.
                body.set_constraints(Constraints::FreezePositionX | Constraints::FreezePositionZ |
                                     Constraints::FreezeRotation);
                animator.set_bool(runBool, true);
                leapStarted = inLeap = false;
                waypointIndex = landingWaypoint;
            }
        }
    } else if (waypointIndex == landingWaypoint) {
        animator.set_bool(leapBool, false);
        leapStarted = inLeap = false;
    } else {
        animator.set_bool(runBool, true);
    }
}

engine::Routine WaypointRunner::LeapRoutine() {
    co_await engine::wait(kLeapDelay);
    engine::Transform& t = transform();
    // Read after the wait, during which the runner may have moved.
    const engine::Vec3 at = path->child(waypointIndex).transform().position();
    const engine::Quat toward = engine::look_rotation(at - t.position(), engine::kUp, t.rotation());
    // A single step, not a full turn: at 60 frames a second and the default speed it covers a
    // quarter of the angle.
    t.set_rotation(engine::slerp(t.rotation(), toward,
                                 world().time().delta_time * turnSpeed * kLeapTurnFactor));
    animator_->set_bool(runBool, false);
    animator_->set_bool(leapBool, true);
    for (std::ptrdiff_t i : {0, 1}) engine::at(occupancyTriggers, i)->set_enabled(false);
    engine::RigidBody& body = *body_;
    // Lets go of the position held since an earlier landing. This and the switch from kinematic
    // come before the push, which would otherwise not carry the body.
    body.set_constraints(Constraints::FreezeRotationX | Constraints::FreezeRotationZ);
    body.set_kinematic(false);
    // Clearing the old velocity makes the push exactly leapSpeed.
    body.set_velocity(engine::Vec3(0.0f));
    body.set_velocity(body.velocity() + t.forward() * leapSpeed);
    // Set after the push, or the bookkeeping could take the resting body for a finished leap.
    inLeap = true;
}
