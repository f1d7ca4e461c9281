/*
 * Runs RaceRunner through small scenes and checks how it steers, paces itself, counts nodes, gates
 * and laps, and turns them into progress. A test builds a CourseScene for a mode, lays its routes
 * and gates, then adds the runner, since a runner works on what the scene already holds. Opponents
 * are set going with Start and move as frames are stepped, while the avatar is put in place by
 * hand with MoveAvatar. The checks read the runner's public fields, and two of the progress terms
 * are static, so they are shared between runners.
 */
#include "course_fixture.h"

#include <set>

#include "engine/math/functions.h"
#include "game/state/race_zone_trigger.h"

namespace coursetest {
namespace {

// A square of 10 m; a racer starting at its last corner runs a whole lap to come back.
const std::vector<Vec3> kSquare = {{10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}};

// Heading about the vertical axis in degrees. The tests compare it through delta_angle because the
// same heading may come out as -8 or 352.
float Yaw(const Object& o) { return engine::to_euler(o.transform().rotation()).y; }

TEST(RaceRunner, AnOpponentRunsALapOfItsRouteByRootMotionAndReportsIt) {
    CourseScene s(4);
    s.Route("Square", kSquare);
    Object& racer = s.Racer("Racer1", Vec3(0.0f));
    auto& watcher = racer.add<QuietController>();
    CourseScene::Start(racer);
    RaceRunner& runner = CourseScene::RunnerOf(racer);

    std::set<int> nodes;
    // Stops at the first lap so that the counts below are read in the frame that reports it. The
    // cap of 1500 frames, 30 s at 0.02 s a frame, turns a racer that never gets round into a
    // failed assertion instead of an endless loop.
    for (int i = 0; i < 1500 && !watcher.lapDone; ++i) {
        s.Frames(1);
        nodes.insert(runner.nodeIndex);
    }
    ASSERT_TRUE(watcher.lapDone);
    EXPECT_EQ(runner.lapsDone, 1.0f);
    // The index has wrapped to 0 while the count of nodes passed still reads 4. The set below also
    // shows that no frame ended with an index past the last node.
    EXPECT_EQ(runner.nodeIndex, 0);
    EXPECT_EQ(runner.nodesPassed, 4);
    EXPECT_EQ(nodes, (std::set<int>{0, 1, 2, 3}));
    EXPECT_LT(glm::length(racer.transform().position()), 2.0f);  // back at the start corner
    EXPECT_GT(runner.bonusProgress, 0.0f);                       // the lap stays in its bonus
}

TEST(RaceRunner, AnOpponentStandsStillWithoutItsRootMotion) {
    CourseScene s(4);
    s.Route("Square", kSquare);
    Object& racer = s.Racer("Racer1", Vec3(0.0f));
    CourseScene::AnimatorOf(racer).set_apply_root_motion(false);
    CourseScene::Start(racer);
    s.Seconds(2.0);
    ExpectNear(racer.transform().position(), Vec3(0.0f));
    // The run state is playing even so, which shows that the movement comes from root motion and
    // not from the state itself.
    EXPECT_TRUE(CourseScene::AnimatorOf(racer).is_state(RacerAnimNames::runState));
}

TEST(RaceRunner, TheModeSetsTheOpponentsPaceBand) {
    struct Case {
        int mode;
        float low, high;
    };
    for (const Case k : {Case{4, 1.2f, 1.6f}, Case{5, 0.7f, 1.2f}, Case{3, 1.0f, 1.5f}, Case{20, 1.0f, 1.5f},
                         Case{21, 0.7f, 1.2f}}) {
        SCOPED_TRACE(k.mode);
        CourseScene s(k.mode);
        s.Route("Square", kSquare);
        // Five racers a mode, because the starting pace is rolled: one draw could fall inside a
        // wrong band by chance.
        for (int i = 0; i < 5; ++i) {
            Object& racer = s.Racer("Racer" + std::to_string(i), Vec3(-5.0f * i, 0, -5));
            CourseScene::Start(racer);
            const float pace = CourseScene::AnimatorOf(racer).get_float(RacerAnimNames::speedParam);
            EXPECT_GE(pace, k.low);
            EXPECT_LE(pace, k.high);
            EXPECT_EQ(CourseScene::RunnerOf(racer).speedMin, k.low);
            EXPECT_EQ(CourseScene::RunnerOf(racer).speedMax, k.high);
        }
    }
}

TEST(RaceRunner, APaceAtTheEndOfItsBandTurnsBackWhateverTheRoll) {
    struct Case {
        float pace, after;
    };
    // Mode 3 has the band 1.0 to 1.5. With a step of 0.1, a pace at the top must drop to 1.4 and
    // one at the bottom must rise to 1.1, as a step the other way would leave the band.
    for (const Case k : {Case{1.5f, 1.4f}, Case{1.0f, 1.1f}}) {
        for (int attempt = 0; attempt < 4; ++attempt) {  // different rolls
            CourseScene s(3);
            s.world.random().reset(1234u + attempt);
            s.Route("Square", kSquare);
            Object& racer = s.Racer("Racer1", kSquare[0]);  // on its first node
            CourseScene::Start(racer);
            // Step and pace are set after the start, which rolls a pace of its own that would
            // otherwise replace this one.
            CourseScene::RunnerOf(racer).speedStep = 0.1f;
            CourseScene::AnimatorOf(racer).set_float(RacerAnimNames::speedParam, k.pace);
            s.Frames(1);
            EXPECT_NEAR(CourseScene::AnimatorOf(racer).get_float(RacerAnimNames::speedParam), k.after, 1e-5f);
        }
    }
}

TEST(RaceRunner, TheReversedRacesRunTheGatesBackwards) {
    for (const int mode : {4, 20}) {
        SCOPED_TRACE(mode);
        CourseScene s(mode);
        s.Route("Square", kSquare);
        s.Gates(kSquare);
        RaceRunner& avatar = s.AvatarRunner();
        ASSERT_EQ(avatar.routeGates.size(), 4u);
        // Mode 4 is the counter-case and keeps the gates as laid, Gate0 first. In mode 20 the last
        // of the four, Gate3, comes first.
        const std::string first = mode == 20 ? "Gate3" : "Gate0";
        EXPECT_EQ(avatar.routeGates.front()->name(), first);
    }
}

TEST(RaceRunner, GatesCountInOrderAndWeighMoreInTheCheckpointRaces) {
    struct Case {
        int mode;
        float bonus;
    };
    for (const Case k : {Case{4, 0.0f}, Case{5, 10000.0f}}) {
        SCOPED_TRACE(k.mode);
        CourseScene s(k.mode);
        s.Route("Square", kSquare);
        s.Gates({{0, 0, 30}, {0, 0, 40}});
        RaceRunner& avatar = s.AvatarRunner();
        s.MoveAvatar(Vec3(0, 0, 40));  // the second gate first: not in turn
        EXPECT_EQ(avatar.gatesPassed, 0);
        s.MoveAvatar(Vec3(0, 0, 30));
        EXPECT_EQ(avatar.gatesPassed, 1);
        EXPECT_EQ(avatar.nextGateIndex, 1);
        EXPECT_EQ(avatar.bonusProgress, k.bonus);
    }
}

TEST(RaceRunner, ProgressIsTheBonusTheGatesAndTheDistanceFromTheLastGate) {
    CourseScene s(4);
    s.Route("Square", kSquare);
    s.Gates({{0, 0, 30}, {0, 0, 40}});
    RaceRunner& avatar = s.AvatarRunner();
    avatar.Resetpoints();
    s.MoveAvatar(Vec3(0, 0, 30));
    s.MoveAvatar(Vec3(3, 0, 34));  // 5 m from the gate passed
    // The distance enters squared: 3 and 4 m off the gate give 9 + 16 = 25. The one gate passed
    // adds 100, and the shared terms add 10000 and 100000. Mode 4 gives no gate bonus.
    EXPECT_FLOAT_EQ(avatar.GetDistance(), 25.0f + 100.0f + 10000.0f + 100000.0f);
    EXPECT_FLOAT_EQ(avatar.progress, avatar.GetDistance());
}

TEST(RaceRunner, RoutesOfAnotherLengthAreReportedOnceAndNeverTaken) {
    CourseScene s(4);
    s.Route("RouteA", kSquare);
    s.Route("RouteB", kSquare);
    s.Route("Short", {{10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    s.Frames(1);  // the routes are checked as the scene starts
    Object& racer = s.Racer("Racer1", Vec3(0.0f));
    CourseScene::Start(racer);
    RaceRunner& runner = CourseScene::RunnerOf(racer);
    std::set<int> routes;
    // Three laps give the runner several chances to change route. Both full routes must turn up,
    // and index 2, the short one, must not.
    for (int i = 0; i < 2500 && runner.lapsDone < 3.0f; ++i) {
        s.Frames(1);
        routes.insert(runner.pathIndex);
    }
    EXPECT_EQ(runner.lapsDone, 3.0f);
    EXPECT_EQ(routes, (std::set<int>{0, 1}));
    EXPECT_EQ(s.world.log().count("route Short has 3 nodes"), 1u);
}

TEST(RaceRunner, HeldSteeringKeepsTheHeadingUntilTheZoneLetsGo) {
    CourseScene s(4);
    s.Route("Square", kSquare);
    Object& racer = s.Racer("Racer1", Vec3(0, 0, -10));
    Object& zone = s.Make("Zone", nullptr, Vec3(0, 0, -10));
    CourseScene::Box(zone, Vec3(2.0f), true);
    zone.add<RaceZoneTrigger>([&](RaceZoneTrigger& z) { z.runner = CourseScene::RunnerOf(racer); });
    CourseScene::Start(racer);
    // The racer starts inside the zone, and these frames let the contact set the flag.
    s.Frames(2);
    RaceRunner& runner = CourseScene::RunnerOf(racer);
    EXPECT_TRUE(runner.holdSteering);
    s.Seconds(1.0);
    EXPECT_NEAR(engine::delta_angle(Yaw(racer), 0.0f), 0.0f, 0.01f);  // straight on, though its node is to the right
    // Cleared by hand while the node at (10, 0, 0) still lies to the right, so the heading must
    // now swing that way.
    runner.holdSteering = false;
    s.Seconds(1.0);
    EXPECT_GT(engine::delta_angle(0.0f, Yaw(racer)), 20.0f);
}

TEST(RaceRunner, ARacerAtOneSideTurnsTheRunnerAwayAndAtBothSidesNot) {
    struct Case {
        bool left, right;
        float turn;
    };
    for (const Case k : {Case{false, true, -8.0f}, Case{true, false, 8.0f}, Case{true, true, 0.0f}}) {
        SCOPED_TRACE(k.turn);
        CourseScene s(4);
        s.Route("Square", kSquare);
        Object& racer = s.Racer("Racer1", Vec3(0, 0, -10));
        auto beside = [&](const char* name, float side) {
            // One metre from the racer, ahead and to the side: 0.8192 and 0.5736 squared add up to
            // 1. The sign of side picks right or left.
            Object& other = s.Make(name, nullptr, Vec3(side * 0.8192f, 0, -10 + 0.5736f));
            other.set_tag(std::string(SceneNames::racerTag));
            CourseScene::Sphere(other, 0.3f, false);
        };
        if (k.right) beside("Right", 1.0f);
        if (k.left) beside("Left", -1.0f);
        CourseScene::Start(racer);
        CourseScene::AnimatorOf(racer).set_apply_root_motion(false);
        RaceRunner& runner = CourseScene::RunnerOf(racer);
        // Held steering keeps the route from turning the racer, and root motion is off so it stays
        // put. What is left is the turn away from its neighbours in one frame: 8 degrees, or none
        // when both sides cancel out.
        runner.holdSteering = true;
        s.Frames(1);
        EXPECT_NEAR(engine::delta_angle(0.0f, Yaw(racer)), k.turn, 0.01f);
    }
}

TEST(RaceRunner, TheCountsStartAgainAtAResetAndTheSharedTermsRiseForEveryRunner) {
    CourseScene s(4);
    s.Route("Square", kSquare);
    RaceRunner& avatar = s.AvatarRunner();
    // Each count starts away from zero, so the zeros below can come only from the reset.
    avatar.nodeIndex = 2;
    avatar.nodesPassed = 2;
    avatar.lapsDone = 1.0f;
    avatar.bonusProgress = 5.0f;
    avatar.gatesPassed = 1;
    avatar.nextGateIndex = 1;
    avatar.Resetpoints();
    EXPECT_EQ(avatar.nodeIndex + avatar.nodesPassed + avatar.gatesPassed + avatar.nextGateIndex, 0);
    EXPECT_EQ(avatar.lapsDone + avatar.bonusProgress, 0.0f);
    EXPECT_EQ(RaceRunner::progressBaseA, 10000);
    EXPECT_EQ(RaceRunner::progressBaseB, 100000);
}

TEST(RaceRunner, PlaceAmongRunnersAndRangeTest) {
    CourseScene s(4);
    s.Route("Square", kSquare);
    std::vector<RaceRunner*> runners;
    for (float p : {5.0f, 9.0f, 7.0f}) {
        RaceRunner& r = s.Make("R").add<RaceRunner>([](RaceRunner& r) { r.set_enabled(false); });
        r.progress = p;
        runners.push_back(&r);
    }
    // The place is one plus the runners with more progress: 5 is behind 9 and 7, hence third.
    EXPECT_EQ(runners[0]->GetCarPosition(runners), 3);
    EXPECT_EQ(runners[1]->GetCarPosition(runners), 1);
    EXPECT_TRUE(RaceRunner::IsRange(2.0f, 3.0f, 1.0f));
    // The second argument is an upper end that still counts as inside. The range does not reach
    // past it, so 3.5 fails.
    EXPECT_TRUE(RaceRunner::IsRange(3.0f, 3.0f, 1.0f));
    EXPECT_FALSE(RaceRunner::IsRange(3.5f, 3.0f, 1.0f));
}

}  // namespace
}  // namespace coursetest
