/*
 * Checks what ends an event or a walk: touching a hazard, losing contact with the course, and the
 * loader calls that leave for another scene. The first two groups call Touched or ContactLost
 * directly, and once each let physics deliver the contact, then watch eventRunning and
 * endRequested on the scene's ec. LoaderScene adds counted scenes and stored steps, so that both
 * the banking of steps and the number of loads can be checked.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "game/state/hazard_collider.h"
#include "game/state/level_end_loader.h"
#include "game/state/wait_end_trigger.h"
#include "tests/game/state/event_fixture.h"

namespace {

using namespace eventtest;

std::string StepsKey(int d) { return StoreKeys::DifficultyKey(StoreKeys::stepsTotal, d); }

// --- Hazards -----------------------------------------------------------------------------------

TEST(HazardCollider, EndsARunningEventInTheNextFrame) {
    EventScene s({.mode = 13});
    HazardCollider& hazard = s.world.create("Hazard").add<HazardCollider>();
    s.StartEvent();
    // The touch itself stops the body motion and sets endRequested; the event stops in the
    // following frame, which clears the request as well.
    hazard.Touched(*s.avatar);
    EXPECT_FALSE(s.body().enabled());
    EXPECT_TRUE(s.ec->endRequested);
    s.Frames(1);
    EXPECT_FALSE(s.ec->eventRunning);
    EXPECT_FALSE(s.ec->endRequested);
    s.Seconds(1.0);
    EXPECT_TRUE(s.resultBoard().enabled());
}

TEST(HazardCollider, HearsTheAvatarLandOnIt) {
    EventScene s({.mode = 13});
    s.avatar->add<engine::BoxCollider>();
    s.avatar->transform().set_position(engine::Vec3(50, 0, 0));
    Object& hazard = s.world.create("Hazard");
    // The hazard's top face lies at -1.5 + 0.5 = -1.0, so the avatar, starting at 0, has to fall
    // before the two meet. The height check at the end shows that it did.
    hazard.transform().set_position(engine::Vec3(50, -1.5f, 0));
    hazard.add<engine::BoxCollider>().set_size(engine::Vec3(4, 1, 4));
    hazard.add<HazardCollider>();
    s.StartEvent();
    // The limit of 100 rounds lets the test fail instead of hanging when the contact is not heard.
    for (int i = 0; i < 100 && s.ec->eventRunning; ++i) s.PhysicsFrames(1);
    EXPECT_FALSE(s.ec->eventRunning);
    EXPECT_FALSE(s.body().enabled());
    EXPECT_LT(s.avatar->transform().position().y, -0.4f);
}

TEST(HazardCollider, InFreeRoamRequestsNoEnd) {
    // A hazard touched while the stopwatch ran used to end a "run" of free roam on the results
    // board, and stopped the player's body motion.
    EventScene s({.mode = 1, .countUpRunning = true});
    HazardCollider& hazard = s.world.create("Hazard").add<HazardCollider>();
    // Switched on by hand, so that the check below would notice the hazard switching it off.
    s.body().set_enabled(true);
    hazard.Touched(*s.avatar);
    s.Frames(2);
    EXPECT_FALSE(s.ec->endRequested);
    EXPECT_TRUE(s.body().enabled());
    EXPECT_TRUE(s.ec->countUpRunning);
    s.Seconds(1.0);
    EXPECT_FALSE(s.board->active_self());
}

TEST(HazardCollider, IgnoresObjectsWithoutItsTag) {
    EventScene s({.mode = 13});
    HazardCollider& hazard = s.world.create("Hazard").add<HazardCollider>();
    s.StartEvent();
    hazard.Touched(*s.characters[0]);
    EXPECT_FALSE(s.ec->endRequested);
}

// --- Lost contact ------------------------------------------------------------------------------

TEST(WaitEndTrigger, LosingTheCourseDuringAnEventEndsItOneAndAHalfSecondsLater) {
    EventScene s({.mode = 15});
    WaitEndTrigger& watch = s.avatar->add<WaitEndTrigger>();
    Object& ground = s.world.create("Ground");
    ground.set_tag(std::string(SceneNames::courseGroundTag));
    Object& other = s.world.create("Other");

    watch.ContactLost(ground);  // no event yet: nothing starts
    s.StartEvent();
    watch.ContactLost(other);   // not the course
    // Two seconds is longer than the delay of one and a half, so a countdown wrongly started by
    // either earlier call would have ended the event by now.
    s.Seconds(2.0);
    EXPECT_TRUE(s.ec->eventRunning);

    watch.ContactLost(ground);
    // The two waits close in on the delay from both sides: 1.46 s is just short of 1.5 s, and 1.52
    // s is just past it.
    s.Seconds(1.46);
    EXPECT_TRUE(s.ec->eventRunning);
    s.Seconds(0.06);
    EXPECT_FALSE(s.ec->eventRunning);
}

TEST(WaitEndTrigger, HearsTheAvatarLeaveTheCourse) {
    EventScene s({.mode = 15});
    s.avatar->add<engine::BoxCollider>();
    s.avatar->add<WaitEndTrigger>();
    s.avatar->transform().set_position(engine::Vec3(50, 0, 0));
    Object& ground = s.world.create("Ground");
    ground.set_tag(std::string(SceneNames::courseGroundTag));
    ground.transform().set_position(engine::Vec3(50, -1.0f, 0));
    ground.add<engine::BoxCollider>().set_size(engine::Vec3(4, 1, 4));
    s.rigidBody().set_use_gravity(false);  // the event start switches it on
    s.physicsSteps = 1;
    s.StartEvent();
    s.PhysicsFrames(80);  // resting on the course
    ASSERT_TRUE(s.ec->eventRunning);
    s.avatar->transform().set_position(engine::Vec3(50, 10, 0));
    s.PhysicsFrames(1);
    // Coming back does not call the countdown off. It runs from the moment of leaving, so the
    // event is still on after these 70 frames and over 10 frames later.
    s.avatar->transform().set_position(engine::Vec3(50, -0.02f, 0));  // back on it at once
    s.PhysicsFrames(70);
    EXPECT_TRUE(s.ec->eventRunning);
    s.PhysicsFrames(10);
    EXPECT_FALSE(s.ec->eventRunning);
}

// --- Level-end loaders -------------------------------------------------------------------------

struct LoaderScene {
    EventScene s;
    LevelEndLoader* loader = nullptr;
    int menuLoads = 0, splashLoads = 0;

    // The scene callbacks count loads through this, so the tests can tell one load from two.
    explicit LoaderScene(int mode) : s({.mode = mode}) {
        s.world.scenes().add(1, "Menu", [this](World&) { ++menuLoads; });
        s.world.scenes().add(0, "Splash", [this](World&) { ++splashLoads; });
        loader = &s.world.create("Loader").add<LevelEndLoader>([&](LevelEndLoader& l) {
            l.bodyMotion = engine::Ref<BodyMotionController>(&s.body());
            l.fader = ObjectRef(s.fader);
        });
        // Difficulty 2 selects the total the steps go to: 100 stored plus 25 walked makes 125
        // under StepsKey(2).
        s.store().set_int(std::string(StoreKeys::difficulty), 2);
        s.store().set_int(StepsKey(2), 100);
        s.body().stepCount = 25;
    }
};

TEST(LevelEndLoader, BanksFreeRoamStepsOnceAndLoadsOnce) {
    // Two presses before the scene changed used to add the same steps twice.
    LoaderScene l(1);
    l.loader->LoadM();
    l.loader->LoadM();
    // A different way out after LoadM is ignored too: the total stays 125 and the menu is loaded
    // once.
    l.loader->LoadN();
    EXPECT_EQ(l.s.store().get_int(StepsKey(2)), 125);
    EXPECT_EQ(l.s.body().stepCount, 0);
    EXPECT_EQ(l.s.fader->child(0).get_component<engine::Animator>()->state_name(), "FadeOut");
    // The load waits for the fade: nothing at 0.9 s, the menu by 1.1 s.
    l.s.Seconds(0.9);
    EXPECT_EQ(l.menuLoads, 0);
    l.s.Seconds(0.2);
    EXPECT_EQ(l.menuLoads, 1);
}

TEST(LevelEndLoader, EveryWayOutOfFreeRoamBanksTheSteps) {
    // The two other loaders used to drop the steps walked since the last banking.
    for (bool direct : {false, true}) {
        LoaderScene l(1);
        if (direct) l.loader->LoadE();
        else l.loader->LoadN();
        // Checked before any frame has run, so the steps must be banked in the call itself and not
        // when the scene changes.
        EXPECT_EQ(l.s.store().get_int(StepsKey(2)), 125) << direct;
        l.s.Frames(1);
        // LoadE loads the splash scene by the next frame, while LoadN reaches the menu only after
        // about a second.
        EXPECT_EQ(l.splashLoads, direct ? 1 : 0);
        l.s.Seconds(1.1);
        // The count is compared with exactly 1 after the longer wait, so a second load would fail
        // here as well.
        EXPECT_EQ(direct ? l.splashLoads : l.menuLoads, 1) << direct;
    }
}

TEST(LevelEndLoader, InAnEventModeBanksNothing) {
    LoaderScene l(6);
    l.loader->LoadM();
    EXPECT_EQ(l.s.store().get_int(StepsKey(2)), 100);
    EXPECT_EQ(l.s.body().stepCount, 25);
}

}  // namespace
