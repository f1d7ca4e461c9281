// The event controller's set-up, its small handlers, the countdown and the event start.

#include "game/state/event_controller.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/store/store.h"
#include "engine/render/renderer.h"
#include "game/data/level_data_tables.h"
#include "game/menus/game_manager.h"
#include "game/player/bird_flight.h"
#include "game/player/body_motion_controller.h"
#include "game/player/character_combiner.h"
#include "game/player/exercise_rep_counter.h"
#include "game/player/player_status_hud.h"
#include "game/results/event_host.h"
#include "game/results/leader_board.h"
#include "game/state/anim_names.h"
#include "game/state/duel_ranking.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/time_text.h"
#include "game/state/race_ranking.h"
#include "game/state/race_runner.h"
#include "game/state/store_keys.h"
#include "game/state/zone_ambience.h"
#include "game/world/axis_rotator.h"
#include "game/world/moving_platform.h"
#include "game/world/pendulum.h"

// Both tables are built once and shared by all controllers, so the clock can pick a ready text by
// index each frame instead of formatting one. An index must stay within 0 to 99.
const std::array<std::string, 100> EventController::hundredthsTexts = TimeText::TwoDigitTable();
const std::array<std::string, 100> EventController::twoDigitTexts = TimeText::TwoDigitTable();

namespace {

// The way an event's clock runs. `Startevent` turns it into at most one of the two running flags.
enum class TimerKind { None, CountDown, CountUp };

// A mode without a case, such as 1 or 18, gets no clock. Mode 6 counts down, mode 5 counts up.
TimerKind TimerKindOf(int mode) {
    switch (mode) {
        case 2: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 14: case 16:
            return TimerKind::CountDown;
        case 3: case 4: case 5: case 13: case 15: case 17: case 19: case 20: case 21:
            return TimerKind::CountUp;
        default:
            return TimerKind::None;
    }
}

// This group and the two below share no mode, so the order in which callers test them does not
// matter.
bool IsRace(int mode) { return mode == 3 || mode == 4 || mode == 19 || mode == 20; }
bool IsCheckpointRace(int mode) { return mode == 5 || mode == 21; }
bool IsDuel(int mode) { return mode >= 6 && mode <= 10; }

}  // namespace

// --- Set-up and small handlers ---------------------------------------------------------------

void EventController::on_create() {
    FaderOff();
    world().store().set_int(StoreKeys::playedFlag, 1);
    ownRunner = get_component<RaceRunner>();
    bodyMotion = get_component<BodyMotionController>();
    // Keeps the rotations the scene gave the props, before `AnimSet` switches their rotators on in
    // mode 13.
    if (rotatingPropA) rotatingPropARotation = rotatingPropA->transform().rotation();
    if (rotatingPropB) rotatingPropBRotation = rotatingPropB->transform().rotation();
    get_component<engine::Animator>()->set_enabled(true);
    if (IsRunnerAvatar()) start_routine(EnableCombinerLater());

    gameMode = CurrentGameState(world()).gameMode;
    // Both are offsets of the mode: mode 5 gives start place 3 and mode index 4.
    startPlaceIndex = gameMode - 2;
    modeIndex = gameMode - 1;
    // Modes 1 and 17 both begin with blank score labels, but 17 also hands its number to the body
    // controller now, ahead of `Startevent`, which does so for every event.
    if (gameMode == 1 || gameMode == 17) {
        for (LabelRef* label : {&playerScoreCaption, &otherScoreCaption, &extraHudText,
                                &playerScoreText, &otherScoreText})
            (*label)->set_text(emptyText);
        if (gameMode == 17) bodyMotion->gameMode = 17;
    } else {
        // In free roam the count-up flag keeps the scene's value: it runs the stopwatch.
        countUpRunning = false;
        countDownRunning = false;
    }

    dataTables = world().find_object_of_type<LevelDataTables>();
    // Copied before `CountdownFrame` begins to run the field down.
    countdownStart = countdown;
    minutesText->set_text(emptyText);
    for (LabelRef* label : {&minutesText, &secondsText, &hundredthsText}) (*label)->set_enabled(true);
    round = 0;
    eventCourse = world().find_object_of_type<EventCourse>();
    characters = eventCourse->characters;
    for (engine::Object* host : world().find_all_with_tag(SceneNames::hostTag)) {
        host->child(2).set_active(true);
        host->get_component<engine::Animator>()->set_enabled(true);
    }
}

engine::Routine EventController::EnableCombinerLater() {
    co_await engine::wait(1.5);
    get_component<CharacterCombiner>()->set_enabled(true);
}

// At most one clock advances per frame. The start countdown goes first, so neither event clock
// moves while it runs, and a pause holds all three.
void EventController::frame_step() {
    if (paused) return;
    if (countdownRunning) CountdownFrame();
    else if (countUpRunning) Opentimer();
    else if (countDownRunning) Downtimer();
}

// Only arms the countdown; `frame_step` carries it on. Clearing the last digit shown lets the 3
// appear and beep again. The remaining time is not refilled here, because `StartFrame` already did
// that when the previous countdown ended.
void EventController::Starttimer() {
    countdownRunning = true;
    countdownDigitShown = 0;
}

// Brings the avatar to rest. The jump and step flags are dropped along with the controller, so
// none is still set when it is enabled again.
void EventController::Setmovement() {
    get_component<engine::Animator>()->set_enabled(false);
    bodyMotion->set_enabled(false);
    bodyMotion->verticalJumpActive = false;
    bodyMotion->stepUpPhase = false;
    bodyMotion->stepDownPhase = false;
}

// The marker is activated but its own renderer is switched off, so the object is awake without
// being drawn itself. Empty slots are skipped; each filled one needs at least four children, as it
// does in `TalkOff`.
void EventController::TalkOn() {
    for (const ObjectRef& c : characters) {
        if (!c) continue;
        engine::Object& marker = c->child(3);
        marker.set_active(true);
        if (auto r = marker.get_component<engine::Renderer>()) r->set_enabled(false);
    }
}

void EventController::TalkOff() {
    for (const ObjectRef& c : characters)
        if (c) c->child(3).set_active(false);
}

// Opens the panel in the same two modes for which `AnimSet` closes it once the event runs.
void EventController::AnimP() {
    if (gameMode == 2 || gameMode == 11) menuPanel->set_active(true);
}

void EventController::LapDone() { lapDone = true; }

void EventController::UnpauseTimeB() { paused = false; }

// --- Shared helpers --------------------------------------------------------------------------

bool EventController::IsBirdAvatar() const { return object().name() == birdAvatarName; }
bool EventController::IsRunnerAvatar() const { return object().name() == runnerAvatarName; }

// Searches by tag on each call instead of using the stored `eventCourse`, so it follows the course
// that is tagged now. One must exist, as the result is dereferenced at once.
EventCourse& EventController::TaggedCourse() const {
    return *world().find_with_tag(SceneNames::eventCourseTag)->get_component<EventCourse>();
}

// The course and its characters are replaced together, so that the two fields stay matched.
void EventController::TakeCourseCharacters(EventCourse& course) {
    eventCourse = engine::Ref<EventCourse>(&course);
    characters = course.characters;
}

void EventController::PlaySound(const engine::AudioClipPtr& clip) {
    soundSourceObject->get_component<engine::AudioSource>()->play_one_shot(clip);
}

// Each part is an index into a table of 100 texts, so the minutes must stay below 100 too.
void EventController::ShowTime(float seconds) {
    const TimeText::Parts parts = TimeText::Split(seconds);
    shownMinutes = parts.minutes;
    shownSeconds = parts.seconds;
    shownHundredths = parts.hundredths;
    minutesText->set_text(twoDigitTexts[shownMinutes]);
    secondsText->set_text(twoDigitTexts[shownSeconds]);
    hundredthsText->set_text(hundredthsTexts[shownHundredths]);
}

// Each of the eight combinations of one- and two-digit parts has its own format. The numbers
// follow the order of `bestTimeFormats`, so neither can be rearranged alone.
std::string EventController::BestTimeText(float seconds) {
    const TimeText::Parts p = TimeText::Split(seconds);
    const bool m = p.minutes < 10, s = p.seconds < 10, h = p.hundredths < 10;
    int format;  // position in the list, from 1
    // With 1 minute, 5 seconds and 30 hundredths, `m` and `s` are true and `h` is false: format 3,
    // which is entry 2 of the list.
    if (m) format = s ? (h ? 2 : 3) : (h ? 7 : 5);
    else format = s ? (h ? 1 : 4) : (h ? 8 : 6);
    return TimeText::FormatTime(bestTimeFormats[format - 1], p);
}

void EventController::ShowBestTime(float seconds) {
    bestRecordCaption->set_text(std::string(bestCaptionText));
    bestRecordText->set_text(BestTimeText(seconds));
}

// Turns on both the label and its object, since either one being off would keep the text hidden.
void EventController::ShowBanner(std::string_view text) {
    bannerText->set_text(std::string(text));
    bannerText->set_enabled(true);
    bannerText->object().set_active(true);
}

// --- Countdown -------------------------------------------------------------------------------

void EventController::CountdownFrame() {
    // The event starts in the first frame that finds the time used up, or at once if an event is
    // already running. No digit is handled in that frame.
    if (!(countdown > 0.0f && !eventRunning)) {
        StartFrame();
        return;
    }
    // Each digit is shown and beeped once, in the first frame that falls into its mark.
    for (int digit = 3; digit >= 1; --digit) {
        const bool inMark = countdown > digit - 0.1f && countdown < digit + 0.1f;
        // Digits can only go down. With 0 none has been shown yet; once the 2 is up, 3 and 2 are
        // refused and only 1 passes. At 2.05 the 2 is due, as its mark runs from 1.9 to 2.1.
        if (inMark && (countdownDigitShown == 0 || digit < countdownDigitShown)) {
            engine::at(countdownDigits, digit)->set_active(true);
            PlaySound(countdownBeep);
            countdownDigitShown = digit;
        }
    }
    // Read again in every countdown frame, so the poses below follow the current mode.
    gameMode = CurrentGameState(world()).gameMode;

    auto character = [this](int i) -> engine::Object& { return *engine::at(characters, i); };
    auto ownAnimator = [this]() -> engine::Animator& { return *get_component<engine::Animator>(); };
    // Puts those who take part into their waiting pose; which slots they fill depends on the mode.
    switch (gameMode) {
        case 3: case 4: case 19: case 20:
            // The animator of slot 0 is searched for through its children, while slots 1 to 3 must
            // carry theirs directly.
            character(0).get_component_in_children<engine::Animator>()->play(AnimNames::idleState);
            for (int i = 1; i <= 3; ++i) character(i).get_component<engine::Animator>()->play(AnimNames::idleState);
            break;
        case 5: case 21:
            character(2).get_component<engine::Animator>()->play(AnimNames::idleState);
            ownAnimator().play(AnimNames::idleState);
            ownAnimator().set_float(AnimNames::avatarFloatA, 0.0f);
            freeRoamObject->set_active(false);
            break;
        case 6: case 7:
            // The rival's slot is the mode minus 3: slot 3 in mode 6, slot 4 in mode 7.
            character(gameMode - 3).get_component<engine::Animator>()->play(AnimNames::idleState);
            ownAnimator().play(AnimNames::idleState);
            break;
        case 8: case 9: case 10: {
            // Indexed by the mode minus 8, so the order has to match modes 8, 9 and 10.
            static constexpr std::string_view readyPoses[] = {
                AnimNames::crouchReadyState, AnimNames::jumpReadyState, AnimNames::situpReadyState};
            // Only round 0 puts the avatar into the ready pose; the rival's animator is set in
            // every round.
            if (round == 0) {
                ownAnimator().set_enabled(true);
                ownAnimator().play(readyPoses[gameMode - 8]);
            }
            // In mode 9 the character in slot 6 gets the value 7.
            character(gameMode - 3).get_component<engine::Animator>()->set_integer(AnimNames::runnerIntB,
                                                                          gameMode - 2);
            break;
        }
        default:
            break;
    }

    countdown -= world().time().delta_time;
    ambienceObject->get_component<ZoneAmbience>()->StopMusicR();
    // Repeated in each countdown frame, so the avatar stays held even if something enables the
    // controller meanwhile. `StartFrame` releases it.
    bodyMotion->set_enabled(false);
}

// Ends the countdown and begins the event within one frame. The order matters: `AnimSet` starts
// runners and rivals only if `eventRunning` is already true, and the avatar's controller and
// animator are enabled last, after `Startevent` has reset the movement.
void EventController::StartFrame() {
    countdownRunning = false;
    // Refilled here for the next countdown, because `Starttimer` does not set it.
    countdown = 5.0f;
    countdownDigitShown = 0;
    timeLimit = static_cast<float>(dataTables->TimeLimit(areaIndex));
    eventRunning = true;
    AnimSet();
    // Later rounds of a checkpoint race carry the elapsed time on, so it adds up over the rounds.
    // Round 0 and all other modes begin at zero.
    if (!(IsCheckpointRace(gameMode) && round >= 1)) {
        elapsedTime = 0.0f;
        // The clock leaves the free-roam stopwatch's time: it shows the event's own from the
        // next frame on, as after a start from the menu.
        minutesText->set_text(emptyText);
    }
    // Entry 0 is the start sign; entries 1 to 3 are the digits.
    engine::at(countdownDigits, 0)->set_active(true);
    PlaySound(startSound);
    UnpauseTime();
    Startevent();
    bodyMotion->set_enabled(true);
    auto animator = get_component<engine::Animator>();
    animator->set_enabled(true);
    animator->set_apply_root_motion(true);
}

// --- Event start -----------------------------------------------------------------------------

void EventController::AnimSet() {
    EventCourse& course = TaggedCourse();
    // If this object has an `EventHost` of its own, the characters must carry theirs directly;
    // otherwise theirs is looked for through their children.
    const bool ownHost = object().has_component<EventHost>();
    // Does nothing for a character without a runner, so callers need not check first.
    auto startRunner = [](engine::Object& o) {
        if (auto runner = o.get_component<RaceRunner>()) {
            runner->set_enabled(true);
            runner->Resetpoints();
        }
    };
    // The avatar's own runner is optional too, since `on_create` may have found none.
    auto startOwnRunner = [this] {
        if (!ownRunner) return;
        ownRunner->set_enabled(true);
        ownRunner->Resetpoints();
    };
    for (std::size_t i = 0; i < course.characters.size(); ++i) {
        if (!course.characters[i]) continue;
        engine::Object& c = *course.characters[i];
        auto animator = c.get_component<engine::Animator>();
        // Cheering is the default; the branches below clear the flag for those who take part.
        if (animator) animator->set_bool(AnimNames::cheerFlag, true);
        // Overwritten on each pass, and the duel branch compares it straight away.
        eventIndex = ownHost ? c.get_component<EventHost>()->eventIndex
                             : c.get_component_in_children<EventHost>()->eventIndex;
        const int m = gameMode;
        if (eventRunning && IsRace(m)) {
            // Slots 0 to 3 race, and characters beyond them keep cheering.
            if (i <= 3) {
                startRunner(c);
                engine::Animator& a = animator ? *animator : *c.get_component_in_children<engine::Animator>();
                a.set_integer(AnimNames::runnerIntA, 1);
                a.set_bool(AnimNames::cheerFlag, false);
            }
            raceRanking->Startrace();
            startOwnRunner();
        } else if (eventRunning && IsCheckpointRace(m)) {
            duelRanking->Startrace();
            // The rival is slot 2, whichever character this pass is on.
            engine::Object& rival = *engine::at(course.characters, 2);
            startRunner(rival);
            engine::Animator& a = *rival.get_component<engine::Animator>();
            a.set_bool(AnimNames::cheerFlag, false);
            a.set_integer(AnimNames::runnerIntA, 1);
            startOwnRunner();
        } else if (eventRunning && IsDuel(m)) {
            // Acts only on the pass whose event index fits, so the exercise is not started again
            // for every other character. In mode 8 that is index 5: slot 5 gets the value 6.
            if (eventIndex == m - 3) {
                engine::Object& rival = *engine::at(course.characters, m - 3);
                engine::Animator& a = *rival.get_component<engine::Animator>();
                a.set_bool(AnimNames::cheerFlag, false);
                a.set_integer(AnimNames::runnerIntA, m - 2);
                rival.get_component<ExerciseRepCounter>()->SitupB();
            }
        } else {
            // Reached in modes that are neither race nor duel, and in every mode while no event is
            // running.
            if (auto runner = c.get_component<RaceRunner>()) runner->set_enabled(false);
            if (ownRunner) ownRunner->set_enabled(false);
        }
        if (eventRunning && (m == 2 || m == 11)) menuPanel->set_active(false);
        if (eventRunning && m == 13) {
            rotatingPropA->get_component<AxisRotator>()->set_enabled(true);
            rotatingPropB->get_component<AxisRotator>()->set_enabled(true);
        }
    }
}

// Resets the display, clocks and movement for the event and loads its record. The mode, area and
// difficulty are read first, because the record's key, the captions and the time limit below
// depend on them.
void EventController::Startevent() {
    GameState& state = CurrentGameState(world());
    gameMode = state.gameMode;
    areaIndex = state.area;
    difficulty = StoreKeys::Difficulty(world().store());
    if (IsBirdAvatar())
        world().find_with_tag(SceneNames::hudTag)->get_component<PlayerStatusHud>()->Setcpos();

    beepStage = 0;
    bodyMotion->speed = 0.0f;
    gameManagerObject->get_component<LeaderBoard>()->LoadLeaderBoardbb();
    UnpauseTime();
    fader->set_active(false);
    // Both are cleared before the switch below picks one, so a stopwatch left over from free roam
    // cannot keep running into an event that has no clock.
    countUpRunning = false;
    countDownRunning = false;
    get_component<engine::Animator>()->set_apply_root_motion(true);
    ambienceObject->get_component<ZoneAmbience>()->SetMusicR();
    eventObject->set_active(true);

    for (LabelRef* label : {&extraHudText, &playerScoreText, &otherScoreText}) (*label)->set_text(emptyText);
    lapCounter = 0;
    lapNumber = 0.0f;
    for (LabelRef* label : {&minutesText, &secondsText, &hundredthsText}) {
        (*label)->object().set_active(true);
        (*label)->set_enabled(true);
    }

    auto manager = gameManagerObject->get_component<GameManager>();
    if (manager->hideBirds == 1) ambientBirds->set_active(false);

    for (engine::Object* host : world().find_all_with_tag(SceneNames::hostTag)) {
        engine::Object& marker = *host->get_component<EventHost>()->hostMarker;
        // The children are set before the marker is hidden, so that child 0 is the one on when the
        // marker next appears.
        marker.child(0).set_active(true);
        marker.child(1).set_active(false);
        marker.set_active(false);
        bodyMotion->speed = 0.0f;
    }

    // The best record: mode 12 keeps it under the stage, as the results board stores it.
    const int areaOrStage = gameMode == 12 ? state.stage : areaIndex;
    const std::string record = world().store().get_string(
        StoreKeys::EventKey(gameMode, areaOrStage, difficulty, StoreKeys::leaderboardTableSuffix),
        emptyText);
    // The record is a comma-separated line: field 0 is a count, used by the duels, and field 2 a
    // time in seconds. A missing or unreadable field leaves its value at 0.
    const auto fields = TimeText::Fields(record, ',');
    int bestCount = 0;
    float bestRecordTime = 0.0f;
    if (!fields.empty()) bestCount = TimeText::ParseInt(fields[0]).value_or(0);
    if (fields.size() > 2 && !fields[2].empty()) bestRecordTime = TimeText::ParseFloat(fields[2]).value_or(0.0f);

    // Modes without a target row keep the earlier `repTarget`.
    if (LevelDataTables::TargetDataRow(gameMode)) repTarget = dataTables->Target(gameMode, targetIndex);
    bestRecordText->set_enabled(true);

    switch (TimerKindOf(gameMode)) {
        case TimerKind::CountDown: countDownRunning = true; break;
        case TimerKind::CountUp: countUpRunning = true; break;
        case TimerKind::None: break;
    }
    // These modes show a best time without score captions. Modes 12 and 14 also set their
    // platforms moving, and 16 resets its pendulums, position first and forces second.
    if (gameMode == 2 || gameMode == 11 || gameMode == 12 || gameMode == 14 || gameMode == 16) {
        ShowBestTime(bestRecordTime);
        if (gameMode == 12 || gameMode == 14) {
            const std::string_view tag =
                gameMode == 12 ? SceneNames::stagePlatformTag : SceneNames::challengePlatformTag;
            for (engine::Object* o : world().find_all_with_tag(tag))
                o->get_component<MovingPlatform>()->set_enabled(true);
        } else if (gameMode == 16) {
            for (engine::Object* o : world().find_all_with_tag(SceneNames::pendulumTag)) {
                auto pendulum = o->get_component<Pendulum>();
                pendulum->ResetPendulumPosition();
                pendulum->ResetPendulumForces();
            }
        }
    } else if (IsDuel(gameMode)) {
        playerScoreCaption->set_text(std::string(ownRepsCaption));
        otherScoreCaption->set_text(std::string(otherRepsCaption));
        bestRecordCaption->set_text(std::string(bestCaptionText));
        // Duels are measured in repetitions, so the record's count is shown here and not its time.
        bestRecordText->set_text(TimeText::Integer(bestCount));
    } else if (IsRace(gameMode) || IsCheckpointRace(gameMode)) {
        playerScoreCaption->set_text(std::string(placeCaption));
        otherScoreCaption->set_text(std::string(lapWord));
        bestTime = bestRecordTime;
        ShowBestTime(bestTime);
        // Only two of the race modes set these up; 4, 5, 20 and 21 go without.
        if (gameMode == 3 || gameMode == 19) TaggedCourse().SetupPuds();
    } else if (gameMode == 13 || gameMode == 15 || gameMode == 17) {
        // These modes keep no score beside the clock, so captions left from an earlier event are
        // blanked.
        for (LabelRef* label : {&playerScoreText, &otherScoreText, &extraHudText,
                                &playerScoreCaption, &otherScoreCaption})
            (*label)->set_text(emptyText);
        bestTime = bestRecordTime;
        ShowBestTime(bestTime);
    }

    // The manager may have no bird. If it has one, it is woken here even when this controller
    // belongs to another avatar, and clearing the kinematic flag lets physics move it again.
    if (engine::Object* bird = manager->birdAvatar.get()) {
        bird->get_component<engine::Animator>()->set_enabled(true);
        bird->get_component<BodyMotionController>()->set_enabled(true);
        bird->get_component<BirdFlight>()->set_enabled(true);
        bird->get_component<engine::RigidBody>()->set_kinematic(false);
    }

    // Read again because `areaIndex` was refreshed above, after `StartFrame` had used its earlier
    // value. The remaining time starts at the full limit.
    timeLeft = timeLimit = static_cast<float>(dataTables->TimeLimit(areaIndex));
    // Handed over before the reset, so the new mode is already in place when `ResetMoves` runs.
    bodyMotion->gameMode = gameMode;
    bodyMotion->ResetMoves();

    if (IsBirdAvatar()) {
        // With rotation frozen, contacts can push the bird but not tip it over. The next line
        // needs the bird to have at least five children.
        get_component<engine::RigidBody>()->set_constraints(engine::Constraints::FreezeRotation);
        object().child(4).get_component<engine::Collider>()->set_enabled(true);
    }
}

const engine::HandlerTable* EventController::handlers() const {
    // Built on the first call and shared by all controllers. Each string is the name its method is
    // registered under, so renaming a method must leave the string alone.
    static const auto table = engine::HandlerTable()
                                  .add("Starttimer", &EventController::Starttimer)
                                  .add("Setmovement", &EventController::Setmovement)
                                  .add("TalkOn", &EventController::TalkOn)
                                  .add("TalkOff", &EventController::TalkOff)
                                  .add("AnimP", &EventController::AnimP)
                                  .add("LapDone", &EventController::LapDone)
                                  .add("UnpauseTime", &EventController::UnpauseTime)
                                  .add("UnpauseTimeB", &EventController::UnpauseTimeB)
                                  .add("Pausedt", &EventController::Pausedt)
                                  .add("Eend", &EventController::Eend)
                                  .add("Waits", &EventController::Waits)
                                  .add("Rsetpos", &EventController::Rsetpos)
                                  .add("Exitevent", &EventController::Exitevent)
                                  .add("Restartevent", &EventController::Restartevent)
                                  .add("NextGame", &EventController::NextGame);
    return &table;
}
