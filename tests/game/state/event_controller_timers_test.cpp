/*
 * Drives an event controller through event runs and checks which timer runs, what the display
 * shows and how a round, lap or run ends. A typical test builds an EventScene, writes any stored
 * records, calls StartEvent to play the pre-event countdown, then steps frames and reads the
 * controller's fields, its labels and the call counters of the doubles. Input that play would
 * produce, such as repCount, lapsDone, nodesPassed or endRequested, is written by hand, and a
 * frame is stepped before the outcome is read. Records must be in the store before StartEvent,
 * because starting the event reads them.
 */
#include <gtest/gtest.h>

#include "tests/game/state/event_fixture.h"

namespace {

using namespace eventtest;

// --- Timer kind by mode ------------------------------------------------------------------------

struct TimerCase {
    // Also names the test instance, so a mode may appear only once in the value list.
    int mode;
    bool countDown;
    bool countUp;
};

// One scene per mode: the parameter says which of the two event timers must be running once the
// countdown is over.
class TimerKindByMode : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerKindByMode, TheCountdownEndStartsTheModesTimer) {
    const TimerCase c = GetParam();
    EventScene s({.mode = c.mode});
    s.StartEvent();
    s.Frames(1);  // the countdown's last frame starts the event
    EXPECT_EQ(s.ec->countDownRunning, c.countDown);
    EXPECT_EQ(s.ec->countUpRunning, c.countUp);
    // Differs only in case from countDownRunning above: countdownRunning is the pre-event
    // countdown, countDownRunning the event's own falling timer. Both names occur throughout these
    // tests, so read the capital D with care.
    EXPECT_FALSE(s.ec->countdownRunning);
    EXPECT_EQ(s.beeps("start"), 1);
}

// Covers modes 0 to 21. Modes 0, 1 and 18 start neither timer, and no mode starts both. The lambda
// turns the parameter into the instance name, for example "mode7"; googletest needs these names to
// be unique.
INSTANTIATE_TEST_SUITE_P(
    AllModes, TimerKindByMode,
    ::testing::Values(TimerCase{0, false, false}, TimerCase{1, false, false}, TimerCase{2, true, false},
                      TimerCase{3, false, true}, TimerCase{4, false, true}, TimerCase{5, false, true},
                      TimerCase{6, true, false}, TimerCase{7, true, false}, TimerCase{8, true, false},
                      TimerCase{9, true, false}, TimerCase{10, true, false}, TimerCase{11, true, false},
                      TimerCase{12, true, false}, TimerCase{13, false, true}, TimerCase{14, true, false},
                      TimerCase{15, false, true}, TimerCase{16, true, false}, TimerCase{17, false, true},
                      TimerCase{18, false, false}, TimerCase{19, false, true}, TimerCase{20, false, true},
                      TimerCase{21, false, true}),
    [](const auto& info) { return "mode" + std::to_string(info.param.mode); });

TEST(EventControllerSetUp, AnEventModeClearsTheScenesTimerFlagsButFreeRoamKeepsItsStopwatch) {
    {
        // The inner block destroys this scene before the free-roam one is built, since two scenes
        // may not be alive together.
        EventScene event({.mode = 4, .countUpRunning = true});
        EXPECT_FALSE(event.ec->countUpRunning);
    }
    EventScene roam({.mode = 1, .countUpRunning = true});
    EXPECT_TRUE(roam.ec->countUpRunning);
    // The stopwatch shows its time although no event runs.
    roam.Seconds(1.5);
    // The label shows whole seconds padded to two digits: 1.5 s is 75 frames and reads "01", not
    // "02". The 0.03 tolerance below leaves room for one frame of 0.02 s.
    EXPECT_EQ(roam.text(roam.ec->secondsText), "01");
    EXPECT_NEAR(roam.ec->elapsedTime, 1.5f, 0.03f);
}

TEST(EventControllerSetUp, OnlyTheRunnerAvatarEnablesItsCombinerLater) {
    // With bird set the scene holds two avatars, and s.avatar is the bird while s.runnerAvatar is
    // the other. Both combiners are built switched off, so an enabled one was turned on by the
    // run.
    EventScene s({.mode = 2, .bird = true});
    s.Seconds(1.6);
    EXPECT_TRUE(s.runnerAvatar->get_component<CharacterCombiner>()->enabled());
    EXPECT_FALSE(s.avatar->get_component<CharacterCombiner>()->enabled());
}

TEST(EventControllerSetUp, TalkMarkersAndTheMenuPanelHandlers) {
    EventScene s({.mode = 4});
    // Only the first character gets a renderer on its fourth child. TalkOn must therefore cope
    // with markers that have none, and where there is one it shows the object but turns the
    // renderer off.
    s.characters[0]->child(3).add<engine::MeshRenderer>();
    s.ec->TalkOn();
    for (Object* ch : s.characters) EXPECT_TRUE(ch->child(3).active_self());
    EXPECT_FALSE(s.characters[0]->child(3).get_component<engine::MeshRenderer>()->enabled());
    s.ec->TalkOff();
    for (Object* ch : s.characters) EXPECT_FALSE(ch->child(3).active_self());

    s.ec->menuPanel->set_active(false);
    s.ec->AnimP();
    EXPECT_FALSE(s.ec->menuPanel->active_self());
    // Written straight into the controller, so the same scene shows both answers: AnimP leaves the
    // panel hidden in mode 4 and shows it in mode 11.
    s.ec->gameMode = 11;
    s.ec->AnimP();
    EXPECT_TRUE(s.ec->menuPanel->active_self());
}

TEST(EventControllerStart, ReadsTimeLimitTargetAndBestRecordOfTheMode) {
    EventScene s({.mode = 4, .area = 2});
    // The difficulty is part of the record's key, so the two writes belong together: the record is
    // stored under mode 4, area 2, difficulty 1. With another difficulty the start would look
    // under another key.
    s.store().set_int(std::string(StoreKeys::difficulty), 1);
    s.store().set_string(StoreKeys::EventKey(4, 2, 1, StoreKeys::leaderboardTableSuffix), "2,0,75.25,3,0,80,");
    s.StartEvent();
    EXPECT_EQ(s.ec->timeLimit, 20.0f);
    EXPECT_EQ(s.ec->difficulty, 1);
    // The best time is the third comma-separated field, 75.25. As text that is one minute and
    // 15.25 seconds, "01:15.25".
    EXPECT_EQ(s.ec->bestTime, 75.25f);
    EXPECT_EQ(s.text(s.ec->bestRecordText), "01:15.25");
    EXPECT_EQ(s.ec->repTarget, s.world.find_object_of_type<LevelDataTables>()->Target(4, 0));
    EXPECT_EQ(s.raceRanking().starts, 9);  // once for each character of the course
    EXPECT_TRUE(s.runnerOf(s.avatar).enabled());
    // Mode 4 does not ask the course for this set-up, whereas the mode 3 race further down expects
    // exactly one call.
    EXPECT_EQ(s.courseDouble().setupPuds, 0);
}

TEST(EventControllerStart, BestRecordTextsThatDoNotParseShowZero) {
    struct Case {
        int mode;
        const char* stored;
        const char* shown;
    };
    // Mode 6 shows the first field as a count, so "12" stays "12" and "x12" falls back to "0".
    // Mode 4 shows the third field as a time: a missing field, "nan" or trailing characters as in
    // "12.5x" all give "00:00.00", while 605.07 is 10 minutes and 5.07 seconds.
    for (const Case& c : {Case{6, "12", "12"}, Case{6, "x12,1,2", "0"}, Case{6, "", "0"},
                          Case{4, "3,0,nan,", "00:00.00"}, Case{4, "3,0,", "00:00.00"},
                          Case{4, "3,0,12.5x,", "00:00.00"}, Case{4, "1,0,605.07,", "10:05.07"}}) {
        EventScene s({.mode = c.mode});
        s.store().set_string(StoreKeys::EventKey(c.mode, 0, 0, StoreKeys::leaderboardTableSuffix), c.stored);
        s.StartEvent();
        EXPECT_EQ(s.text(s.ec->bestRecordText), c.shown) << c.stored;
    }
}

TEST(EventControllerStart, BestTimeFormatPadsEachPartBelowTen) {
    // 1.05f is stored slightly below 1.05, so merely cutting off its hundredths would give 04. The
    // expected "05" holds the format to rounding.
    EXPECT_EQ(EventController::BestTimeText(1.05f), "00:01.05");
    EXPECT_EQ(EventController::BestTimeText(61.5f), "01:01.50");
    EXPECT_EQ(EventController::BestTimeText(12.07f), "00:12.07");
    EXPECT_EQ(EventController::BestTimeText(12.34f), "00:12.34");
    EXPECT_EQ(EventController::BestTimeText(600.0f), "10:00.00");
    EXPECT_EQ(EventController::BestTimeText(605.5f), "10:05.50");
    EXPECT_EQ(EventController::BestTimeText(612.0f), "10:12.00");
    EXPECT_EQ(EventController::BestTimeText(612.34f), "10:12.34");
}

// --- Count-down runs over rounds -----------------------------------------------------------

TEST(EventControllerCountDown, RunsLastRoundPlusOneRoundsAndEndsAtTheLast) {
    // lastRound counts from 0, so 2 means the rounds 0, 1 and 2.
    EventScene s({.mode = 6, .lastRound = 2});
    s.StartEvent();
    std::vector<std::string> banners;
    // StartEvent has already started the first round, so the count begins at 1 and wasRunning at
    // true. The loop then sees only changes: a stop records the banner of that frame, a start adds
    // one. The limit of 5000 frames, 100 s, keeps a run that never ends from hanging the test.
    int starts = 1;
    bool wasRunning = true;
    for (int i = 0; i < 5000 && !s.ec->resultBoardObject->active_self(); ++i) {
        s.Frames(1);
        if (wasRunning && !s.ec->eventRunning) banners.push_back(s.text(s.ec->bannerText));
        if (!wasRunning && s.ec->eventRunning) ++starts;
        wasRunning = s.ec->eventRunning;
    }
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(banners, (std::vector<std::string>{"ROUND 2", "ROUND 3", "FINISH"}));
    // The round goes back to 0 at the end of the run; it does not stay at the last index.
    EXPECT_EQ(s.ec->round, 0);
    EXPECT_EQ(s.ec->timeLeft, 0.0f);
    EXPECT_FALSE(s.ec->countDownRunning);
    EXPECT_EQ(s.beeps("lastSeconds"), 15);  // five in every round
    EXPECT_TRUE(s.resultBoard().enabled());
}

TEST(EventControllerCountDown, ARoundEndRestartsTheCountdownFromTheScenesValue) {
    EventScene s({.mode = 7, .lastRound = 1, .countdown = 2.5f});
    s.StartEvent();
    // Puts a score on the display during the round, so the empty label expected below shows that
    // the round end cleared it.
    s.body().repCount = 4;
    s.Seconds(10.0);  // mode 7 in area 0 gives 10 s
    s.Frames(1);
    EXPECT_TRUE(s.ec->countdownRunning);
    EXPECT_FALSE(s.ec->eventRunning);
    EXPECT_EQ(s.ec->round, 1);
    // Exact equality works because the round ends in the very last frame stepped. One frame later
    // the time left would already be 0.02 s below the limit, as the falling timer's flag is still
    // set.
    EXPECT_EQ(s.ec->timeLeft, s.ec->timeLimit);
    EXPECT_NEAR(s.ec->countdown, 2.5f, 0.03f);
    EXPECT_FALSE(s.body().enabled());
    EXPECT_EQ(s.text(s.ec->playerScoreText), "");
    // The count-down flag stays set: time left keeps falling while the countdown runs.
    EXPECT_TRUE(s.ec->countDownRunning);
}

TEST(EventControllerCountDown, ShowsBothScoresInADuel) {
    EventScene s({.mode = 8});
    s.StartEvent();
    s.body().repCount = 5;
    // The second score in this scene comes from character 5. Its counter is found here by base
    // type and below by the double's type; both lookups reach the same component.
    s.characters[5]->get_component<ExerciseRepCounter>()->repCount = 3;
    s.Frames(2);
    EXPECT_EQ(s.text(s.ec->playerScoreText), "5");
    EXPECT_EQ(s.text(s.ec->otherScoreText), "3");
    EXPECT_EQ(s.characters[5]->get_component<RepCounterDouble>()->paces, 1);
}

TEST(EventControllerCountDown, EncouragementIsRolledOnlyWithHalfTheTarget) {
    // The target is set to 12, so half is 6: with 5 repetitions the text must stay hidden, with 6
    // it may appear.
    for (int reps : {5, 6}) {
        EventScene s({.mode = 6});
        s.StartEvent();
        // Written after StartEvent, because the start loads the mode's own target over it.
        s.ec->repTarget = 12.0f;
        s.body().repCount = reps;
        int shown = 0;
        for (int start = 0; start < 40; ++start) {
            // Showing the text is a matter of chance, so 40 different seeds are tried. Time left
            // and the hidden text are put back before each try, which makes every frame an
            // independent roll in the same window.
            s.world.random().reset(start);
            s.ec->timeLeft = 5.0f;
            s.ec->encouragementText->object().set_active(false);
            s.Frames(1);  // 4.98 s left: inside the half-time window
            shown += s.ec->encouragementText->object().active_self();
        }
        if (reps == 5) EXPECT_EQ(shown, 0);
        else EXPECT_GT(shown, 0);
    }
}

// --- Count-up races and laps ---------------------------------------------------------------

TEST(EventControllerCountUp, ARaceEndsAfterItsLastLapWithLapBannersOnTheWay) {
    // A race of one lap and a race of three; lastRound 0 checks that the first lap can also be the
    // last.
    for (int lastRound : {0, 2}) {
        EventScene s({.mode = 4, .lastRound = lastRound});
        s.StartEvent();
        std::vector<std::string> banners;
        for (int lap = 0; lap <= lastRound; ++lap) {
            s.Seconds(1.0);
            // The runner's own count is raised before LapDone, as if it had just crossed the line,
            // and the next frame brings the banner.
            s.runnerOf(s.avatar).lapsDone += 1;
            s.ec->LapDone();
            s.Frames(1);
            banners.push_back(s.text(s.ec->bannerText));
        }
        std::vector<std::string> expected;
        // The banner names the lap about to begin: after lap index 0 comes "LAP 2", after index 1
        // "LAP 3". The last lap gives "FINISH" instead.
        for (int lap = 0; lap < lastRound; ++lap) expected.push_back("LAP " + std::to_string(lap + 2));
        expected.push_back("FINISH");
        EXPECT_EQ(banners, expected);
        EXPECT_FALSE(s.ec->eventRunning);
        EXPECT_FALSE(s.ec->countUpRunning);
        EXPECT_EQ(s.ec->round, 0);
        EXPECT_NEAR(s.ec->elapsedTime, (lastRound + 1) * 1.02f, 0.03f);  // a second and a frame per lap
        // The fixture has three lap labels, so lastRound must not exceed 2 here.
        for (int lap = 0; lap <= lastRound; ++lap) EXPECT_EQ(s.text(s.ec->lapTimeTexts[lap]), "lap done");
    }
}

TEST(EventControllerCountUp, ShowsPlaceLapAndRaceTime) {
    EventScene s({.mode = 3});
    s.StartEvent();
    s.Frames(1);
    EXPECT_EQ(s.text(s.ec->playerScoreText), "");  // no place before the first ranking
    s.raceRanking().playerPlace = 3;
    // 62.0 / 0.02 is 3100 frames, less the one already stepped. Adding 0.5 before the cast rounds
    // to the nearest frame, so a quotient just under 3100 does not lose one.
    s.Frames(static_cast<int>(62.0 / kFrame + 0.5) - 1);
    EXPECT_EQ(s.text(s.ec->playerScoreText), "3");
    EXPECT_EQ(s.text(s.ec->otherScoreText), "1");
    EXPECT_EQ(s.text(s.ec->minutesText), "01");
    EXPECT_EQ(s.text(s.ec->secondsText), "01");
    EXPECT_EQ(s.courseDouble().setupPuds, 1);
}

TEST(EventControllerCountUp, TheCheckpointRivalFinishingEndsTheRace) {
    EventScene s({.mode = 5, .lastRound = 2});
    s.StartEvent();
    s.Seconds(0.5);
    // The fixture's routes have six nodes, so 6 means that all are passed. The race ends although
    // lastRound would allow two more laps.
    s.runnerOf(s.characters[2]).nodesPassed = 6;  // the last node of its route
    s.Frames(2);
    EXPECT_FALSE(s.ec->eventRunning);
    EXPECT_EQ(s.ec->timeLeft, 0.0f);
}

TEST(EventControllerCountUp, CheckpointLapsAreNumberedFromTheRound) {
    // Every further lap starts again through the event start, which sets the lap counter back
    // to 0 and the avatar's runner to no laps: banners, lap lines and the lap label used to show
    // lap 2, line 0 and lap 1 after every lap.
    EventScene s({.mode = 5, .lastRound = 2});
    s.StartEvent();
    std::vector<std::string> banners, lapLabels;
    for (int lap = 0; lap < 2; ++lap) {
        s.Seconds(1.0);
        lapLabels.push_back(s.text(s.ec->otherScoreText));
        // lapsDone is deliberately not raised here: in this mode the numbers must come from the
        // round, which survives the restart.
        s.ec->LapDone();
        s.Frames(1);
        banners.push_back(s.text(s.ec->bannerText));
        EXPECT_TRUE(s.ec->countdownRunning);
        EXPECT_EQ(s.courseDouble().resetchecks, lap + 1);
        // The lap end has left the countdown running, so the next lap needs a new start before
        // time can be stepped in it.
        s.StartEvent();
    }
    EXPECT_EQ(banners, (std::vector<std::string>{"LAP 2", "LAP 3"}));
    // The lap label too, although the avatar's runner starts every lap with no laps done.
    s.Seconds(0.5);
    lapLabels.push_back(s.text(s.ec->otherScoreText));
    EXPECT_EQ(lapLabels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(s.text(s.ec->lapTimeTexts[0]), "lap done");
    EXPECT_EQ(s.text(s.ec->lapTimeTexts[1]), "lap done");
    EXPECT_EQ(s.text(s.ec->lapTimeTexts[2]), "");
    // The race time runs on across the restarts of the countdown.
    EXPECT_GT(s.ec->elapsedTime, 2.0f);
    s.ec->LapDone();
    s.Frames(1);
    EXPECT_EQ(s.text(s.ec->bannerText), "FINISH");
    EXPECT_FALSE(s.ec->eventRunning);
}

TEST(EventControllerCountUp, ACheckpointLapRestartsFromTheStartPlacesOfTheModeRun) {
    // The reversed race used to go back to the forward race's places after each lap.
    struct Case {
        // mode picks the race; startIndex is the avatar's place in startMarkers, rivalIndex the
        // place of character 2 in characterMarkers3.
        int mode;
        int startIndex;
        int rivalIndex;
    };
    for (const Case& c : {Case{5, 3, 3}, Case{21, 19, 21}}) {
        EventScene s({.mode = c.mode, .lastRound = 1});
        s.StartEvent();
        s.Seconds(0.5);
        s.ec->LapDone();
        s.Frames(1);
        const CourseDouble& course = s.courseDouble();
        // Every fixture marker has its own position, so a wrong list or index shows. For mode 21
        // the avatar must stand at (100, 0, 19) and the rival at (302, 0, 21).
        EXPECT_EQ(s.avatar->transform().position(), course.startMarkers[c.startIndex]->transform().position())
            << c.mode;
        EXPECT_EQ(s.characters[2]->transform().position(),
                  course.characterMarkers3[c.rivalIndex]->transform().position())
            << c.mode;
        EXPECT_FALSE(s.runnerOf(s.characters[2]).enabled());
        EXPECT_FALSE(s.runnerOf(s.avatar).enabled());
    }
}

TEST(EventControllerStart, ThePlatformStagesShowTheBestRecordOfTheStagePlayed) {
    // The best record used to be read under the area, while the results store it by stage.
    EventScene s({.mode = 12, .area = 1, .stage = 3});
    // Two records under different keys: reading by area 1 would show "00:20.00", reading by stage
    // 3 shows "01:05.50".
    s.store().set_string(StoreKeys::EventKey(12, 1, 0, StoreKeys::leaderboardTableSuffix), "0,0,20,");
    s.store().set_string(StoreKeys::EventKey(12, 3, 0, StoreKeys::leaderboardTableSuffix), "0,0,65.5,");
    s.StartEvent();
    EXPECT_EQ(s.text(s.ec->bestRecordText), "01:05.50");
    EXPECT_EQ(s.text(s.ec->bestRecordCaption), "BEST");
}

// --- The end request -------------------------------------------------------------------------

TEST(EventControllerEndRequest, IsConsumedByTheNextUnpausedTimerStep) {
    // Mode 4 counts up and mode 6 counts down, so both timer steps are covered.
    for (int mode : {4, 6}) {
        EventScene s({.mode = mode, .lastRound = 2});
        s.StartEvent();
        s.Frames(5);
        // The pause comes before the request, so no running timer step can take the request before
        // the five paused frames are checked.
        s.ec->paused = true;
        s.ec->endRequested = true;
        s.Frames(5);
        EXPECT_TRUE(s.ec->endRequested) << mode;
        EXPECT_TRUE(s.ec->eventRunning);
        s.ec->UnpauseTimeB();
        s.Frames(1);
        EXPECT_FALSE(s.ec->endRequested) << mode;
        EXPECT_FALSE(s.ec->eventRunning);
        EXPECT_EQ(s.ec->timeLeft, 0.0f);
        // The run is over at once although lastRound is 2: an end request ends the whole run, not
        // just the current round.
        EXPECT_EQ(s.ec->round, 0);
        // Once: no further round or lap follows.
        s.Seconds(30.0);
        EXPECT_FALSE(s.ec->countdownRunning) << mode;
        EXPECT_EQ(s.resultBoard().enables, 1);
    }
}

TEST(EventControllerEndRequest, StaysSetWhileNoTimerRuns) {
    EventScene s({.mode = 4});
    s.ec->endRequested = true;
    s.Seconds(1.0);
    EXPECT_TRUE(s.ec->endRequested);
    // The request outlives both the idle second and the countdown. StartEvent still sees the event
    // running, and the first timer step after it ends the run.
    s.StartEvent();
    s.Frames(1);
    EXPECT_FALSE(s.ec->eventRunning);
    EXPECT_FALSE(s.ec->endRequested);
}

}  // namespace

namespace {
// The results board is told how the run ended: cut short by an end request (a hazard, the
// lost-contact watch, the rival finishing first) it judges the run lost.
TEST(EventControllerEnd, ArmsTheResultsBoardWithHowTheRunEnded) {
    {
        EventScene s({.mode = 6});
        s.StartEvent();
        s.ec->endRequested = true;
        s.Frames(1);
        EXPECT_TRUE(s.resultBoard().JudgementDue());
        EXPECT_FALSE(s.resultBoard().RunFinished());
    }
    {
        EventScene s({.mode = 6});
        s.StartEvent();
        // Longer than the time limit of mode 6 here, so this run ends by its own timer with no
        // request involved.
        s.Seconds(70.0);
        EXPECT_FALSE(s.ec->eventRunning);
        EXPECT_TRUE(s.resultBoard().JudgementDue());
        EXPECT_TRUE(s.resultBoard().RunFinished());
    }
    // A course's own finish asks for the end too, and the run is finished (both timers).
    for (const int mode : {15, 16}) {
        SCOPED_TRACE(mode);
        EventScene s({.mode = mode});
        s.StartEvent();
        s.ec->endRequested = true;
        // Has to be set together with endRequested before the frame: the request alone would be
        // judged as a run cut short, as in the first block.
        s.ec->endRequestFinished = true;
        s.Frames(1);
        EXPECT_FALSE(s.ec->eventRunning);
        EXPECT_TRUE(s.resultBoard().RunFinished());
        // Taken back with the request, so a later run does not inherit a finish.
        EXPECT_FALSE(s.ec->endRequestFinished);
    }
}
}  // namespace
