#include "game/world/waypoint_runner.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/physics/capsule_collider.h"
#include "game/state/scene_names.h"
#include "tests/game/world/ambient_fixture.h"

namespace {

using ambienttest::Scene;
using engine::Constraints;
using engine::Object;
using engine::Vec3;

std::shared_ptr<const engine::AnimatorController> RunnerAnimator() {
    auto c = std::make_shared<engine::AnimatorController>("runner");
    c->add_bool("Run", true).add_bool("Leap");
    c->add_state("Run").loop(true).clip_length(0.7f);
    c->add_state("Leap").clip_length(0.8f);
    c->set_entry("Run");
    c->add_transition("Run", "Leap").when_true("Leap");
    c->add_transition("Leap", "Run").when_false("Leap");
    return c;
}

/// A runner on the ground at the start of a path; the leap at waypoint 3 aims at a point high
/// over the far bank of a brook, the landing goes on with waypoint 4.
const std::vector<Vec3> kLoop = {{0, 1, 0}, {20, 1, 0}, {20, 1, 20}, {12, 4, 20}, {0, 1, 20}};

struct RunnerScene : Scene {
    Object* path = nullptr;
    Object* runner = nullptr;
    WaypointRunner* r = nullptr;
    engine::RigidBody* body = nullptr;
    std::vector<Object*> banks;

    explicit RunnerScene(const std::vector<Vec3>& waypoints = kLoop, Vec3 start = {0, 1, 0}) {
        Ground();
        path = &Make("Path");
        for (std::size_t i = 0; i < waypoints.size(); ++i)
            Make("Waypoint " + std::to_string(i), waypoints[i], path);
        for (int i = 0; i < 3; ++i)
            banks.push_back(
                &Box("Bank " + std::to_string(i), {-50.0f, 1.0f, 10.0f * i}, Vec3(2.0f), true));
        runner = &Make("Runner", start);
        auto& capsule = runner->add<engine::CapsuleCollider>();
        capsule.set_radius(0.35f);
        capsule.set_height(1.9f);
        capsule.set_friction(1.0f);
        body = &Body(*runner, true, true);
        body->set_constraints(Constraints::FreezeRotation);
        runner->add<engine::Animator>().set_controller(RunnerAnimator());
        r = &runner->add<WaypointRunner>([&](WaypointRunner& w) {
            w.path = *path;
            w.runSpeed = 4.0f;
            w.turnSpeed = 6.0f;
            w.leapSpeed = 9.0f;
            w.leapWaypoint = 3;
            w.landingWaypoint = 4;
            for (Object* b : banks) w.occupancyTriggers.emplace_back(&b->add<OccupancyTrigger>());
        });
    }
    engine::Animator& Anim() { return *runner->get_component<engine::Animator>(); }
    Vec3 At() const { return runner->transform().position(); }
};

// The runner goes round the loop's five waypoints again and again; at the leap waypoint it waits
// a moment, leaps (running off, leaping on, the first two banks switched off, the body free and
// pushed), comes to rest, lands and goes on from the landing waypoint.
TEST(WaypointRunner, LoopsItsFiveWaypointsAndLandsItsLeapAtTheLandingWaypoint) {
    RunnerScene s;
    std::vector<int> visited{s.r->waypointIndex};
    bool leapt = false, leapShown = false;
    Vec3 highest = s.At();
    for (int frame = 0; frame < 60 * 50; ++frame) {
        s.Frames(1);
        if (s.r->waypointIndex != visited.back()) visited.push_back(s.r->waypointIndex);
        if (s.r->inLeap) {
            leapt = true;
            highest.y = std::max(highest.y, s.At().y);
            EXPECT_FALSE(s.Anim().get_bool("Run"));
            leapShown = leapShown || s.Anim().state_name() == "Leap";
        }
    }
    ASSERT_GE(visited.size(), 11u);
    EXPECT_EQ(s.r->waypointLimit, 5);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 11),
              (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0}));
    EXPECT_TRUE(leapt);
    EXPECT_TRUE(leapShown);
    EXPECT_GT(highest.y, 1.3f);  // off the ground
    // Landed: running again, the body free but held along x and z and in every turn.
    EXPECT_FALSE(s.r->inLeap);
    EXPECT_FALSE(s.body->is_kinematic());
    EXPECT_EQ(s.body->constraints(), Constraints::FreezePositionX | Constraints::FreezePositionZ |
                                         Constraints::FreezeRotation);
    EXPECT_FALSE(s.banks[0]->get_component<OccupancyTrigger>()->enabled());
    EXPECT_FALSE(s.banks[1]->get_component<OccupancyTrigger>()->enabled());
    EXPECT_TRUE(s.banks[2]->get_component<OccupancyTrigger>()->enabled());
    EXPECT_EQ(s.Problems(), 0u);
}

// At the leap waypoint a body is stopped when no part of its velocity, whatever its direction,
// is faster than 3: a fast fall or a dash along -x goes on.
TEST(WaypointRunner, TheStopTestComparesEachPartOfTheVelocityByItsSize) {
    struct Case {
        Vec3 velocity;
        bool stopped;
    };
    for (const Case c : {Case{{2, -2.5f, 1}, true}, Case{{3, 3, 3}, true}, Case{{-3, -3, -3}, true},
                         Case{{-5, 0, 0}, false}, Case{{0, -5, 0}, false},
                         Case{{0, 0, -3.1f}, false}, Case{{3.1f, 0, 0}, false}}) {
        SCOPED_TRACE(c.velocity.x * 100 + c.velocity.y * 10 + c.velocity.z);
        RunnerScene s(kLoop, {50, 20, 50});
        s.Frames(1);
        s.r->waypointIndex = 3;
        s.r->leapStarted = true;
        s.body->set_kinematic(false);
        s.body->set_use_gravity(false);
        s.body->set_velocity(c.velocity);
        s.Frames(1);
        const Vec3 v = s.body->velocity();
        if (c.stopped)
            EXPECT_EQ(v, Vec3(0.0f));
        else
            EXPECT_NEAR(glm::distance(v, c.velocity), 0.0f, 1e-3f);
    }
}

// A waypoint counts as reached within 1 along x and z and 2 along y, bounds included; the
// runner does not move in the frame it reaches one. A shorter path loops over its own children.
TEST(WaypointRunner, ReachesWithinItsBoxAndLoopsAPathOfAnyLength) {
    struct Case {
        Vec3 offset;
        bool reached;
    };
    for (const Case c :
         {Case{{1, 2, 1}, true}, Case{{-1, -2, -1}, true}, Case{{1.05f, 0, 0}, false},
          Case{{0, 2.05f, 0}, false}, Case{{0, 0, -1.05f}, false}}) {
        SCOPED_TRACE(c.offset.x * 100 + c.offset.y * 10 + c.offset.z);
        const Vec3 waypoint{30, 10, 30};
        RunnerScene s({waypoint, {60, 10, 30}}, waypoint + c.offset);
        s.Frames(1);
        EXPECT_EQ(s.r->waypointIndex, c.reached ? 1 : 0);
        if (c.reached) EXPECT_EQ(s.At(), waypoint + c.offset);
    }

    RunnerScene three({{0, 1, 0}, {10, 1, 0}, {10, 1, 10}});
    three.r->leapWaypoint = three.r->landingWaypoint = -1;
    std::vector<int> visited{0};
    for (int frame = 0; frame < 50 * 20; ++frame) {
        three.Frames(1);
        if (three.r->waypointIndex != visited.back()) visited.push_back(three.r->waypointIndex);
    }
    ASSERT_GE(visited.size(), 5u);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 5),
              (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(three.Problems(), 0u);
}

// A tagged obstacle ahead makes the runner veer and stop turning to its waypoint; untagged hits
// after it leave it veering, and a clear way ends it.
TEST(WaypointRunner, VeersFromTaggedObstaclesUntilTheWayIsClear) {
    RunnerScene s({{0, 1, 0}, {0, 1, 40}}, {0, 1, 5});
    s.r->leapWaypoint = s.r->landingWaypoint = -1;
    s.r->waypointIndex = 1;
    Object& rock = s.Box("Rock", {0.3f, 1.0f, 9.0f}, {1.0f, 2.0f, 1.0f});
    rock.set_tag(std::string(SceneNames::obstacleTag));
    s.Frames(2);
    EXPECT_TRUE(s.r->avoiding);
    rock.set_tag("Untagged");
    s.Frames(2);
    EXPECT_TRUE(s.r->avoiding);
    rock.transform().set_position({100, 1, 100});
    s.Frames(2);
    EXPECT_FALSE(s.r->avoiding);
}

}  // namespace
