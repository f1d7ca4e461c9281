/*
 * Creation builds the waypoint markers, the optional probe, the members and their state lists,
 * then starts two routines that work beside the late step. The routines choose targets, offsets
 * and factors; the late step eases waypoints and speeds towards them and steers each member to its
 * own waypoint. One index means the same member in each member list, and the same waypoint in each
 * waypoint list, so these lists must change size together. Positions are stored local to the
 * flock, but steering is worked out in world space.
 */
#include "game/world/waypoint_flock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_world.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/renderer.h"
#include "game/world/ambient_random.h"

namespace {

// The ranges the scene's values are held to.
constexpr int kMostWaypoints = 150;
constexpr int kMostMembers = 9999;
/// Seconds over which a member's speed eases to a new one.
constexpr float kSpeedSmoothTime = 0.5f;
// Member speeds are drawn between these and later multiplied by flySpeed and speedFactor.
constexpr float kSlowest = 3.0f, kFastest = 7.0f;
/// A probe moves to another member when a random value is above this.
constexpr float kProbeMoveChance = 0.9f;
constexpr double kProbePause = 1.0;

}  // namespace

engine::Vec3 WaypointFlock::SpreadOffset() {
    engine::Vec3 o =
        AmbientRandom::Of(world()).inside_unit_sphere() * static_cast<float>(spreadRadius);
    // A factor of 0 puts the offsets in one level plane; 1 leaves the ball round.
    o.y *= spreadHeightFactor;
    return o;
}

void WaypointFlock::on_create() {
    engine::World& w = world();
    engine::Random& random = AmbientRandom::Of(w);
    // One waypoint is the least that works, as members draw an index below this count. The clamped
    // counts are written back because the routines draw from them later.
    waypointCount = std::clamp(waypointCount, 1, kMostWaypoints);
    memberCount = std::clamp(memberCount, 1, kMostMembers);
    const auto wn = static_cast<std::size_t>(waypointCount),
               mn = static_cast<std::size_t>(memberCount);

    // Waypoint targets never lie below the flock: their height is an absolute value.
    waypoints.clear();
    waypointTargets.assign(wn, engine::Vec3(0.0f));
    waypointVelocities.assign(wn, engine::Vec3(0.0f));
    for (std::size_t i = 0; i < wn; ++i) {
        engine::Object& marker =
            engine::create_primitive(w, engine::PrimitiveShape::Sphere,
                                     object().name() + " waypoint " + std::to_string(i), &object());
        // A marker that is switched off still has a transform, which is the part the late step
        // moves and reads.
        marker.set_active(showHelpers);
        waypoints.emplace_back(&marker);
        // The first targets lie on the sphere itself, later ones anywhere inside it. With the
        // default height factor of 0.5, a drawn height of -20 becomes 10.
        const engine::Vec3 v = random.on_unit_sphere() * static_cast<float>(waypointRadius);
        waypointTargets[i] = {v.x, std::fabs(v.y * waypointHeightFactor), v.z};
    }

    if (avoidObstacles) {
        engine::Object& p = engine::create_primitive(w, engine::PrimitiveShape::Sphere,
                                                     object().name() + " probe", &object());
        p.set_layer(object().layer());
        p.get_component<engine::Renderer>()->set_enabled(showHelpers);
        probe = p;
    }

    members.clear();
    memberOffsets.assign(mn, engine::Vec3(0.0f));
    targetSpeeds.assign(mn, 0.0f);
    // Members start at rest and ease up to their first target speed.
    currentSpeeds.assign(mn, 0.0f);
    speedVelocities.assign(mn, 0.0f);
    memberWaypoint.assign(mn, 0);
    const engine::Object& pattern = *memberTemplate;
    for (std::size_t i = 0; i < mn; ++i) {
        engine::Object& m = w.instantiate(pattern, &object());
        m.set_name(pattern.name() + " " + std::to_string(i));
        members.emplace_back(&m);
        memberOffsets[i] = SpreadOffset();
        // The offset that later places the member beside its waypoint first scatters it about the
        // flock's centre.
        m.transform().set_local_position(memberOffsets[i]);
        m.transform().set_local_scale(engine::Vec3(random.range(scaleRange.x, scaleRange.y)));
        m.transform().set_local_rotation(engine::angle_axis(random.value() * 360.0f, engine::kUp));
        memberWaypoint[i] = random.range(0, waypointCount);
        targetSpeeds[i] = random.range(kSlowest, kFastest);
        m.set_active(true);
    }

    // Started last, since the routines work on the lists filled above.
    start_routine(RetargetRoutine());
    start_routine(AvoidRoutine());
}

void WaypointFlock::late_step() {
    const float dt = world().time().delta_time;
    const std::size_t mn = members.size();
    // The loops below index these lists directly, so a mismatch has to stop the frame here, before
    // anything reads past an end.
    if (waypointTargets.size() != waypoints.size() ||
        waypointVelocities.size() != waypoints.size() || memberOffsets.size() != mn ||
        targetSpeeds.size() != mn || currentSpeeds.size() != mn || speedVelocities.size() != mn ||
        memberWaypoint.size() != mn)
        throw engine::Missing("flock state of another size than its members");

    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        engine::Transform& t = waypoints[i]->transform();
        t.set_local_position(engine::smooth_damp(t.local_position(), waypointTargets[i],
                                                 waypointVelocities[i], waypointSmoothTime, dt));
    }

    // Waypoints and members are the flock's children: their world poses are worked out from the
    // flock's pose, taken once a frame.
    const engine::Transform& flock = transform();
    const engine::Vec3 origin = flock.position(), scale = flock.lossy_scale();
    const engine::Quat turn = flock.rotation(), unturn = glm::inverse(turn);
    // A flock squeezed to nothing has nowhere to fly.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return;
    // Scales, then turns, then shifts. Storing a member's position below undoes this in reverse
    // and divides by the scale, which is why no axis of it may be 0.
    const auto toWorld = [&](const engine::Vec3& local) { return origin + turn * (scale * local); };

    // One swing for the whole flock, from +amplitude/2 down to -amplitude/2 and back.
    bobTime += dt;
    // The time is halved: with the default amplitude of 20 the swing starts at +10, reaches -10
    // after 40 seconds and is back at +10 after 80.
    const float swing = bobAmplitude * 0.5f - engine::ping_pong(bobTime * 0.5f, bobAmplitude);
    // The default turn speed allows 0.5 radians a second, and 0.25 while the avoid factor of 0.5
    // holds.
    const float maxTurn = dt * turnSpeed * turnFactor;
    for (std::size_t i = 0; i < mn; ++i) {
        engine::Transform& t = members[i]->transform();
        float& speed = currentSpeeds[i];
        if (speed != targetSpeeds[i])
            speed = engine::smooth_damp(speed, targetSpeeds[i], speedVelocities[i],
                                        kSpeedSmoothTime, dt);
        const engine::Quat facingNow = turn * t.local_rotation();
        const engine::Vec3 forward = facingNow * engine::kForward;
        // The step follows the direction the member faces now; the heading found below first moves
        // it in the next frame.
        const engine::Vec3 at =
            toWorld(t.local_position()) + forward * (flySpeed * speedFactor * speed * dt);

        const engine::Transform& waypoint = engine::at(waypoints, memberWaypoint[i])->transform();
        // Offset and swing are added in world space, so they neither turn nor scale with the
        // flock.
        const engine::Vec3 target =
            toWorld(waypoint.local_position()) + memberOffsets[i] + engine::Vec3(0.0f, swing, 0.0f);
        const engine::Vec3 heading = engine::rotate_towards(forward, target - at, maxTurn, 0.0f);
        t.set_local_position(unturn * (at - origin) / scale);
        // The look rotation of the heading, whose pitch and yaw are those of the heading itself.
        if (clampPitch)
            t.set_local_rotation(PitchAndYaw(heading));
        else
            t.set_local_rotation(unturn * engine::look_rotation(heading, engine::kUp, facingNow));
    }
}

// The roll turns about the forward axis, so the pitch and the yaw are the forward direction's.
engine::Quat WaypointFlock::ClampPitch(const engine::Quat& q) const {
    return PitchAndYaw(q * engine::kForward);
}

// Positive pitch looks down; the yaw turns about the vertical, then the pitch about the right.
engine::Quat WaypointFlock::PitchAndYaw(const engine::Vec3& heading) const {
    const float length = glm::length(heading);
    // Stops a zero heading before the division. Written as a negated comparison, it stops a NaN
    // length too.
    if (!(length > 1e-9f)) return engine::identity_rotation();
    // With the default of 50, a heading straight down, which is a pitch of 90 degrees, is cut to
    // 50. The inner clamp keeps rounding from pushing the argument of asin past 1.
    const float limit = glm::radians(maxPitch);
    const float pitch =
        std::clamp(std::asin(std::clamp(-heading.y / length, -1.0f, 1.0f)), -limit, limit);
    // Measured from +z towards +x: a heading along +x gives 90 degrees.
    const float yaw = std::atan2(heading.x, heading.z);
    return glm::angleAxis(yaw, engine::kUp) * glm::angleAxis(pitch, engine::kRight);
}

engine::Routine WaypointFlock::RetargetRoutine() {
    engine::Random& random = AmbientRandom::Of(world());
    while (true) {
        // Drawn anew each round, so the retargets keep no fixed beat.
        co_await engine::wait(random.range(retargetInterval.x, retargetInterval.y));
        for (engine::Vec3& target : waypointTargets) {
            // A target that is skipped stays where it was; a chance of 0 moves none of them.
            if (random.value() >= waypointMoveChance) continue;
            const engine::Vec3 v = random.inside_unit_sphere() * static_cast<float>(waypointRadius);
            target = {v.x, std::fabs(v.y * waypointHeightFactor), v.z};
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            targetSpeeds[i] = random.range(kSlowest, kFastest);
            memberOffsets[i] = SpreadOffset();
            // The draw may return the waypoint the member already has.
            if (random.value() < memberRetargetChance)
                memberWaypoint[i] = random.range(0, waypointCount);
        }
    }
}

engine::Routine WaypointFlock::AvoidRoutine() {
    if (!avoidObstacles) {
        // Creation makes no probe when avoidance is off, so the routine ends before the loop that
        // needs one.
        speedFactor = turnFactor = 1.0f;
        co_return;
    }
    auto& physics = world().service<engine::PhysicsWorld>();
    engine::Random& random = AmbientRandom::Of(world());
    while (true) {
        // About one round in ten draws a new member; in the others the probe goes to the current
        // position of the same one.
        if (random.value() > kProbeMoveChance) probedMember = random.range(0, memberCount);
        engine::Transform& p = probe->transform();
        // Local positions can be copied straight across because probe and members are all children
        // of the flock.
        p.set_local_position(engine::at(members, probedMember)->transform().local_position());
        if (!physics.overlap_sphere(p.position(), avoidRadius, avoidLayers).empty()) {
            speedFactor = avoidSpeedFactor;
            turnFactor = avoidTurnFactor;
            // An obstacle keeps the factors in force for two pauses before the next look; a clear
            // look is repeated after one.
            co_await engine::wait(kProbePause);
            co_await engine::wait(kProbePause);
        } else {
            speedFactor = turnFactor = 1.0f;
            co_await engine::wait(kProbePause);
        }
    }
}
