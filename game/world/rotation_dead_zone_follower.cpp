/*
 * Compares the source's angles each frame with those of the last frame on which the check timer
 * was still running. When the timer has run out, a large enough change on one axis copies the
 * whole rotation.
 */
#include "game/world/rotation_dead_zone_follower.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"

void RotationDeadZoneFollower::on_start() {
    // The default 0.15 makes this 0.45 degrees. It is worked out once, so changing deadZone later
    // affects only y and z.
    deadZoneX = 3.0f * deadZone;
    auto& body = follower->add<engine::RigidBody>();
    body.set_use_gravity(followerGravity);
    body.set_kinematic(followerKinematic);
}

void RotationDeadZoneFollower::frame_step() {
    const engine::Transform& from = source->transform();
    const engine::Vec3 e = from.euler_angles();
    checkTimer -= world().time().delta_time;
    angleChange = engine::Vec3(std::abs(e.x) - std::abs(lastAngles.x), std::abs(e.y) - std::abs(lastAngles.y),
                               std::abs(e.z) - std::abs(lastAngles.z));
    follower->transform().set_position(from.position());
    if (checkTimer <= 0.0f) {
        lastAngles = savedAngles;
        if (std::abs(angleChange.x) > deadZoneX || std::abs(angleChange.y) > deadZone ||
            std::abs(angleChange.z) > deadZone)
            follower->transform().set_rotation(from.rotation());
        checkTimer = 0.02f;
    } else {
        lastAngles = e;
        savedAngles = e;
    }
}
