/*
 * Judges a run once, when the board is enabled after EventEnded has armed it. Judge copies the
 * game state, takes the active avatar's times and loads the trophy thresholds, then passes control
 * to one method for races, duels, count-down runs or courses. Those methods show the outcome and,
 * except for courses, write progress through ResultRecords and the leader board. The helpers read
 * gameMode, area, difficulty and trophyState from the fields, so these have to be set before any
 * of them is called.
 */
#include "game/results/event_result_board.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "game/data/level_data_tables.h"
#include "game/player/bird_flight.h"
#include "game/player/body_motion_controller.h"
#include "game/player/exercise_rep_counter.h"
#include "game/player/player_status_hud.h"
#include "game/results/leader_board.h"
#include "game/results/result_rules.h"
#include "game/results/sound_effects.h"
#include "game/state/duel_ranking.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/race_ranking.h"
#include "game/state/store_keys.h"
#include "game/state/time_text.h"

namespace {

using Group = ResultRules::Group;
using Form = ResultRecords::Form;

// Board children that show the bird's or the runner's version of the panel.
constexpr int runnerChildA = 3, birdChildA = 4, runnerChildB = 5, birdChildB = 6;

}  // namespace

// Only arms the board, so it has to come before the board is activated. A run that was not
// finished is still judged, but as a loss.
void EventResultBoard::EventEnded(bool finished) {
    judgementDue_ = true;
    runFinished_ = finished;
}

// Gives the mode, area and stage fields their values even when no judgement is due.
void EventResultBoard::on_start() {
    CopyGameState();
}

void EventResultBoard::on_enable() {
    // Showing the board again without a new EventEnded changes nothing, so one run is not banked
    // or counted twice.
    if (!judgementDue_) return;
    // Disarmed before judging: a judgement that ends on a missing object keeps what it stored
    // and is not run a second time.
    judgementDue_ = false;
    // The judged run is handed to the saving thread at once, also what a judgement ended early
    // stored: a game that is killed after the board said it stored the result has kept it.
    try {
        Judge();
    } catch (...) {
        // The error still reaches the caller unchanged; the save is only put in front of it.
        world().store().save();
        throw;
    }
    world().store().save();
}

// --- Common steps -----------------------------------------------------------------------------

void EventResultBoard::CopyGameState() {
    GameState& state = *world().find_with_tag(gameStateTag)->get_component<GameState>();
    gameMode = state.gameMode;
    area = state.area;
    stage = state.stage;
    // In the last area this is one past the end, so it is not always a valid area index.
    nextArea = area + 1;
}

// Whether the bird is active in the scene decides which avatar is judged, not the game mode. The
// judging methods use activeAvatar and the two times copied here, so this has to run before them.
void EventResultBoard::TakeAvatar() {
    engine::Object& board = object();
    if (birdAvatar->active_in_hierarchy()) {
        activeAvatar = birdAvatar;
        activeAvatar->get_component<BodyMotionController>()->set_enabled(false);
        activeAvatar->get_component<BirdFlight>()->set_enabled(false);
        engine::RigidBody& body = *activeAvatar->get_component<engine::RigidBody>();
        // With its flight switched off the bird would fall; without gravity and as a kinematic
        // body it stays where the run ended.
        body.set_use_gravity(false);
        body.set_kinematic(true);
        board.child(runnerChildA).set_active(false);
        board.child(runnerChildB).set_active(false);
        board.child(birdChildA).set_active(true);
        board.child(birdChildB).set_active(true);
    } else {
        activeAvatar = runnerAvatar;
        board.child(runnerChildA).set_active(true);
        board.child(runnerChildB).set_active(true);
        board.child(birdChildA).set_active(false);
        board.child(birdChildB).set_active(false);
        engine::Animator& animator = *activeAvatar->get_component<engine::Animator>();
        // The two flags are cleared before the rest state is played, so that a leftover value
        // cannot lead the animator out of it again.
        animator.set_bool(avatarBoolA, false);
        animator.set_bool(avatarBoolB, false);
        animator.play(restStateName);
    }
    eventController = activeAvatar->get_component<EventController>();
    // The board judges these copies and does not read the controller's clock again.
    elapsedTime = eventController->elapsedTime;
    timeLeft = eventController->timeLeft;
    eventController->minutesText->set_text(emptyText);
    eventController->bestRecordText->set_text(emptyText);
}

void EventResultBoard::TakeThresholds() {
    // The courses and free flight are not judged. The platform challenge is, and against its own
    // thresholds: left out here it would earn its tier against the zeros or another event's.
    if (gameMode >= GameMode::JumpDuckCourse && gameMode <= GameMode::FreeFlight &&
        gameMode != GameMode::PlatformChallenge)
        return;
    // An unknown difficulty leaves the arrays as they are, because there is no threshold row to
    // read for it.
    if (difficulty < 0 || difficulty > 2) return;
    // All ten columns are loaded, since AwardTier picks one later by area or, for platform stages,
    // by stage.
    for (int a = 0; a < 10; ++a) {
        const auto i = static_cast<std::size_t>(a);
        tier1Thresholds[i] = levelDataTables->Threshold(difficulty, 1, gameMode, a);
        tier2Thresholds[i] = levelDataTables->Threshold(difficulty, 2, gameMode, a);
        tier3Thresholds[i] = levelDataTables->Threshold(difficulty, 3, gameMode, a);
    }
}

ResultRecords EventResultBoard::Records() {
    return ResultRecords(world().store(), difficulty);
}

// The order of the first steps is fixed: the thresholds need the mode, the difficulty and the
// tables, and Records binds the difficulty it finds at that moment.
void EventResultBoard::Judge() {
    CopyGameState();
    TakeAvatar();
    levelDataTables = gameManagerObject->get_component<LevelDataTables>();
    difficulty = StoreKeys::Difficulty(world().store());
    eventCourse = world().find_with_tag(eventCourseTag)->get_component<EventCourse>();
    courseCharacters = eventCourse->characters;
    TakeThresholds();
    // Each run shows its own trophy: none for a run that earned none, or one already owned.
    trophyObject->set_active(false);
    ResultRecords records = Records();
    // Has to be read before any AwardTier call, which needs to know the tiers already owned for
    // this mode and this area or stage.
    trophyState = records.ReadTrophyState(gameMode, GameMode::AreaOrStage(gameMode, area, stage));

    // Duel trophies come first, won or lost.
    if (gameMode >= GameMode::JumpDuel && gameMode <= GameMode::SitupDuel && runFinished_)
        AwardTier(records, false,
                  static_cast<float>(activeAvatar->get_component<BodyMotionController>()->repCount),
                  area);

    gameMode = world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;
    // A mode that belongs to no group and is no course gets no title, values or sound; only the
    // common steps around the switch apply to it.
    switch (ResultRules::GroupOf(gameMode)) {
        case Group::Race:
            JudgeRace(records);
            break;
        case Group::Duel:
            JudgeDuel(records);
            break;
        case Group::CountDown:
            JudgeCountDown(records);
            break;
        case Group::None:
            // The title and values left from an earlier event would read as this run's.
            if (ResultRules::IsCourse(gameMode)) JudgeCourse();
            break;
    }
    // Comes after every group, so an avatar that its judging method left enabled, as JudgeDuel
    // does, is stopped here.
    FinishAvatar();
}

void EventResultBoard::FinishAvatar() {
    activeAvatar->get_component<BodyMotionController>()->set_enabled(false);
    engine::Animator& animator = *activeAvatar->get_component<engine::Animator>();
    // Zeroed before the rest state is played, so no leftover value acts on it.
    animator.set_float(avatarFloatParam, 0.0f);
    animator.play(restStateName);
}

// --- Shared pieces ----------------------------------------------------------------------------

SoundEffects& EventResultBoard::Sounds() const {
    return *soundEffects;
}

std::string EventResultBoard::ShortTime(float seconds) const {
    const TimeText::Parts t = TimeText::Split(seconds);
    return TimeText::Format(shortTimeFormat, {t.minutes, t.seconds, t.hundredths});
}

// The key is built from the current gameMode and difficulty. An event without a stored table
// yields the bare head text, so the best-value lookups also have to cope with a table without
// entries.
std::string EventResultBoard::StoredTable(int areaOrStage) const {
    return world().store().get_string(
        StoreKeys::EventKey(gameMode, areaOrStage, difficulty, StoreKeys::leaderboardTableSuffix),
        StoreKeys::leaderboardHeadText);
}

void EventResultBoard::SetTitle(const std::string& title) {
    titleText->set_text(title);
}

void EventResultBoard::ShowNewBest(const std::string& text) {
    newRecordObject->set_active(true);
    Sounds().Newtimesound();
    newRecordObject->child(1).get_component<engine::Text>()->set_text(text);
}

// Tests the value against the three thresholds at index and stops at tier 0, which means nothing
// new was earned. Otherwise tier 2, for example, takes tierColors[1] and tier2Label. Pass true for
// race times and false for repetitions or time left. The index must be the area or stage that
// trophyState was read for, or the owned flags would describe another trophy.
void EventResultBoard::AwardTier(ResultRecords& records, bool lowerIsBetter, float value,
                                 int index) {
    const ResultRules::TierTest test{engine::at(tier1Thresholds, index),
                                     engine::at(tier2Thresholds, index),
                                     engine::at(tier3Thresholds, index),
                                     trophyState.owned[0],
                                     trophyState.owned[1],
                                     trophyState.owned[2]};
    const int tier = ResultRules::Tier(lowerIsBetter, value, test);
    if (tier == 0) return;
    const std::string* labels[3] = {&tier1Label, &tier2Label, &tier3Label};
    trophyObject->set_active(true);
    trophyImage->get_component<engine::Image>()->set_color(
        tierColors[static_cast<std::size_t>(tier - 1)]);
    trophyObject->child(1).get_component<engine::Text>()->set_text(*labels[tier - 1]);
    Sounds().Trophysound();
    records.AwardTier(tier, gameMode, index, trophyState);
}

void EventResultBoard::ShowUnlock() {
    unlockNotice->child(1).get_component<engine::Text>()->set_text(unlockedText);
    unlockNotice->set_active(true);
}

void EventResultBoard::ShowWinUnlocks(ResultRecords& records, int mode, Form form) {
    // In the last area a first win can be true while nothing opens: area + 1 then equals
    // areaCount, so a race still plays the new-level sound but the notice stays hidden.
    const bool firstWin = records.WinUnlocks(mode, area);
    // A first win anywhere but the last area opens an area.
    const bool unlocked = firstWin && area + 1 < LevelDataTables::areaCount;
    if (firstWin) {
        if (form == Form::Race) Sounds().Newlevelsound();
    } else {
        unlockNotice->set_active(false);
        unlockNotice->child(1).get_component<engine::Text>()->set_text(alreadyUnlockedText);
    }
    // Runs on each win and not only on the first. The flags and counts are then copied, so the
    // board's fields match what the records worked out.
    records.AreaEightChain(form);
    area8OpenFlags = records.area8OpenFlags;
    area8OpenCount = records.area8OpenCount;
    // The notice says what this win opened, and nothing when it opened nothing.
    if (unlocked) ShowUnlock();
    else unlockNotice->set_active(false);
    const bool grand = records.GrandUnlock(form);
    area9OpenFlags = records.area9OpenFlags;
    area9OpenCount = records.area9OpenCount;
    // Only races show or hide this object; a duel still runs GrandUnlock but leaves the object
    // alone.
    if (form == Form::Race) grandUnlockObject->set_active(grand);
}

// --- Races ------------------------------------------------------------------------------------

void EventResultBoard::JudgeRace(ResultRecords& records) {
    BodyMotionController& body = *activeAvatar->get_component<BodyMotionController>();
    body.set_enabled(false);
    firstLabelText->set_text(placeLabel);
    secondLabelText->set_text(timeLabel);

    // ShortTime prints no hours, so a run of more than an hour takes the long format with the
    // hours in front.
    if (elapsedTime > 3600.0f) {
        const TimeText::Parts t = TimeText::Split(elapsedTime);
        secondValueText->set_text(
            TimeText::Format(longTimeFormat, {t.hours, t.minutes, t.seconds, t.hundredths}));
    } else {
        secondValueText->set_text(ShortTime(elapsedTime));
    }

    // Checkpoint races are ranked by DuelRanking, the other races by RaceRanking; both components
    // sit on the game manager's object.
    playerPlace = ResultRules::IsCheckpointRace(gameMode)
                      ? gameManagerObject->get_component<DuelRanking>()->playerPlace
                      : gameManagerObject->get_component<RaceRanking>()->playerPlace;
    firstValueText->set_text(TimeText::Integer(playerPlace));

    // Leaving a race while in the lead is a loss: the place counts only for a finished run.
    const bool won = runFinished_ && ResultRules::RaceWon(playerPlace);
    if (won) {
        Sounds().Clapsound();
        Sounds().Winsound();
    } else {
        Sounds().Losesound();
        unlockNotice->set_active(false);
    }
    SetTitle(won ? winTitle : loseTitle);

    // Steps, repetitions and the play are banked for lost and abandoned races too, which is why
    // this stands before the early return.
    records.BankRun(body.stepCount, body.repCount);
    records.CountPlay(gameMode);
    if (won) ShowWinUnlocks(records, gameMode, Form::Race);

    // An abandoned run stops here. Its short time would otherwise beat honest ones: leaving after
    // 12 seconds would replace a best of 95.
    if (!runFinished_) {
        newRecordObject->set_active(false);
        return;
    }
    // Read before Record adds this run, or the run would be compared with itself. A best of 0
    // means that no time is stored yet, so the first finished run is always a new best.
    const float best = LeaderBoard::BestTime(StoredTable(area));
    if (elapsedTime < best || best == 0.0f)
        ShowNewBest(newBestTimePrefix + ShortTime(elapsedTime));
    else
        newRecordObject->set_active(false);

    gameManagerObject->get_component<LeaderBoard>()->Record(recordScore, recordSecondScore,
                                                            elapsedTime);
    AwardTier(records, true, elapsedTime, area);
}

// --- Duels ------------------------------------------------------------------------------------

void EventResultBoard::JudgeDuel(ResultRecords& records) {
    firstLabelText->set_text(playerScoreLabel);
    secondLabelText->set_text(rivalScoreLabel);
    playerScore = activeAvatar->get_component<BodyMotionController>()->repCount;
    // A mode is the event index plus 3, so subtracting 3 leads back to the character that the
    // player competed against.
    engine::Object& rival = *engine::at(courseCharacters, gameMode - 3);
    rivalScore = rival.get_component<ExerciseRepCounter>()->repCount;
    firstValueText->set_text(TimeText::Integer(playerScore));
    secondValueText->set_text(TimeText::Integer(rivalScore));

    engine::Animator& rivalAnimator = *rival.get_component<engine::Animator>();
    // The rival's animator is switched on and brought to rest first, so that the won or lost
    // trigger set below acts on a running animator in a known state.
    rivalAnimator.set_enabled(true);
    rivalAnimator.play(restStateName);

    // An unfinished duel goes to the rival even if the player was ahead.
    const bool won = runFinished_ && ResultRules::DuelWon(playerScore, rivalScore);
    if (won) {
        Sounds().Winsound();
        Sounds().Clapsound();
        unlockNotice->set_active(false);
        rivalAnimator.set_trigger(rivalLostTrigger);
    } else {
        rivalAnimator.set_trigger(rivalWonTrigger);
        Sounds().Losesound();
        unlockNotice->set_active(false);
    }
    SetTitle(won ? winTitle : loseTitle);

    // What is left of the run is banked by the event controller when the player leaves it.
    if (playerScore > 0) {
        // A duel without a single repetition adds no points and does not count as played.
        records.AddDuelPoints(gameMode, playerScore);
        records.CountPlay(gameMode);
        if (won) ShowWinUnlocks(records, gameMode, Form::Duel);
    }

    if (!runFinished_) {
        newRecordObject->set_active(false);
        return;
    }
    // Only a higher score is a new best: with 30 stored, reaching 30 hides the notice and 31 shows
    // it. As in a race, the table is read before this run is recorded.
    const int best = LeaderBoard::BestScore(StoredTable(area));
    if (best < playerScore)
        ShowNewBest(newBestScorePrefix + TimeText::Integer(playerScore));
    else
        newRecordObject->set_active(false);

    // No trophy step follows, because Judge has already awarded the duel's tier before the switch.
    gameManagerObject->get_component<LeaderBoard>()->Record(playerScore, rivalScore, elapsedTime);
}

// --- Count-down runs --------------------------------------------------------------------------

void EventResultBoard::JudgeCountDown(ResultRecords& records) {
    stage = world().find_with_tag(gameStateTag)->get_component<GameState>()->stage;
    firstLabelText->set_text(emptyText);
    secondLabelText->set_text(timeLabel);
    firstValueText->set_text(emptyText);
    secondValueText->set_text(ShortTime(timeLeft));

    BodyMotionController& body = *activeAvatar->get_component<BodyMotionController>();
    records.BankRun(body.stepCount, body.repCount);
    const bool flight = gameMode == GameMode::RingFlight || gameMode == GameMode::RingFlightB;
    // Both ring flights share one play count under RingFlightB, and the remaining count-down modes
    // share the one under PlatformStages.
    records.CountPlay(flight ? GameMode::RingFlightB : GameMode::PlatformStages);

    const bool won = runFinished_ && ResultRules::CountDownWon(timeLeft);
    if (won) {
        Sounds().Winsound();
        Sounds().Clapsound();
        const int index = GameMode::AreaOrStage(gameMode, area, stage);
        // Time left is kept here, so more is better, the reverse of a race: 12.5 seconds left
        // beats a stored 9.
        const bool newBest = LeaderBoard::BestTime(StoredTable(index)) < timeLeft;
        if (flight) {
            world().find_with_tag(hudTag)->get_component<PlayerStatusHud>()->Resetcpos();
            // Flight unlocks are tried on each win, while those of the platform modes are written
            // only together with a new best.
            if (records.FlightUnlocks(area)) {
                Sounds().Newlevelsound();
                ShowUnlock();
            }
            if (newBest) ShowNewBest(newBestTimePrefix + ShortTime(timeLeft));
        } else if (newBest) {
            ShowNewBest(newBestTimePrefix + ShortTime(timeLeft));
            records.PlatformUnlocks(gameMode, area, stage);
        }
        // From here on the area field holds the stage for a platform stage. PlatformUnlocks needs
        // the real area and therefore has to come before this line.
        area = index;
        AwardTier(records, false, timeLeft, area);
        SetTitle(winTitle);
    } else {
        Sounds().Losesound();
        engine::need(object().find_child(lossHiddenChildA), "board child").set_active(false);
        engine::need(object().find_child(lossHiddenChildB), "board child").set_active(false);
        SetTitle(loseTitle);
    }
    // A finished run is recorded even when it was lost; an abandoned one is not.
    if (runFinished_)
        gameManagerObject->get_component<LeaderBoard>()->Record(recordScore, recordSecondScore,
                                                                timeLeft);
}

// --- Courses ----------------------------------------------------------------------------------

void EventResultBoard::JudgeCourse() {
    // Shows the outcome only: this method writes no counter, unlock, trophy or leader board entry.
    firstLabelText->set_text(emptyText);
    firstValueText->set_text(emptyText);
    secondLabelText->set_text(timeLabel);
    // The pendulum challenge is shown by the time left, the other courses by the time used.
    secondValueText->set_text(ShortTime(gameMode == GameMode::PendulumChallenge ? timeLeft : elapsedTime));
    const bool won = ResultRules::CourseWon(gameMode, runFinished_, elapsedTime, timeLeft);
    if (won) {
        Sounds().Winsound();
        Sounds().Clapsound();
    } else {
        Sounds().Losesound();
    }
    SetTitle(won ? winTitle : loseTitle);
}
