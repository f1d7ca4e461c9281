#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "game/player/body_motion_controller.h"
#include "game/results/event_result_board.h"
#include "game/results/result_texts.h"
#include "engine/render/particle_system.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/hazard_collider.h"
#include "game/state/race_runner.h"
#include "game/state/race_zone_trigger.h"
#include "game/state/racer_jump_trigger.h"
#include "game/state/rising_platform.h"
#include "game/state/scene_names.h"
#include "game/state/wait_end_trigger.h"
#include "game/world/axis_rotator.h"
#include "scenes/world/world_scene.h"
#include "tests/support/world_play.h"

namespace {

using N = scenes::WorldNames;
using engine::Vec3;

struct Game : testsupport::WorldPlay {
    EventResultBoard& Board() { return *world.find(N::resultBoard)->get_component<EventResultBoard>(); }
    std::string Title() { return Board().titleText->text(); }
    /// Runs until the results board is up (at most `seconds`).
    bool RunToTheBoard(double seconds) {
        for (double t = 0; t < seconds && !Shown(N::resultBoard); t += 0.1) Run(0.1);
        Run(1.0);
        return Shown(N::resultBoard);
    }
    /// Puts the runner where a course's object is, as the object's own motion would bring it.
    void RunnerTo(Vec3 at) {
        Runner().transform().set_position(at);
        Runner().get_component<engine::RigidBody>()->set_velocity(Vec3(0.0f));
    }
};

// The jump-and-duck course starts: its two bars turn while it runs, the low one sweeping across
// the player's place two seconds in. A player who stands still is met by it and loses; the end
// stops the bars, and "Again" starts them from where they stood at the first start.
TEST(EventCourses, TheJumpAndDuckCoursesTurningBarMeetsAPlayerWhoStandsStill) {
    Game g;
    g.IntoEvent("ChallengesPanel", "Jump and duck course");
    engine::Object& low = *g.Events().rotatingPropA;
    engine::Object& high = *g.Events().rotatingPropB;
    const Vec3 lowRest = low.transform().right(), highRest = high.transform().right();
    g.StartFromIntro();
    ASSERT_TRUE(g.Events().eventRunning);
    for (engine::Object* bar : {&low, &high}) {
        EXPECT_TRUE(bar->get_component<AxisRotator>()->enabled()) << bar->name();
        EXPECT_TRUE(bar->child(0).get_component<HazardCollider>());
    }
    g.Run(1.5);
    EXPECT_TRUE(g.Events().eventRunning);
    EXPECT_LT(glm::dot(low.transform().right(), lowRest), 0.0f);  // more than a quarter turn
    ASSERT_TRUE(g.RunToTheBoard(1.0));
    EXPECT_NEAR(g.Events().elapsedTime, 2.0f, 0.2f);
    EXPECT_EQ(g.Title(), ResultTexts::loseTitle);
    EXPECT_FALSE(g.Board().RunFinished());
    EXPECT_FALSE(low.get_component<AxisRotator>()->enabled());
    EXPECT_FALSE(high.get_component<AxisRotator>()->enabled());

    ASSERT_TRUE(g.Click(N::boardRestart));
    for (int i = 0; i < 100 && !g.Shown(N::intro); ++i) g.Run(0.1);
    EXPECT_GT(glm::dot(low.transform().right(), lowRest), 0.999f);
    EXPECT_GT(glm::dot(high.transform().right(), highRest), 0.999f);
    EXPECT_EQ(g.Problems(), 0u);
}

// The pyramid is climbed by jogging on its rising platforms; off the summit the course is done
// and won. It can be climbed again after "Again", and standing still climbs nothing.
TEST(EventCourses, ThePyramidIsClimbedByJoggingAndItsSummitFinishesIt) {
    Game g;
    g.IntoEvent("ChallengesPanel", "Pyramid course");
    g.Steer(true);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        g.StartFromIntro();
        g.Motion("jog:cadence=2.5");
        ASSERT_TRUE(g.RunToTheBoard(40.0));
        EXPECT_EQ(g.Title(), ResultTexts::winTitle);
        EXPECT_TRUE(g.Board().RunFinished());
        EXPECT_GT(g.Runner().transform().position().y, 3.5f);  // up on the summit
        g.Motion("rest");
        ASSERT_TRUE(g.Click(N::boardRestart));
        for (int i = 0; i < 100 && !g.Shown(N::intro); ++i) g.Run(0.1);
    }
    g.StartFromIntro();
    g.Run(30.0);
    EXPECT_TRUE(g.Events().eventRunning);
    EXPECT_LT(g.Runner().transform().position().y, 0.5f);
    for (RisingPlatform* p : g.world.find_objects_of_type<RisingPlatform>(engine::Find::IncludeDisabled))
        EXPECT_TRUE(p->halted) << p->object().name();
    EXPECT_EQ(g.Problems(), 0u);
}

// A pendulum's bob that meets the player ends the challenge, lost: a player who strays under a
// pendulum is met by its swing.
TEST(EventCourses, APendulumThatMeetsThePlayerEndsTheChallenge) {
    Game g;
    g.IntoEvent("ChallengesPanel", "Pendulum challenge");
    g.StartFromIntro();
    engine::Object* bob = nullptr;
    for (HazardCollider* h : g.world.find_objects_of_type<HazardCollider>())
        if (h->object().parent()->compare_tag(SceneNames::pendulumTag)) bob = &h->object();
    ASSERT_NE(bob, nullptr);
    const Vec3 pivot = bob->parent()->transform().position();
    g.RunnerTo(Vec3(pivot.x, g.Runner().transform().position().y, pivot.z));
    ASSERT_TRUE(g.RunToTheBoard(4.0));
    EXPECT_EQ(g.Title(), ResultTexts::loseTitle);
    EXPECT_FALSE(g.Board().RunFinished());
    EXPECT_EQ(g.Problems(), 0u);
}

// On a platform course, a player who falls off a platform loses the run 1.5 s later.
TEST(EventCourses, FallingOffAPlatformEndsThePlatformCourse) {
    Game g;
    g.IntoEvent("ChallengesPanel", "Platform challenge");
    g.StartFromIntro();
    ASSERT_TRUE(g.Runner().get_component<WaitEndTrigger>());
    engine::Object* deck = nullptr;
    for (engine::Object* o : g.world.find_all_with_tag(SceneNames::courseGroundTag)) deck = o;
    ASSERT_NE(deck, nullptr);
    g.RunnerTo(deck->transform().position() + Vec3(0.0f, 0.3f, 0.0f));
    g.Run(1.0);
    EXPECT_TRUE(g.Events().eventRunning);
    g.RunnerTo(deck->transform().position() + Vec3(0.0f, 0.0f, 6.0f));  // off, and down
    g.Run(1.0);
    EXPECT_TRUE(g.Events().eventRunning);
    ASSERT_TRUE(g.RunToTheBoard(2.0));
    EXPECT_EQ(g.Title(), ResultTexts::loseTitle);
    EXPECT_EQ(g.Problems(), 0u);
}

// Before each obstacle, a racer keeps its heading through its jump and turns on its way after.
TEST(EventCourses, RacersKeepTheirHeadingThroughTheObstaclesJumps) {
    Game g;
    g.IntoEvent("EventsPanel", "Obstacle race");
    std::size_t zones = 0;
    for (RacerJumpTrigger* jump : g.world.find_objects_of_type<RacerJumpTrigger>()) {
        std::vector<std::string> held;
        for (RaceZoneTrigger* z : jump->object().get_components_in_children<RaceZoneTrigger>()) {
            held.push_back(z->runner->object().name());
            ++zones;
        }
        EXPECT_EQ(held, (std::vector<std::string>{"Character 1", "Character 2", "Character 3", "Character 4"}));
    }
    EXPECT_EQ(zones, 12u);

    g.StartFromIntro();
    RaceRunner& racer = *g.world.find("Character 1")->get_component<RaceRunner>();
    bool held = false, letGo = false;
    for (int i = 0; i < 300 && !letGo; ++i) {
        g.Run(0.1);
        held = held || racer.holdSteering;
        letGo = held && !racer.holdSteering;
    }
    EXPECT_TRUE(held);
    EXPECT_TRUE(letGo);
    EXPECT_EQ(g.Problems(), 0u);
}

// The checkpoint burst of every area is still until a ring is passed; each ring passed sets it
// off for a moment, and it is still again once the race is over.
TEST(EventCourses, TheCheckpointBurstGoesOffAtARingPassedAndOnlyThen) {
    Game g;
    g.IntoEvent("EventsPanel", "Checkpoint race");
    const auto courses = g.world.find_objects_of_type<EventCourse>(engine::Find::IncludeInactive);
    ASSERT_FALSE(courses.empty());
    auto quiet = [&] {
        for (EventCourse* c : courses)
            if (c->checkpointBurst->is_playing() || c->checkpointBurst->particle_count() > 0) return false;
        return true;
    };
    EXPECT_TRUE(quiet()) << "no burst plays from the world's load";
    EventCourse& course = *g.world.find_with_tag(SceneNames::eventCourseTag)->get_component<EventCourse>();
    g.StartFromIntro();
    g.Steer(true);
    g.Motion("jog:cadence=2.5");
    for (int i = 0; i < 600 && course.checkpointIndex == 0; ++i) g.Run(0.05);
    ASSERT_GT(course.checkpointIndex, 0) << "the first ring was passed";
    g.Run(0.05);
    EXPECT_TRUE(course.checkpointBurst->is_playing());
    EXPECT_GT(course.checkpointBurst->particle_count(), 0);
    ASSERT_TRUE(g.RunToTheBoard(240.0));
    g.Run(3.0);
    EXPECT_TRUE(quiet()) << "the last ring's burst has ended";
    EXPECT_EQ(g.Problems(), 0u);
}

}  // namespace
