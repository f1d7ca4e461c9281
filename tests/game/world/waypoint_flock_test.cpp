#include "game/world/waypoint_flock.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/render/primitive_mesh.h"
#include "game/world/ambient_random.h"
#include "tests/game/world/ambient_fixture.h"

namespace {

using ambienttest::Scene;
using engine::Object;
using engine::Vec3;

constexpr int kObstacleLayer = 8;
const Vec3 kFlockPlace{0.0f, 50.0f, 0.0f};

/// A flock at height 50 of copies of a small switched-off pattern.
struct FlockScene : Scene {
    Object* pattern = nullptr;
    explicit FlockScene(std::uint64_t start = 7) {
        AmbientRandom::Of(world).reset(start);
        pattern = &engine::create_primitive(world, engine::PrimitiveShape::Sphere, "Bird");
        pattern->set_active(false);
    }
    WaypointFlock& Flock(const std::function<void(WaypointFlock&)>& settings = {}) {
        return Make("Flock", kFlockPlace).add<WaypointFlock>([&](WaypointFlock& f) {
            f.memberTemplate = *pattern;
            if (settings) settings(f);
        });
    }
    static Vec3 Pos(const engine::Ref<Object>& o) { return o->transform().position(); }
};

// Over a minute of flight every member keeps circling its own waypoint: none flies off, the
// waypoints drift around the flock but never below it, and the members' speeds ease up from rest
// to the drawn 3..7.
TEST(WaypointFlock, MembersStayNearTheirWaypointsForAMinute) {
    FlockScene s;
    WaypointFlock& f = s.Flock();
    ASSERT_EQ(f.members.size(), 10u);
    ASSERT_EQ(f.waypoints.size(), 2u);
    for (float v : f.currentSpeeds) EXPECT_EQ(v, 0.0f);
    for (const auto& m : f.members) {
        EXPECT_TRUE(m->active_self());
        EXPECT_EQ(m->parent(), &f.object());
    }
    s.Run(1.5);
    for (std::size_t i = 0; i < f.members.size(); ++i) {
        EXPECT_GT(f.currentSpeeds[i], 0.8f * f.targetSpeeds[i]) << i;
        EXPECT_GE(f.targetSpeeds[i], 3.0f);
        EXPECT_LE(f.targetSpeeds[i], 7.0f);
    }

    float farthest = 0.0f, sum = 0.0f;
    int samples = 0;
    for (int frame = 0; frame < 60 * 50; ++frame) {
        s.Frames(1);
        for (std::size_t i = 0; i < f.members.size(); ++i) {
            const Vec3 waypoint =
                FlockScene::Pos(f.waypoints[static_cast<std::size_t>(f.memberWaypoint[i])]);
            const Vec3 at = FlockScene::Pos(f.members[i]);
            farthest = std::max(farthest, glm::distance(at, kFlockPlace));
            sum += glm::distance(at, waypoint);
            ++samples;
        }
        for (const Vec3& target : f.waypointTargets) ASSERT_GE(target.y, 0.0f);
    }
    // A member turns at most 0.5 rad/s at up to 7 m/s: it circles its steering target (within the
    // spread and the swing of its waypoint) about 30 m across, and the waypoints keep within 30 m
    // of the flock. One that flew off would be hundreds of metres away by now.
    EXPECT_LT(farthest, 70.0f);
    EXPECT_LT(sum / static_cast<float>(samples), 30.0f);
    for (const auto& w : f.waypoints)
        EXPECT_LT(glm::distance(FlockScene::Pos(w), kFlockPlace), 31.0f);
    EXPECT_EQ(s.Problems(), 0u);
}

// An obstacle within the probe's reach makes the whole flock faster and slower to turn for at
// least two seconds; without the probe both factors stay 1.
TEST(WaypointFlock, AnObstacleNearTheProbedMemberHurriesTheWholeFlock) {
    FlockScene s;
    Object& rock = s.Sphere("Rock", kFlockPlace, 5.0f);
    rock.set_layer(kObstacleLayer);
    WaypointFlock& f = s.Flock([](WaypointFlock& flock) {
        flock.avoidObstacles = true;
        flock.avoidLayers = 1u << kObstacleLayer;
    });
    // The first probe ran at wake, before any frame.
    ASSERT_TRUE(f.probe);
    EXPECT_EQ(f.speedFactor, 1.5f);
    EXPECT_EQ(f.turnFactor, 0.5f);

    // Every member flies at 1.5 times its eased speed.
    s.Run(1.0);
    const Vec3 before = FlockScene::Pos(f.members[3]);
    const float speed = f.currentSpeeds[3];
    s.Frames(1);
    EXPECT_NEAR(glm::distance(FlockScene::Pos(f.members[3]), before), 1.5f * speed * 0.02f,
                0.05f * speed * 0.02f);

    rock.transform().set_position({500.0f, 0.0f, 0.0f});
    s.Run(0.5);
    EXPECT_EQ(f.speedFactor, 1.5f);  // held for 2 s after the hit
    s.Run(1.0);
    EXPECT_EQ(f.speedFactor, 1.0f);
    EXPECT_EQ(f.turnFactor, 1.0f);

    // A rock on a layer the probe does not test is no obstacle.
    FlockScene other;
    other.Sphere("Rock", kFlockPlace, 5.0f);
    WaypointFlock& calm = other.Flock([](WaypointFlock& flock) {
        flock.avoidObstacles = true;
        flock.avoidLayers = 1u << kObstacleLayer;
    });
    EXPECT_EQ(calm.speedFactor, 1.0f);
    FlockScene off;
    off.Sphere("Rock", kFlockPlace, 5.0f).set_layer(kObstacleLayer);
    WaypointFlock& unprobed = off.Flock();
    EXPECT_FALSE(unprobed.probe);
    off.Frames(1);
    EXPECT_EQ(unprobed.speedFactor, 1.0f);
    EXPECT_EQ(unprobed.turnFactor, 1.0f);
}

// The clamped rotation keeps the yaw, limits the pitch and drops the roll; with the clamp on, a
// member's own rotation (relative to the flock) stays within the limit.
TEST(WaypointFlock, ClampPitchLimitsThePitchAndDropsTheRoll) {
    FlockScene s;
    WaypointFlock& f = s.Flock([](WaypointFlock& flock) {
        flock.clampPitch = true;
        flock.maxPitch = 20.0f;
        flock.bobAmplitude = 100.0f;
    });
    struct Case {
        Vec3 euler, clamped;
    };
    for (const Case c : {Case{{70, 30, 20}, {20, 30, 0}}, Case{{-80, 200, 0}, {-20, 200, 0}},
                         Case{{10, 90, 45}, {10, 90, 0}}, Case{{0, 0, 0}, {0, 0, 0}}}) {
        SCOPED_TRACE(c.euler.x);
        EXPECT_LT(engine::angle(f.ClampPitch(engine::euler(c.euler)), engine::euler(c.clamped)),
                  0.01f);
    }
    for (int i = 0; i < 300; ++i) {
        s.Frames(1);
        for (const auto& m : f.members) {
            const Vec3 e = engine::to_euler(m->transform().local_rotation());
            const float pitch = e.x > 180.0f ? e.x - 360.0f : e.x;
            ASSERT_LE(std::fabs(pitch), 20.01f);
            ASSERT_LT(std::min(e.z, 360.0f - e.z), 0.01f);
        }
    }
}

}  // namespace
