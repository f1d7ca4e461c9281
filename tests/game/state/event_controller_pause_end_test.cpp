/*
 * Follows an EventController through its countdown, its pause and its end, and checks which clocks
 * run and what is held still meanwhile. Starttimer leads through the digits into a running event,
 * Pausedt and UnpauseTime suspend and release it, and Eventended stops it and brings up the result
 * board after a delay. Pausing and ending both pull the camera back by 0.4 and turn on the blur,
 * so the controller has to know whether the view is already back. The last tests start the
 * routines Eend, Resw and Waits directly and step the scene past their waits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/state/event_fixture.h"

namespace {

using namespace eventtest;

// Compares positions only, within a small tolerance; two objects turned differently still count as
// being in the same place.
bool SamePlace(const Object& a, const Object& b) {
    return glm::length(a.transform().position() - b.transform().position()) < 1e-4f;
}

// --- Countdown -------------------------------------------------------------------------------

TEST(EventControllerCountdown, EachDigitBeepsOnceAtSixtyFrames) {
    // Every frame inside a digit's mark used to show it and beep again, a dozen times a digit.
    EventScene s({.mode = 4, .countdown = 3.5f});
    s.ec->Starttimer();
    // The limit of 400 frames is about 6.7 s, well past the 3.5 s countdown, so a countdown that
    // never finishes fails the test instead of hanging it.
    for (int i = 0; i < 400 && !s.ec->eventRunning; ++i) s.world.step(1.0 / 60.0, 0);
    EXPECT_EQ(s.beeps("beep"), 3);
    EXPECT_EQ(s.beeps("start"), 1);
    // All four digits are still active at the start of the event: showing one does not hide the
    // one before.
    for (int d = 0; d <= 3; ++d) EXPECT_TRUE(s.ec->countdownDigits[d]->active_self()) << d;
}

TEST(EventControllerCountdown, LongFramesMaySkipADigitButTheEventStillStarts) {
    EventScene s({.mode = 6, .countdown = 3.5f});
    s.ec->Starttimer();
    // Steps of 0.33 s take the countdown from 3.5 to 3.17, 2.84 and 2.51, so a narrow mark around
    // a digit can fall between two frames. The start must therefore not depend on a mark being
    // hit.
    for (int i = 0; i < 20 && !s.ec->eventRunning; ++i) s.world.step(0.33, 0);
    EXPECT_TRUE(s.ec->eventRunning);
    EXPECT_LT(s.beeps("beep"), 3);
    // Mode 6 is played against a falling clock, so this is the timer that has to take over from
    // the countdown.
    EXPECT_TRUE(s.ec->countDownRunning);
}

TEST(EventControllerCountdown, HoldsTheAvatarAndSetsTheDuelReadyPose) {
    EventScene s({.mode = 9, .countdown = 3.5f});
    s.ec->Starttimer();
    s.Frames(10);
    EXPECT_FALSE(s.body().enabled());
    EXPECT_EQ(s.ownAnimator().state_name(), "JumpReady");
    EXPECT_EQ(s.characters[6]->get_component<engine::Animator>()->get_integer("Exercise"), 7);
    EXPECT_GT(s.music().stopMusic, 0);
    s.StartEvent();
    s.Frames(1);
    // The start gives back what the countdown held: the body is enabled again and its animator
    // moves it by root motion.
    EXPECT_TRUE(s.body().enabled());
    EXPECT_TRUE(s.ownAnimator().apply_root_motion());
}

// --- Pause and resume ------------------------------------------------------------------------

TEST(EventControllerPause, StopsEveryTimerAndTheBodyMotionAndResumeLetsThemRun) {
    struct Case {
        int mode;
        bool inCountdown;
    };
    // One case for each clock: the countdown before the start, the rising elapsedTime of mode 4
    // and the falling timeLeft of mode 6.
    for (const Case& c : {Case{4, true}, Case{4, false}, Case{6, false}}) {
        EventScene s({.mode = c.mode, .countdown = 3.5f});
        if (c.inCountdown) {
            s.ec->Starttimer();
            s.Frames(10);
        } else {
            s.StartEvent();
            s.Frames(10);
        }
        // All three are recorded in every case, so a clock that should not be running at all is
        // caught too.
        const float countdown = s.ec->countdown, elapsed = s.ec->elapsedTime, left = s.ec->timeLeft;
        s.ec->Pausedt();
        s.Seconds(2.0);
        // Exact comparison is right here, since a stopped clock is not written to, not even by a
        // tiny amount.
        EXPECT_EQ(s.ec->countdown, countdown);
        EXPECT_EQ(s.ec->elapsedTime, elapsed);
        EXPECT_EQ(s.ec->timeLeft, left);
        // The pause does not work through the engine's time scale. World time goes on, so body,
        // animators, gravity and timers each have to be stopped on their own, and anything new
        // that moves during an event needs the same.
        EXPECT_EQ(s.world.time().time_scale, 1.0f);
        EXPECT_FALSE(s.body().enabled());
        EXPECT_FALSE(s.ownAnimator().enabled());
        EXPECT_FALSE(s.rigidBody().use_gravity());
        EXPECT_EQ(s.rigidBody().constraints(), engine::Constraints::FreezeAll);
        for (Object* ch : s.characters) EXPECT_FALSE(ch->get_component<engine::Animator>()->enabled());
        EXPECT_TRUE(s.pausePanel->active_self());
        EXPECT_TRUE(SamePlace(*s.pausePanel, s.avatar->child(1)));
        EXPECT_TRUE(s.ec->pauseMenuOpen);
        EXPECT_TRUE(s.blur().enabled());
        EXPECT_NEAR(s.camera->transform().position().z, -0.4f, 1e-5f);

        s.ec->UnpauseTime();
        // The resume acts within the call; no time is stepped before these checks.
        EXPECT_NEAR(s.camera->transform().position().z, 0.0f, 1e-5f);
        EXPECT_FALSE(s.blur().enabled());
        EXPECT_TRUE(s.body().enabled());
        EXPECT_TRUE(s.ownAnimator().enabled());
        EXPECT_TRUE(s.rigidBody().use_gravity());
        // Not the constraints of a held avatar: only rotation stays locked, so the runner can move
        // at once.
        EXPECT_EQ(s.rigidBody().constraints(), engine::Constraints::FreezeRotation);
        for (Object* ch : s.characters) EXPECT_TRUE(ch->get_component<engine::Animator>()->enabled());
        EXPECT_FALSE(s.pausePanel->active_self());
        EXPECT_FALSE(s.ec->paused);
        EXPECT_FALSE(s.ec->pauseMenuOpen);
        s.Frames(5);
        // Only the clock that was running before the pause has to move on, and in its own
        // direction.
        if (c.inCountdown) EXPECT_LT(s.ec->countdown, countdown);
        else if (c.mode == 4) EXPECT_GT(s.ec->elapsedTime, elapsed);
        else EXPECT_LT(s.ec->timeLeft, left);
    }
}

TEST(EventControllerPause, IsRefusedWhileTheResultBoardIsShown) {
    EventScene s({.mode = 6});
    s.StartEvent();
    s.ec->Eventended();
    s.Seconds(1.0);
    // The end has already pulled the camera back. An accepted pause would show a second panel and
    // could move the view once more.
    const float z = s.camera->transform().position().z;
    s.ec->Pausedt();
    EXPECT_FALSE(s.ec->paused);
    EXPECT_FALSE(s.pausePanel->active_self());
    EXPECT_EQ(s.camera->transform().position().z, z);
}

TEST(EventControllerPause, TwoPausesMoveTheCameraOnce) {
    EventScene s({.mode = 6});
    s.StartEvent();
    s.ec->Pausedt();
    // The second call must change nothing; pulling back twice would leave the camera at -0.8.
    s.ec->Pausedt();
    EXPECT_NEAR(s.camera->transform().position().z, -0.4f, 1e-5f);
}

TEST(EventControllerPause, ResumeWithTheIntroShownKeepsTheAvatarStill) {
    EventScene s({.mode = 4});
    s.ec->Pausedt();
    // Shown by hand after the pause, so the resume finds the intro on screen. The event has not
    // begun then, and releasing the avatar would let it walk off behind the intro.
    s.intro->set_active(true);
    s.ec->UnpauseTime();
    EXPECT_FALSE(s.body().enabled());
    EXPECT_FALSE(s.ownAnimator().enabled());
    EXPECT_FALSE(s.ec->paused);
}

TEST(EventControllerPause, UnpauseTimeBLetsTheTimersRunButLeavesTheRest) {
    EventScene s({.mode = 6});
    s.StartEvent();
    s.ec->Pausedt();
    // Releases the clocks only. Body, panel and blur stay as the pause left them, so this call
    // does not stand in for UnpauseTime.
    s.ec->UnpauseTimeB();
    const float left = s.ec->timeLeft;
    s.Frames(3);
    EXPECT_LT(s.ec->timeLeft, left);
    EXPECT_FALSE(s.body().enabled());
    EXPECT_TRUE(s.pausePanel->active_self());
    EXPECT_TRUE(s.blur().enabled());
}

TEST(EventControllerPause, PanelEntriesFollowTheMode) {
    // The numbers are child positions in the panel's list, so reordering that list means changing
    // this table.
    struct Case {
        int mode;
        std::vector<int> shown, hidden, untouched;
    };
    const std::vector<Case> cases = {
        {1, {11, 13, 16}, {8, 9, 12, 14, 17}, {}},
        {2, {8, 12, 14, 17}, {9, 13, 16}, {11}},
        {17, {8, 12, 14, 17}, {9, 13, 16}, {11}},
        {6, {9, 11, 13, 16}, {8, 12, 14, 17}, {}},
    };
    for (const Case& c : cases) {
        EventScene s({.mode = c.mode});
        engine::Object& list = s.pausePanel->child(0).child(0);
        // Switched off beforehand so that its state tells something: in modes 1 and 6 the pause
        // has to turn entry 11 on, in modes 2 and 17 it must stay as it was.
        list.child(11).set_active(false);
        s.intro->set_active(true);
        s.ec->Pausedt();
        for (int i : c.shown) EXPECT_TRUE(list.child(i).active_self()) << c.mode << " " << i;
        for (int i : c.hidden) EXPECT_FALSE(list.child(i).active_self()) << c.mode << " " << i;
        for (int i : c.untouched) EXPECT_FALSE(list.child(i).active_self()) << c.mode << " " << i;
        // Modes 2 and 17 show the same entries and differ here: only 17 hides an intro that is on
        // screen.
        EXPECT_EQ(s.intro->active_self(), c.mode != 17);
    }
}

TEST(EventControllerPause, TheBirdsPanelFacesItsHeadingOnly) {
    EventScene s({.mode = 2, .bird = true});
    // A heading with pitch and roll: zeroing x and z alone leaves a rotation of length below 1.
    s.avatar->transform().set_rotation(engine::euler(40.0f, 70.0f, 25.0f));
    s.ec->Pausedt();
    const engine::Quat rig = s.birdRig->transform().rotation();
    // Length 1 with x and z at 0 means a pure turn about the vertical axis, so the panel stands
    // upright however the bird is tilted.
    EXPECT_NEAR(glm::length(rig), 1.0f, 1e-5f);
    EXPECT_NEAR(rig.x, 0.0f, 1e-6f);
    EXPECT_NEAR(rig.z, 0.0f, 1e-6f);
    EXPECT_TRUE(SamePlace(*s.birdRig, s.hud->child(0)));
    // The panel's place hangs on the rig, so the rig has to be moved to the head-up display before
    // the panel is placed.
    EXPECT_TRUE(SamePlace(*s.pausePanel, s.birdRig->child(1)));
    EXPECT_FALSE(s.avatar->get_component<BirdFlight>()->enabled());
    EXPECT_FALSE(s.avatar->child(4).active_self());
}

// --- End -------------------------------------------------------------------------------------

TEST(EventControllerEnd, TheResultBoardIsPlacedAndEnabledNineTenthsOfASecondLater) {
    EventScene s({.mode = 6});
    s.StartEvent();
    // Moved away from its starting place, so the board must be placed by where the avatar is at
    // the end.
    s.avatar->transform().set_position(engine::Vec3(5, 0, 7));
    s.ec->Eventended();
    // 0.86 s and then 0.92 s in total lie on either side of the 0.9 s delay.
    s.Seconds(0.86);
    EXPECT_FALSE(s.board->active_self());
    EXPECT_FALSE(s.resultBoard().enabled());
    s.Seconds(0.06);
    EXPECT_TRUE(s.board->active_self());
    EXPECT_TRUE(SamePlace(*s.board, s.avatar->child(1)));
    EXPECT_TRUE(s.resultBoard().enabled());
    // Enabled once only, as a second enabling would run the board's start work again.
    EXPECT_EQ(s.resultBoard().enables, 1);
}

TEST(EventControllerEnd, StopsTheRunWhereItStands) {
    EventScene s({.mode = 2, .bird = true});
    s.StartEvent();
    s.ec->Eventended();
    // Everything up to the idle pose is checked without stepping time, so the end has to do it
    // within the call.
    EXPECT_FALSE(s.ec->eventRunning || s.ec->countDownRunning || s.ec->countUpRunning);
    EXPECT_TRUE(s.blur().enabled());
    EXPECT_NEAR(s.camera->transform().position().z, -0.4f, 1e-5f);
    EXPECT_FALSE(s.body().enabled());
    // A ring flight ends like every other event: horizontal position and rotation held.
    EXPECT_EQ(s.rigidBody().constraints(), EventController::heldUpright);
    EXPECT_EQ(s.courseDouble().resetppoints, 1);
    EXPECT_FALSE(s.avatar->child(4).get_component<engine::Collider>()->enabled());
    EXPECT_FALSE(s.ec->minutesText->enabled());
    EXPECT_TRUE(s.ec->menuPanel->active_self());
    for (Object* ch : s.characters) EXPECT_EQ(ch->get_component<engine::Animator>()->state_name(), "Idle");
    // The cheer flag is read only after 3.1 s, when it has to be off again.
    s.Seconds(3.1);
    for (Object* ch : s.characters) EXPECT_FALSE(ch->get_component<engine::Animator>()->get_bool("Cheer"));
}

TEST(EventControllerEnd, AnEndGateAfterTheTimersEndMovesTheViewBackOnce) {
    // Each end used to move the view back again, and leaving came forward only once.
    EventScene s({.mode = 14});
    s.StartEvent();
    s.ec->Eventended();
    s.ec->Eventended();
    EXPECT_NEAR(s.camera->transform().position().z, -0.4f, 1e-5f);
    s.ec->Exitevent();
    s.Seconds(0.82);
    EXPECT_NEAR(s.camera->transform().position().z, 0.0f, 1e-5f);
}

TEST(EventControllerEnd, TheBirdsBoardStandsAtItsRigWithAUnitRotation) {
    EventScene s({.mode = 11, .bird = true});
    s.StartEvent();
    s.avatar->transform().set_rotation(engine::euler(50.0f, 120.0f, 30.0f));
    s.ec->Eventended();
    s.Seconds(1.0);
    const engine::Quat rig = s.birdRig->transform().rotation();
    EXPECT_NEAR(glm::length(rig), 1.0f, 1e-5f);
    // The bird's board goes to the stored boardAnchor; on foot it stands at the avatar's child 1.
    EXPECT_TRUE(glm::length(s.board->transform().position() - s.ec->boardAnchor) < 1e-4f);
    EXPECT_TRUE(s.resultBoard().enabled());
}

TEST(EventControllerEnd, EendShowsThePlacedBoardWithoutJudging) {
    EventScene s({.mode = 6});
    s.StartEvent();
    // With the clock stopped by hand, timeLeft would stay at 3.0, so its return to the limit can
    // only come from Eend.
    s.ec->countDownRunning = false;
    s.ec->timeLeft = 3.0f;
    s.ec->start_routine(s.ec->Eend());
    s.Seconds(1.02);
    EXPECT_TRUE(s.board->active_self());
    EXPECT_TRUE(SamePlace(*s.board, s.avatar->child(1)));
    EXPECT_EQ(s.ec->timeLeft, s.ec->timeLimit);
    // The board object is shown while its component stays off, which is what keeps a result from
    // being judged.
    EXPECT_FALSE(s.resultBoard().enabled());
}

TEST(EventControllerEnd, FaderOffHidesTheFaderLaterOnlyOnAnActiveAvatar) {
    EventScene s({.mode = 4});
    s.Seconds(3.1);  // the set-up's own fader step
    s.fader->set_active(true);
    s.ec->FaderOff();
    s.Seconds(3.1);
    EXPECT_FALSE(s.fader->active_self());

    s.fader->set_active(true);
    // Inactive only during the call and active again before the delay has run out. The fader still
    // stays on, so the decision is taken when FaderOff is called, not when the wait ends.
    s.avatar->set_active(false);
    s.ec->FaderOff();
    s.avatar->set_active(true);
    s.Seconds(3.1);
    EXPECT_TRUE(s.fader->active_self());
}

TEST(EventControllerEnd, ReswShowsTheIntroAtTheModesMarker) {
    for (int mode : {1, 4}) {
        EventScene s({.mode = mode});
        // A position no marker is expected to have. In mode 1 the intro must remain there, which
        // shows that it appears without being moved.
        s.intro->transform().set_position(engine::Vec3(-1, -1, -1));
        s.ec->start_routine(s.ec->Resw());
        s.Seconds(3.02);
        EXPECT_TRUE(s.intro->active_self());
        const engine::Vec3 expected = mode == 1 ? engine::Vec3(-1, -1, -1)
                                                : s.courseDouble().introMarkers[2]->transform().position();
        EXPECT_LT(glm::length(s.intro->transform().position() - expected), 1e-4f) << mode;
    }
}

TEST(EventControllerEnd, WaitsPlacesTheCharactersOnlyForAStartPlaceThatExists) {
    // Mode 0 has no start place here and mode 4 has one; reps and board are cleared in both cases.
    for (int nextMode : {0, 4}) {
        EventScene s({.mode = 4});
        s.ec->nextMode = nextMode;
        s.body().repCount = 9;
        for (Object* ch : s.characters) ch->transform().set_position(engine::Vec3(-5, 0, 0));
        s.ec->start_routine(s.ec->Waits());
        s.Seconds(1.02);
        EXPECT_EQ(s.body().repCount, 0);
        EXPECT_FALSE(s.board->active_self());
        for (int k = 0; k < 9; ++k) {
            const float x = s.characters[k]->transform().position().x;
            // For mode 4 character k stands at x = 300 + k, so the fourth (k = 3) is at 303.
            // Without a start place all nine keep the -5 set above.
            EXPECT_EQ(x, nextMode == 4 ? 300.0f + k : -5.0f) << nextMode << " " << k;
        }
    }
}

}  // namespace
