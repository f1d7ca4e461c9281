// The event controller's running timers: the count-up step (races, courses, free flight and the
// free-roam stopwatch), the count-down step (ring flights, duels, timed challenges), their
// rounds and laps.

#include <utility>

#include "engine/core/world.h"
#include "game/player/bird_flight.h"
#include "game/player/body_motion_controller.h"
#include "game/player/exercise_rep_counter.h"
#include "game/results/result_rules.h"
#include "game/state/anim_names.h"
#include "game/state/duel_ranking.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/time_text.h"
#include "game/state/race_ranking.h"
#include "game/state/race_runner.h"

namespace {

// Shared by ReturnToStartAfterLap and AnimRound. runnerIntB is left out, so AnimRound clears that
// one itself, while the lap return leaves the rival's value alone.
void ResetRunnerParams(engine::Animator& a) {
    a.set_float(AnimNames::runnerFloat, 0.0f);
    a.set_bool(AnimNames::runnerFlag, false);
    a.set_integer(AnimNames::runnerIntA, 0);
}

}  // namespace

// Advances the count-up clock by one step. A running event's labels come first and may raise
// endRequested; the request is answered in the same call, then the clock moves on, and a lap
// flagged by lapDone is handled last.
void EventController::Opentimer() {
    if (paused) return;
    if (eventRunning) {
        const int m = gameMode;
        if (m == 3 || m == 4 || m == 19 || m == 20 || m == 5 || m == 21) {
            // A checkpoint race starts every lap afresh, runner and all: its lap is the round.
            lapNumber = (m == 5 || m == 21) ? static_cast<float>(round) + 1.0f : ownRunner->lapsDone + 1.0f;
            otherScoreText->set_text(TimeText::Integer(static_cast<long long>(lapNumber)));
        }
        // Place 0 is no place yet (the ranking's first run comes 0.1 s into the race): none shown.
        auto placeText = [&](int place) { return place > 0 ? TimeText::Integer(place) : emptyText; };
        if (m == 3 || m == 4 || m == 19 || m == 20) {
            playerScoreText->set_text(placeText(raceRanking->playerPlace));
        } else if (m == 5 || m == 21) {
            playerScoreText->set_text(placeText(duelRanking->playerPlace));
            // The rival has reached the last node of its route: it has won the race.
            engine::Object& rival = *engine::at(characters, 2);
            auto runner = rival.get_component<RaceRunner>();
            // endRequestFinished is not set here, so the end below goes to Eventended as
            // unfinished unless the flag was already up.
            if (engine::at(runner->paths, 0)->child_count() == runner->nodesPassed) endRequested = true;
            freeRoamObject->set_active(false);
        } else if (m == 13 || m == 15) {
            for (LabelRef* label : {&playerScoreText, &otherScoreText, &extraHudText,
                                    &playerScoreCaption, &otherScoreCaption})
                (*label)->set_text(emptyText);
            // Lasting the course's time is its finish; a bar that met the player first has
            // already asked for an unfinished end.
            if (m == 13 && elapsedTime > ResultRules::jumpDuckWinSeconds && !endRequested) {
                endRequested = true;
                endRequestFinished = true;
            }
        }
    }
    if (eventRunning || bodyMotion->gameMode == 1) ShowTime(elapsedTime);

    if (endRequested) {
        endRequested = false;
        timeLeft = 0.0f;
        AnimP();
        round = 0;
        // std::exchange reads the flag and clears it in one go, so a finished end cannot carry
        // over into the next request.
        Eventended(std::exchange(endRequestFinished, false));
    }
    elapsedTime += world().time().delta_time;
    if (!lapDone) return;

    // A lap has ended. Lines and banners count laps by `round`: the start of each further lap of
    // a checkpoint race sets `lapCounter` back to 0.
    if (auto line = engine::at(lapTimeTexts, round)) line->set_text(lapMarkText);
    // round counts from 0 and lastRound is the index of the final one: with lastRound 2, laps
    // ending at round 0 and 1 lead to another, and the one ending at 2 finishes.
    if (round == lastRound) {
        AnimP();
        ShowBanner(finishText);
        round = 0;
        lapDone = false;
        Eventended();
        timeLeft = 0.0f;
        get_component<engine::Animator>()->play(AnimNames::idleState);
        return;
    }
    // round has not been raised yet, so the coming lap's number is round + 2: after the first lap,
    // 0 + 2 shows 2.
    const std::string banner =
        std::string(lapWord) + std::string(bannerSeparator) + TimeText::Integer(round + 2);
    // Only checkpoint races go back to the start for a new countdown; other laps run on without a
    // stop. lapDone is cleared on both paths, or the next step would count the same lap again.
    if (bodyMotion->gameMode == 5 || bodyMotion->gameMode == 21) {
        TaggedCourse().Resetchecks();
        ShowBanner(banner);
        ++lapCounter;
        ++round;
        lapDone = false;
        ReturnToStartAfterLap();
    } else {
        ShowBanner(banner);
        ++lapCounter;
        ++round;
        lapDone = false;
    }
}

// Prepares the next lap of a checkpoint race: both racers go idle, their runners are rewound and
// switched off, and both stand at their start markers when the countdown begins.
void EventController::ReturnToStartAfterLap() {
    auto own = get_component<engine::Animator>();
    own->set_float(AnimNames::avatarFloatA, 0.0f);
    own->play(AnimNames::idleState);

    engine::Object& rival = *engine::at(characters, 2);
    engine::Animator& rivalAnimator = *rival.get_component<engine::Animator>();
    ResetRunnerParams(rivalAnimator);
    if (auto runner = rival.get_component<RaceRunner>()) {
        runner->Resetpoints();
        runner->set_enabled(false);
    }
    rivalAnimator.play(AnimNames::idleState);

    // Back to the start places of the mode being run (the reversed race has its own).
    const int mode = bodyMotion->gameMode;
    EventCourse& course = TaggedCourse();
    engine::Object& start = *engine::at(course.startMarkers, mode - 2);
    transform().set_position_and_rotation(start.transform().position(), start.transform().rotation());
    // These indices must agree with the first placement in EventCourse::GetPos: mode 5 uses start
    // marker 3 and rival marker 3, mode 21 uses start marker 19 and rival marker 21.
    engine::Object& rivalPlace = *engine::at(course.characterMarkers3, mode == 21 ? 21 : 3);
    rival.transform().set_position_and_rotation(rivalPlace.transform().position(),
                                                rivalPlace.transform().rotation());

    countdownRunning = true;
    eventRunning = false;
    if (ownRunner) {
        ownRunner->Resetpoints();
        ownRunner->set_enabled(false);
    }
}

// Advances the count-down clock by one step and ends the event or sets up the next round. An end
// request returns before the time-up part, so one step cannot end the event twice.
void EventController::Downtimer() {
    if (paused) return;
    timeLeft -= world().time().delta_time;
    if (!eventRunning) return;

    if (timeLeft > 0.0f) ShowTime(timeLeft);
    else {
        const TimeText::Parts parts = TimeText::Split(timeLeft);
        shownMinutes = parts.minutes;
        shownSeconds = parts.seconds;
        shownHundredths = parts.hundredths;
    }

    // The window is the 0.02 s just below half the limit, for 60 s from 30 down to 29.98. The
    // upper bound of range is exclusive, so the roll is 0 or 1 and a text comes up about half the
    // time.
    if (timeLeft <= 0.5f * timeLimit && timeLeft >= 0.5f * timeLimit - 0.02f &&
        static_cast<float>(bodyMotion->repCount) >= 0.5f * repTarget) {
        encouragementRoll = world().random().range(0, 2);
        if (encouragementRoll == 0) {
            encouragementIndex = world().random().range(0, 5);
            encouragementText->set_text(encouragementTexts[encouragementIndex]);
            encouragementText->object().set_active(true);
        }
    }

    const int m = gameMode;
    // The opponent follows from the mode: mode 6 reads characters[3] and mode 10 reads
    // characters[7].
    if (m >= 6 && m <= 10) {
        playerScoreText->set_text(TimeText::Integer(bodyMotion->repCount));
        otherScoreText->set_text(TimeText::Integer(
            engine::at(characters, m - 3)->get_component<ExerciseRepCounter>()->repCount));
    } else if (m <= 5) {
        for (LabelRef* label : {&playerScoreText, &otherScoreText, &extraHudText,
                                &playerScoreCaption, &otherScoreCaption, &bestRecordCaption})
            (*label)->set_text(emptyText);
        bestRecordCaption->set_text(std::string(bestCaptionText));
    }

    const bool flies = object().has_component<BirdFlight>();
    // A request ends the whole event even with rounds left, since round is not compared with
    // lastRound here.
    if (endRequested) {
        endRequested = false;
        timeLeft = 0.0f;
        AnimP();
        round = 0;
        ShowBanner(finishText);
        Eventended(std::exchange(endRequestFinished, false));
        if (!flies) get_component<engine::Animator>()->play(AnimNames::idleState);
        return;
    }

    static constexpr float beepMarks[5] = {5.0f, 4.0f, 3.0f, 2.0f, 1.0f};
    // beepStage counts the marks already sounded, so each beeps once even if several steps fall
    // inside its window. At stage 0 a timeLeft of 5.08 lies between 4.9 and 5.1: it beeps, and the
    // next test is against 4.
    if (beepStage < 5) {
        const float mark = beepMarks[beepStage];
        if (timeLeft > mark - 0.1f && timeLeft < mark + 0.1f) {
            PlaySound(lastSecondsBeep);
            ++beepStage;
        }
    }
    if (timeLeft > 0.0f) return;

    // Time is up.
    if (!flies && lastRound == 0) get_component<engine::Animator>()->play(AnimNames::idleState);
    if (round == lastRound) {
        timeLeft = 0.0f;
        AnimP();
        round = 0;
        ShowBanner(finishText);
        Eventended();
        bodyMotion->ResetMoves();
        return;
    }
    bodyMotion->ResetMoves();
    AnimRound();
    ShowBanner(std::string(roundWord) + std::string(bannerSeparator) + TimeText::Integer(round + 2));
    ++round;
    eventRunning = false;
    countdown = countdownStart;
    // Refilled here because timeLeft is zero or less by now; left so, the next round would be over
    // at its first running step.
    timeLeft = timeLimit;
    countdownRunning = true;
    minutesText->set_text(emptyText);
}

// Brings the avatar, the body motion and the characters to rest between two rounds. It restarts
// nothing; Downtimer arms the countdown afterwards.
void EventController::AnimRound() {
    const int mode = CurrentGameState(world()).gameMode;
    EventCourse& course = TaggedCourse();
    const std::vector<ObjectRef> roundCharacters = course.characters;

    eventRunning = false;
    StopAvatarMotion();
    get_component<engine::Animator>()->set_apply_root_motion(false);
    if (ownRunner) ownRunner->set_enabled(false);

    const int bodyMode = bodyMotion->gameMode;
    if (bodyMode == 2 || bodyMode == 11) course.Resetppoints();
    else if (bodyMode == 5 || bodyMode == 21) course.Resetppointsb();
    else if (bodyMode == 12 || bodyMode == 14 || bodyMode == 16) course.Resetppointsc();

    bodyMotion->set_enabled(false);

    for (const ObjectRef& c : roundCharacters) {
        if (!c) continue;
        engine::Animator& a = *c->get_component<engine::Animator>();
        a.set_enabled(true);
        ResetRunnerParams(a);
        a.set_integer(AnimNames::runnerIntB, 0);
        if (auto runner = c->get_component<RaceRunner>()) runner->set_enabled(false);
    }

    for (LabelRef* label : {&minutesText, &secondsText, &hundredthsText}) (*label)->set_enabled(false);
    for (LabelRef* label : {&playerScoreCaption, &otherScoreCaption, &extraHudText, &playerScoreText,
                            &otherScoreText, &bestRecordCaption, &bestRecordText})
        (*label)->set_text(emptyText);

    // Has to follow the loop, which enables every character's animator and would undo the
    // switch-off made here.
    if (mode >= 8 && mode <= 10) {
        engine::at(roundCharacters, mode - 3)->get_component<engine::Animator>()->set_integer(AnimNames::runnerIntB, 0);
        engine::at(roundCharacters, 5)->get_component<engine::Animator>()->set_enabled(false);
    }
}
