/*
 * Takes an EventController out of an event in three ways, by Exitevent, Restartevent and NextGame,
 * and checks what is left in the store, the runner's body, the camera and the call-counting
 * doubles. A test builds its own EventScene, brings it to a chosen point, calls one of these
 * methods and then advances scene time, because much of the work is done in delayed steps. Checks
 * made straight after the call cover the immediate part, those after Seconds the delayed part. The
 * three ways treat a run's counts differently: exit and restart add the steps to the stored total,
 * next event leaves them on the body, and all three drop the reps.
 */
#include <gtest/gtest.h>

#include "tests/game/state/event_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace eventtest;

// Totals are stored per difficulty, so a test has to read the index it plays at. Tests that set no
// difficulty find their totals under index 0.
std::string StepsKey(int d) { return StoreKeys::DifficultyKey(StoreKeys::stepsTotal, d); }
std::string RepsKey(int d) { return StoreKeys::DifficultyKey(StoreKeys::repsTotal, d); }

/// An event run to its end, with the results board shown.
void RunToEnd(EventScene& s) {
    s.StartEvent();
    s.Seconds(0.5);
    s.ec->Eventended();
    // One second outlasts the delay before the board appears, which the end tests place between
    // 0.86 and 0.92 s.
    s.Seconds(1.0);
}

// --- Exit to free roam -----------------------------------------------------------------------

TEST(EventControllerExit, BanksTheStepsAndReturnsToFreeRoam) {
    EventScene s({.mode = 6, .area = 3});
    // Difficulty 1 is set so that banking under the wrong index would show: the stored 30 plus the
    // run's 120 must give 150 under index 1.
    s.store().set_int(std::string(StoreKeys::difficulty), 1);
    s.store().set_int(StepsKey(1), 30);
    s.store().set_int(RepsKey(1), 5);
    RunToEnd(s);
    // Written after the run has ended, so the counts at exit are exact whatever the run itself
    // counted.
    s.body().stepCount = 120;
    s.body().repCount = 7;
    s.ec->Exitevent();
    // No time has passed yet: hiding the board and starting the fade belong to the call itself,
    // while the mode change waits.
    EXPECT_FALSE(s.board->active_self());
    EXPECT_TRUE(s.ec->exitObject->active_self());
    EXPECT_EQ(s.fader->child(0).get_component<engine::Animator>()->state_name(), "FadeIn");
    // Together with the 0.04 s below this brackets the delayed step: the mode is still 6 at 0.78 s
    // and has become 1 by 0.82 s.
    s.Seconds(0.78);
    EXPECT_EQ(s.state().gameMode, 6);

    s.Seconds(0.04);
    EXPECT_EQ(s.state().gameMode, 1);
    // The previous mode reads 1 as well, not 6. The event just left is remembered in lastEventMode
    // alone.
    EXPECT_EQ(s.state().previousGameMode, 1);
    EXPECT_EQ(s.state().area, 3);
    EXPECT_EQ(s.ec->lastEventMode, 6);
    EXPECT_EQ(s.store().get_int(StepsKey(1)), 150);
    // The 7 reps of the run are thrown away: the stored 5 stays 5 and the body's count is cleared.
    EXPECT_EQ(s.store().get_int(RepsKey(1)), 5);
    EXPECT_EQ(s.body().stepCount, 0);
    EXPECT_EQ(s.body().repCount, 0);
    EXPECT_EQ(s.body().gameMode, 1);
    EXPECT_TRUE(s.body().enabled());
    EXPECT_TRUE(s.ec->countUpRunning);
    // Two of these names differ by one capital: countDownRunning drives the event's falling
    // timeLeft, countdownRunning the digits before the start.
    EXPECT_FALSE(s.ec->eventRunning || s.ec->countDownRunning || s.ec->countdownRunning);
    EXPECT_EQ(s.ec->timeLeft, s.ec->timeLimit);
    EXPECT_EQ(s.manager->get_component<AdvertDouble>()->dropped, 1);
    EXPECT_EQ(s.raceRanking().stops, 1);
    EXPECT_EQ(s.duelRanking().stops, 1);
    EXPECT_EQ(s.gameManager().gmaStart, 1);
    EXPECT_EQ(s.gameManager().levelLocks, 1);
    EXPECT_EQ(s.manager->get_component<LeaderBoardDouble>()->clears, 1);
    EXPECT_EQ(s.manager->get_component<CoinFieldDouble>()->setups, 1);
    for (auto* a : s.world.find_objects_of_type<ActivatorDouble>()) EXPECT_EQ(a->offs, 1);
    EXPECT_EQ(s.music().freeRoamMusic, 1);
    EXPECT_TRUE(s.ec->freeRoamObject->active_self());
    EXPECT_FALSE(s.ec->eventObject->active_self());
    // Only rotation stays frozen, so with gravity back on the avatar can move and fall again on
    // foot.
    EXPECT_EQ(s.rigidBody().constraints(), engine::Constraints::FreezeRotation);
    EXPECT_TRUE(s.rigidBody().use_gravity());
    for (Object* ch : s.characters) {
        EXPECT_TRUE(ch->child(2).active_self());
        EXPECT_FALSE(ch->get_component<EventHost>()->hostMarker->active_self());
        EXPECT_FALSE(s.runnerOf(ch).enabled());
        EXPECT_EQ(ch->get_component<ExerciseRepCounter>()->repCount, 0);
        EXPECT_EQ(ch->get_component<ProbeDouble>()->tints, 1);
    }
    // The host comments a second later.
    EXPECT_EQ(s.hostDialog().comments, 0);
    s.Seconds(1.02);
    EXPECT_TRUE(s.dialog->active_self());
    EXPECT_TRUE(s.hostDialog().endCommentRequested);
    EXPECT_EQ(s.hostDialog().comments, 1);
    // The free-roam stopwatch runs again.
    EXPECT_GT(s.ec->elapsedTime, 0.9f);
}

// The steps left over from a run, banked when the player leaves it, are handed to the saving
// thread at once (settling only waits for what was handed over).
TEST(EventControllerExit, TheStepsBankedOnLeavingAreSavedAtOnce) {
    testsupport::TempDir dir;
    EventScene s({.mode = 6, .area = 3});
    // Backs the scene's store with a real file. It has to be open before the exit banks anything.
    ASSERT_TRUE(s.store().open(dir.path() / "settings.db"));
    RunToEnd(s);
    s.body().stepCount = 40;
    s.ec->Exitevent();
    s.Seconds(0.9);
    ASSERT_TRUE(s.store().settle());
    // A second store on the same file sees what reached the disk, not the values the first one
    // holds in memory. The total started empty, so 40 is the run's steps alone.
    engine::Store disk;
    ASSERT_TRUE(disk.open(dir.path() / "settings.db"));
    EXPECT_EQ(disk.get_int(StepsKey(0), 0), 40);
}

TEST(EventControllerExit, LeavingARingFlightKeepsTwoOnTheRunnerSide) {
    EventScene s({.mode = 11, .bird = true});
    RunToEnd(s);
    s.ec->Exitevent();
    s.Seconds(0.82);
    // The two controllers remember different modes after a ring flight: this one keeps 11, the
    // runner's side gets 2.
    EXPECT_EQ(s.ec->lastEventMode, 11);
    EXPECT_EQ(s.runnerEc->lastEventMode, 2);
    EXPECT_EQ(s.avatar->get_component<BirdFlightDouble>()->rests, 1);
    // On leaving as the bird the body stays fully frozen and disabled, where the exit on foot
    // frees both.
    EXPECT_EQ(s.rigidBody().constraints(), engine::Constraints::FreezeAll);
    EXPECT_FALSE(s.body().enabled());
    EXPECT_EQ(s.hud->get_component<HudDouble>()->walkPlaces, 1);
    EXPECT_EQ(s.courseDouble().resetpoint, 1);
    s.Seconds(1.02);
    EXPECT_EQ(s.hostDialog().comments, 1);
}

TEST(EventControllerExit, LeavingFromThePausePanelClosesTheCharactersEyes) {
    EventScene s({.mode = 4});
    s.StartEvent();
    s.ec->Pausedt();
    // Zeroed after the pause so that the count of 1 below comes from the exit alone.
    for (Object* ch : s.characters) ch->get_component<CombinerDouble>()->closedEyes = 0;
    s.ec->Exitevent();
    s.Seconds(0.82);
    // The two flags part here. The exit clears paused but leaves pauseMenuOpen set, whereas
    // UnpauseTime clears both.
    EXPECT_TRUE(s.ec->pauseMenuOpen);
    EXPECT_FALSE(s.ec->paused);
    for (Object* ch : s.characters) EXPECT_EQ(ch->get_component<CombinerDouble>()->closedEyes, 1);
}

TEST(EventControllerExit, BothCheckpointRacesHaveTheirCheckpointsResetOnExitAndNextEvent) {
    // The reversed checkpoint race used to keep its passed checkpoints on the way out.
    for (int mode : {5, 21})
        for (bool next : {false, true}) {
            // A new scene for each mode and way out, so that a count of 1 means one reset in that
            // single departure.
            EventScene s({.mode = mode});
            RunToEnd(s);
            if (next) s.ec->NextGame();
            else s.ec->Exitevent();
            s.Seconds(1.02);
            EXPECT_EQ(s.courseDouble().resetchecks, 1) << mode << (next ? " next" : " exit");
        }
}

TEST(EventControllerExit, ThePlatformStagesShowTheLastOpenStageAndNeverOneBelowTheFirst) {
    struct Case {
        std::vector<int> open;
        int stage;
    };
    // The expected stage fits the number of open stages less one, held at 0: none open gives 0,
    // stages 1 and 2 give 1, all three give 2. The scene starts at stage 2, so the first two cases
    // also prove that the stage was rewritten.
    for (const Case& c : {Case{{}, 0}, Case{{1, 2}, 1}, Case{{0, 1, 2}, 2}}) {
        EventScene s({.mode = 12, .stage = 2});
        std::vector<ObjectRef> stages;
        for (int i = 0; i < 3; ++i) stages.emplace_back(&s.world.create("Stage" + std::to_string(i)));
        s.gameManager().stageObjects = stages;
        for (int st : c.open) s.store().set_int(StoreKeys::EventKey(12, st, 0, StoreKeys::areaUnlockedSuffix), 1);
        RunToEnd(s);
        s.ec->Exitevent();
        s.Seconds(0.82);
        EXPECT_EQ(s.state().stage, c.stage);
        // Exactly one stage object may be active. Checking all three catches a stage left on as
        // well as one not switched on.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(stages[i]->active_self(), i == c.stage) << i;
        EXPECT_TRUE(s.ec->freeRoamObject->active_self());  // the rest of the exit ran
    }
}

// --- The camera never drifts -----------------------------------------------------------------

TEST(EventControllerCamera, ComesForwardOnlyAsFarAsItWentBack) {
    enum Way { Exit, ExitTwice, Restart, Next };
    // Without an end the camera never went back, so an unconditional step forward would leave it
    // at +0.4. After an end, the second exit would do the same if each call moved it.
    for (bool ended : {false, true})
        for (Way way : {Exit, ExitTwice, Restart, Next}) {
            EventScene s({.mode = 6});
            if (ended) RunToEnd(s);
            else s.StartEvent();
            switch (way) {
                case Exit: s.ec->Exitevent(); break;
                case ExitTwice:
                    s.ec->Exitevent();
                    s.ec->Exitevent();
                    break;
                case Restart: s.ec->Restartevent(); break;
                case Next: s.ec->NextGame(); break;
            }
            // Long enough for the delayed steps of all these ways, which other tests here check
            // after 0.82 and 1.02 s.
            s.Seconds(1.1);
            EXPECT_NEAR(s.camera->transform().position().z, 0.0f, 1e-5f) << ended << " " << way;
            EXPECT_FALSE(s.blur().enabled());
        }
}

// --- Restart ---------------------------------------------------------------------------------

TEST(EventControllerRestart, ClearsTheRunAndLaysTheEventOutAgain) {
    EventScene s({.mode = 4, .area = 5, .lastRound = 2});
    s.store().set_int(StepsKey(0), 10);
    s.StartEvent();
    s.Seconds(2.0);
    s.ec->LapDone();
    s.Frames(1);
    // From here on the state is spoiled by hand, so that the checks below can pass only if the
    // restart itself puts each value back.
    s.ec->endRequested = true;
    s.ec->paused = true;
    // Drops resets counted during the set-up and start, leaving the restart's own to be counted.
    s.avatar->get_component<RunnerDouble>()->resetpoints = 0;
    s.ec->rotatingPropA->transform().set_rotation(engine::identity_rotation());
    s.gate->get_component<engine::MeshRenderer>()->set_enabled(false);
    s.gate->get_component<engine::Collider>()->set_enabled(false);
    s.body().stepCount = 40;
    s.body().repCount = 3;
    s.store().set_int(RepsKey(0), 2);

    s.ec->Restartevent();
    s.Seconds(1.02);
    // Clearing the pause must not set a clock going: after a restart all of them wait for the
    // intro's control.
    EXPECT_FALSE(s.ec->eventRunning || s.ec->countdownRunning || s.ec->countDownRunning || s.ec->countUpRunning);
    EXPECT_FALSE(s.ec->paused);
    EXPECT_FALSE(s.ec->endRequested);
    EXPECT_EQ(s.ec->elapsedTime, 0.0f);
    EXPECT_EQ(s.ec->timeLeft, s.ec->timeLimit);
    EXPECT_EQ(s.ec->countdown, s.ec->countdownStart);
    EXPECT_EQ(s.ec->lapCounter, 0);
    EXPECT_EQ(s.ec->round, 0);
    EXPECT_EQ(s.ec->lapNumber, 0.0f);
    for (const auto& line : s.ec->lapTimeTexts) EXPECT_EQ(line->text(), "");
    EXPECT_EQ(s.ec->targetIndex, 5);
    EXPECT_EQ(s.ec->rotatingPropA->transform().rotation(), s.ec->rotatingPropARotation);
    EXPECT_TRUE(s.gate->get_component<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(s.gate->get_component<engine::Collider>()->enabled());
    EXPECT_EQ(s.gate->child(0).get_component<engine::ParticleSystem>()->is_playing(), true);
    EXPECT_EQ(s.gate->child(0).child(0).get_component<engine::ParticleSystem>()->is_playing(), true);
    // Steps are banked on restart (10 + 40 = 50), while the 3 reps are discarded and the stored 2
    // stays.
    EXPECT_EQ(s.store().get_int(StepsKey(0)), 50);
    EXPECT_EQ(s.store().get_int(RepsKey(0)), 2);
    EXPECT_EQ(s.body().repCount, 0);
    EXPECT_EQ(s.body().stepCount, 0);
    EXPECT_EQ(s.raceRanking().stops, 1);
    EXPECT_EQ(s.gameManager().gmaStart, 1);
    EXPECT_EQ(s.rigidBody().constraints(), EventController::heldUpright);
    EXPECT_EQ(s.avatar->get_component<RunnerDouble>()->resetpoints, 1);
    EXPECT_FALSE(s.ec->minutesText->enabled());
    for (Object* ch : s.characters) {
        EXPECT_FALSE(s.runnerOf(ch).enabled());
        // A lower bound, since the eyes may already have been closed before the restart.
        EXPECT_GE(ch->get_component<CombinerDouble>()->closedEyes, 1);
    }
    // The intro comes back at the mode's marker; its control starts the countdown.
    s.Seconds(3.02);
    EXPECT_TRUE(s.intro->active_self());
    // Markers are not indexed by mode number: mode 4 uses the marker at index 2.
    EXPECT_EQ(s.intro->transform().position(), s.courseDouble().introMarkers[2]->transform().position());
    EXPECT_FALSE(s.ec->countdownRunning);
}

TEST(EventControllerRestart, ResetsTheCourseOfTheMode) {
    struct Case {
        int mode;
        int resetpoint, resetchecks, platforms;
    };
    // Mode 2 resets its point, 5 and 21 their checkpoints, 15 its rising platforms. Mode 6 is the
    // control case in which none of the three may be touched.
    for (const Case& c : {Case{2, 1, 0, 0}, Case{5, 0, 1, 0}, Case{21, 0, 1, 0}, Case{15, 0, 0, 1}, Case{6, 0, 0, 0}}) {
        EventScene s({.mode = c.mode});
        Object& platform = s.world.create("Platform");
        platform.set_tag(std::string(SceneNames::risingPlatformTag));
        auto& rising = platform.add<RisingPlatformDouble>();
        // Restarted without ever starting the event, so the course reset cannot depend on a run
        // having taken place.
        s.ec->Restartevent();
        s.Seconds(1.02);
        EXPECT_EQ(s.courseDouble().resetpoint, c.resetpoint) << c.mode;
        EXPECT_EQ(s.courseDouble().resetchecks, c.resetchecks) << c.mode;
        EXPECT_EQ(rising.resets, c.platforms) << c.mode;
    }
}

TEST(EventControllerRestart, TheMovingPlatformChallengeLeavesTheAvatarOffItsPlatform) {
    EventScene s({.mode = 14});
    Object& platform = s.world.create("Platform");
    platform.transform().set_position(engine::Vec3(0, 4, 0));
    // While parented, the avatar would be carried along by the platform's transform, so the
    // restart has to detach it.
    s.avatar->set_parent(&platform);
    s.ec->Restartevent();
    s.Seconds(1.02);
    EXPECT_EQ(s.avatar->parent(), nullptr);
}

// --- Next event ------------------------------------------------------------------------------

TEST(EventControllerNextEvent, LeftFromThePausedCountdownStartsNothingByItself) {
    // The countdown flag used to survive, so the next event started without its intro.
    EventScene s({.mode = 6, .countdown = 3.5f});
    s.ec->Starttimer();
    s.Frames(10);
    s.ec->Pausedt();
    // The next mode goes into the game state before the call, because NextGame takes it from
    // there.
    s.state().gameMode = 7;
    s.ec->NextGame();
    s.Seconds(3.0);
    EXPECT_FALSE(s.ec->countdownRunning || s.ec->countDownRunning || s.ec->countUpRunning);
    EXPECT_FALSE(s.ec->eventRunning);
    EXPECT_EQ(s.ec->timeLeft, s.ec->timeLimit);
}

TEST(EventControllerNextEvent, ReadsTheNextModeAndBanksNothing) {
    // One case goes on to another event, the other to free roam, mode 1.
    for (int next : {4, 1}) {
        EventScene s({.mode = 6});
        s.store().set_int(StepsKey(0), 10);
        RunToEnd(s);
        s.body().stepCount = 40;
        s.body().repCount = 6;
        s.state().gameMode = next;
        s.ec->NextGame();
        s.Seconds(1.02);
        EXPECT_EQ(s.ec->nextMode, next);
        // Unlike exit and restart, the stored 10 is not raised, and the 40 steps stay on the body
        // instead of being cleared. Only the reps are dropped.
        EXPECT_EQ(s.store().get_int(StepsKey(0)), 10);
        EXPECT_EQ(s.body().stepCount, 40);
        EXPECT_EQ(s.body().repCount, 0);
        EXPECT_FALSE(s.board->active_self());
        EXPECT_EQ(s.ec->timeLeft, s.ec->timeLimit);
        EXPECT_EQ(s.ec->elapsedTime, 0.0f);
        EXPECT_EQ(s.gameManager().gmaStart, 1);
        EXPECT_EQ(s.music().zone, 1);
        EXPECT_EQ(s.avatar->get_component<ProbeDouble>()->grounds, 1);
        EXPECT_EQ(s.rigidBody().constraints(), engine::Constraints::FreezeAll);
        for (Object* ch : s.characters) {
            EXPECT_EQ(ch->get_component<CombinerDouble>()->rebuilds, 1);
            EXPECT_TRUE(ch->get_component<engine::Animator>()->get_bool("Reset"));
        }
        // The timer labels stay shown only for free roam.
        EXPECT_EQ(s.ec->minutesText->object().active_self(), next == 1) << next;
        EXPECT_FALSE(s.ec->countdownRunning);
    }
}

}  // namespace
