// The ways out of an event: the exit to free roam, the restart and the next event.

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/store/store.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/menus/advert_scheduler.h"
#include "game/menus/game_manager.h"
#include "game/player/bird_flight.h"
#include "game/player/body_motion_controller.h"
#include "game/player/character_combiner.h"
#include "game/player/exercise_rep_counter.h"
#include "game/player/ground_zone_tracker.h"
#include "game/player/player_status_hud.h"
#include "game/results/event_host.h"
#include "game/results/leader_board.h"
#include "game/results/time_bonus_gate.h"
#include "game/state/anim_names.h"
#include "game/state/coin_field.h"
#include "game/state/duel_ranking.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/proximity_activator.h"
#include "game/state/race_ranking.h"
#include "game/state/race_runner.h"
#include "game/state/rising_platform.h"
#include "game/state/store_keys.h"
#include "game/state/zone_ambience.h"

namespace {

// Leads the avatar out of an event in three ways: back to free roam, into the same event laid out
// afresh, or on to the next one. Exitevent, Restartevent and NextGame restart the fader at once
// and leave the resetting to a routine that begins after a wait of 0.8 or 1 second. The routines
// share the small steps for view, board, labels and characters, but differ in what they leave
// behind. Exit sets the mode to 1 and lets the count-up run as a stopwatch, while the other two
// leave the timers stopped. Several steps read the old mode before it is overwritten, so their
// order matters.
void ResetCharacterAnimator(engine::Animator& a) {
    // The animator may still be off from a pause. No state is played here; the callers choose
    // between playing idle and firing a trigger.
    a.set_enabled(true);
    a.set_float(AnimNames::runnerFloat, 0.0f);
    a.set_bool(AnimNames::runnerFlag, false);
    a.set_integer(AnimNames::runnerIntA, 0);
    a.set_integer(AnimNames::runnerIntB, 0);
    a.set_bool(AnimNames::cheerFlag, false);
}

// A character without a RaceRunner passes through untouched. The runner is left disabled, so
// whoever starts a race has to enable it.
void ResetAndStopRunner(engine::Object& o) {
    if (auto runner = o.get_component<RaceRunner>()) {
        runner->Resetpoints();
        runner->set_enabled(false);
    }
}

void ResetRisingPlatforms(engine::World& world) {
    // An object with this tag must carry a RisingPlatform, as the component is used without a
    // check.
    for (engine::Object* o : world.find_all_with_tag(SceneNames::risingPlatformTag))
        o->get_component<RisingPlatform>()->ResetPyr();
}

}  // namespace

// --- Shared steps ----------------------------------------------------------------------------

void EventController::RestartFader() {
    // Switching off first makes sure the fader is activated afresh even if it is still up from an
    // earlier fade.
    fader->set_active(false);
    fader->set_active(true);
    // Played after the activation, since the animator sits on a child of the fader.
    fader->child(0).get_component<engine::Animator>()->play(faderState);
}

void EventController::CameraForwardIfBlurred() {
    // Only a blurred view was moved back, so only a blurred view comes forward again.
    if (cameraBlur->enabled()) cameraObject->transform().translate(engine::Vec3(0, 0, resumeCameraShift));
    // Cleared after the test above has read it; a second call then finds no blur and does not move
    // the camera twice.
    cameraBlur->set_enabled(false);
}

void EventController::BankSteps() {
    engine::Store& store = world().store();
    // The difficulty comes from the store, and the total is kept under a key of its own for each
    // difficulty.
    const int d = StoreKeys::Difficulty(store);
    const std::string key = StoreKeys::DifficultyKey(StoreKeys::stepsTotal, d);
    // With 1200 stored and 85 counted, 1285 is written. The counter is then set to zero, so
    // another call straight after adds nothing.
    store.set_int(key, store.get_int(key, 0) + bodyMotion->stepCount);
    bodyMotion->stepCount = 0;
    store.flush();
}

void EventController::ShowStageAfterStages() {
    GameManager& manager = *gameManagerObject->get_component<GameManager>();
    for (const ObjectRef& stageObject : manager.stageObjects)
        if (stageObject) stageObject->set_active(false);
    // The number of open stages serves as an index, which relies on stages being opened in order
    // from the first: three open stages give index 2.
    int opened = 0;
    for (std::size_t s = 0; s < manager.stageObjects.size(); ++s)
        if (world().store().get_int(
                StoreKeys::EventKey(12, static_cast<int>(s), difficulty, StoreKeys::areaUnlockedSuffix), 0) == 1)
            ++opened;
    // Without stages there is nothing to index, and the stage in the game state stays as it is.
    if (manager.stageObjects.empty()) return;
    // With no stage open yet, the first stage.
    const int stage = std::max(opened - 1, 0);
    engine::at(manager.stageObjects, stage)->set_active(true);
    CurrentGameState(world()).stage = stage;
}

// --- Exit ------------------------------------------------------------------------------------

void EventController::Exitevent() {
    // Left from the pause: the panel goes with the event.
    if (paused) pausePanel->set_active(false);
    // What the player sees goes at once, but the timers, the mode and the paused flag keep their
    // values until Exitevlv runs 0.8 s later.
    eventIntro->set_active(false);
    HideResultBoard();
    exitObject->set_active(true);
    RestartFader();
    start_routine(Exitevlv());
}

engine::Routine EventController::Exitevlv() {
    // This is the routine's one wait. Everything after it runs in a single go, so no timer step
    // falls between the resets.
    co_await engine::wait(0.8);
    engine::World& w = world();
    gameManagerObject->get_component<AdvertScheduler>()->Desad();
    // Hidden a second time because OpEnd may have opened the board during the wait: with the end
    // at 0 s and the exit at 0.5 s, the board opens at 0.9 s and this line runs at 1.3 s.
    HideResultBoard();

    eventRunning = false;
    countdownRunning = false;
    countDownRunning = false;
    elapsedTime = 0.0f;
    timeLeft = timeLimit;
    countdown = countdownStart;
    lapNumber = 0.0f;
    for (const LabelRef& line : lapTimeTexts)
        if (line) line->set_text(emptyText);
    lapCounter = 0;
    round = 0;
    endRequested = false;
    endRequestFinished = false;
    // Free roam uses the count-up as its stopwatch, which starts from the zero set above. Restart
    // and next event clear this flag instead.
    countUpRunning = true;

    CameraForwardIfBlurred();

    TakeCourseCharacters(TaggedCourse());
    for (const ObjectRef& c : characters) {
        // Inactive characters are skipped here, while the restart resets them as well.
        if (!c || !c->active_in_hierarchy()) continue;
        c->child(2).set_active(true);
        engine::Animator& a = *c->get_component<engine::Animator>();
        ResetCharacterAnimator(a);
        ResetAndStopRunner(*c);
        a.play(AnimNames::idleState);
        c->get_component<ExerciseRepCounter>()->repCount = 0;
        engine::Object& marker = *c->get_component<EventHost>()->hostMarker;
        // The children are set before the marker itself is hidden, so it shows child 0 and not
        // child 1 when it is next switched on.
        marker.child(0).set_active(true);
        marker.child(1).set_active(false);
        marker.set_active(false);
    }
    start_routine(Waitend());

    GameState& state = CurrentGameState(w);
    // Has to be read before the next line writes 1. The host's comment and the stage display below
    // depend on the mode of the event just left.
    lastEventMode = state.gameMode;
    state.gameMode = 1;
    state.previousGameMode = 1;
    areaIndex = state.area;
    bodyMotion->repCount = 0;
    auto own = get_component<engine::Animator>();
    // Eventended switched this off; free roam needs it on again.
    own->set_apply_root_motion(true);
    // The pause stopped the animator; nothing else starts it again for free roam.
    if (pauseMenuOpen) own->set_enabled(true);
    bodyMotion->set_enabled(true);

    raceRanking->Stoprace();
    duelRanking->Stoprace();
    // The missing flight component marks the runner avatar, which has its own RaceRunner, so
    // ownRunner is used without a check.
    if (!object().has_component<BirdFlight>()) {
        own->set_bool(AnimNames::avatarFlagB, false);
        own->play(AnimNames::idleState);
        ownRunner->set_enabled(false);
    }
    w.find_object_of_type<ZoneAmbience>()->SetMusicO();

    // The game state already says 1, but the body motion still holds the event's mode until it is
    // set further down. Moving that assignment above this point would skip the course resets.
    const int eventMode = bodyMotion->gameMode;
    if (eventMode == 2 || eventMode == 11) TaggedCourse().Resetpoint();
    else if (eventMode == 5 || eventMode == 21) TaggedCourse().Resetchecks();
    else if (eventMode == 15) ResetRisingPlatforms(w);
    // The props go back to their recorded rotations, so the next run starts from the same
    // position.
    if (rotatingPropA) rotatingPropA->transform().set_rotation(rotatingPropARotation);
    if (rotatingPropB) rotatingPropB->transform().set_rotation(rotatingPropBRotation);

    auto body = get_component<engine::RigidBody>();
    body->set_use_gravity(true);
    bodyMotion->gameMode = 1;
    bodyMotion->speed = 0.0f;
    GameManager& manager = *gameManagerObject->get_component<GameManager>();
    manager.GMAstart();

    ClearEventLines();
    minutesText->set_text(emptyText);
    // Switched on again because Eventended disabled them and the stopwatch needs them.
    for (LabelRef* label : {&minutesText, &secondsText, &hundredthsText}) (*label)->set_enabled(true);
    menuPanel->set_active(true);

    // The host comments on the event just left (the runner side keeps the ring flight as mode 2).
    if (lastEventMode == 2 || lastEventMode == 11)
        w.find(runnerAvatarName)->get_component<EventController>()->lastEventMode = 2;
    if (lastEventMode >= 2 && lastEventMode <= 21) {
        // The dialog routine is started on the runner avatar's controller even when the bird is
        // leaving, so it does not depend on the bird's object.
        EventController& runnerSide = *w.find(runnerAvatarName)->get_component<EventController>();
        runnerSide.start_routine(runnerSide.EndGame());
        if (pauseMenuOpen)
            for (const ObjectRef& c : characters)
                if (c) c->get_component<CharacterCombiner>()->SECL();
        if (lastEventMode == 12) ShowStageAfterStages();
    } else {
        // Reached when the mode left was outside 2 to 21, as when a pause in free roam is left:
        // there is no event to comment on, just animators and characters to bring back.
        own->set_enabled(true);
        for (const ObjectRef& c : characters) {
            if (!c) continue;
            c->child(2).set_active(true);
            if (pauseMenuOpen) c->get_component<CharacterCombiner>()->SECL();
        }
    }

    gameManagerObject->get_component<LeaderBoard>()->Endhighscore();
    if (is_active_and_enabled()) FaderOff();
    bodyMotion->speed = 0.0f;
    // Replaces the tighter constraints of a pause or an event's end, so the avatar can move again
    // without tipping over.
    body->set_constraints(engine::Constraints::FreezeRotation);
    paused = false;
    eventObject->set_active(false);
    manager.LevelLocks();
    bodyMotion->ResetMoves();

    // Must come after the general steps above, because it reverses two of them for the bird: the
    // body is frozen completely and its body motion is switched off again.
    if (IsBirdAvatar()) {
        w.find_with_tag(SceneNames::hudTag)->get_component<PlayerStatusHud>()->Resetcpos();
        body->set_constraints(engine::Constraints::FreezeAll);
        get_component<BirdFlight>()->Setbird();
        bodyMotion->set_enabled(false);
        // A free flight marked the runner's body motion as flying at the world's start: back in
        // free roam the runner runs again.
        w.find(runnerAvatarName)->get_component<BodyMotionController>()->gameMode = 1;
    }
    if (manager.hideBirds == 1) {
        // The present value is the fallback when nothing is stored. An option of 0 shows the
        // birds, and another value hides them.
        birdsOption = w.store().get_int(StoreKeys::birdsSetting, birdsOption);
        ambientBirds->set_active(birdsOption == 0);
    }

    CoinField& coins = *gameManagerObject->get_component<CoinField>();
    coins.Setupcoins();
    // The activator sits on child 1 of a collectible but on child 3 of a butterfly.
    for (const ObjectRef& holder : coins.collectibleObjects)
        holder->child(1).get_component<ProximityActivator>()->Btoff();
    for (const ObjectRef& holder : coins.butterflyObjects)
        holder->child(3).get_component<ProximityActivator>()->Btoff();

    freeRoamObject->set_active(true);
    BankSteps();
    for (const ObjectRef& c : characters) {
        if (!c) continue;
        auto probe = c->get_component<GroundZoneTracker>();
        // Set before DoshNow, so that the probe has the request when it runs.
        probe->retintPending = true;
        probe->DoshNow();
    }
}

// --- Restart ---------------------------------------------------------------------------------

void EventController::Restartevent() {
    RestartFader();
    start_routine(Restartlv());
}

engine::Routine EventController::Restartlv() {
    co_await engine::wait(1.0);
    engine::World& w = world();
    HideResultBoard();
    CameraForwardIfBlurred();

    // Laid out but not started: no timer runs, also when the run was left from the pause panel
    // with its timer or its countdown still set.
    eventRunning = false;
    countdownRunning = false;
    countDownRunning = false;
    countUpRunning = false;
    paused = false;
    elapsedTime = 0.0f;
    timeLeft = timeLimit;
    countdown = countdownStart;
    lapNumber = 0.0f;
    lapCounter = 0;
    round = 0;
    for (const LabelRef& line : lapTimeTexts)
        if (line) line->set_text(emptyText);
    endRequested = false;
    endRequestFinished = false;
    eventObject->set_active(false);

    // With gameMode 5 the start place is 3 and the mode index 4: start places begin with mode 2,
    // mode indices with mode 1.
    startPlaceIndex = gameMode - 2;
    modeIndex = gameMode - 1;
    targetIndex = CurrentGameState(w).area;

    TakeCourseCharacters(*w.find_object_of_type<EventCourse>());
    for (const ObjectRef& c : characters) {
        if (!c) continue;
        c->child(2).set_active(true);
        engine::Animator& a = *c->get_component<engine::Animator>();
        ResetCharacterAnimator(a);
        // Done for each character present, also without a pause before, whereas the exit makes
        // this call just when the pause panel was open.
        c->get_component<CharacterCombiner>()->SECL();
        ResetAndStopRunner(*c);
        a.play(AnimNames::idleState);
        c->get_component<ExerciseRepCounter>()->repCount = 0;
    }
    if (rotatingPropA) rotatingPropA->transform().set_rotation(rotatingPropARotation);
    if (rotatingPropB) rotatingPropB->transform().set_rotation(rotatingPropBRotation);

    // Disabled gates are searched too, so that one switched off during the run is there again for
    // the new one.
    for (TimeBonusGate* gate : w.find_objects_of_type<TimeBonusGate>(engine::Find::IncludeDisabled)) {
        engine::Object& g = gate->object();
        g.get_component<engine::Renderer>()->set_enabled(true);
        g.get_component<engine::Collider>()->set_enabled(true);
        // The particle systems are optional at both levels. A gate without children just gets its
        // renderer and collider back.
        if (g.child_count() > 0) {
            engine::Object& first = g.child(0);
            if (auto p = first.get_component<engine::ParticleSystem>()) p->play(false);
            if (first.child_count() > 0)
                if (auto p = first.child(0).get_component<engine::ParticleSystem>()) p->play(false);
        }
    }

    bodyMotion->repCount = 0;
    bodyMotion->speed = 0.0f;
    auto own = get_component<engine::Animator>();
    // The pause may have stopped the avatar's animator, and the idle state played at the end of
    // this routine needs it running.
    own->set_enabled(true);

    raceRanking->Stoprace();
    duelRanking->Stoprace();
    gameManagerObject->get_component<GameManager>()->GMAstart();
    ambienceObject->get_component<ZoneAmbience>()->StopMusicR();

    // The restart does not set the body motion's mode, so this picks the reset that belongs to the
    // event being repeated.
    const int mode = bodyMotion->gameMode;
    if (mode == 2 || mode == 11) TaggedCourse().Resetpoint();
    else if (mode == 5 || mode == 21) TaggedCourse().Resetchecks();
    else if (mode == 15) ResetRisingPlatforms(w);
    else if (mode == 14) object().set_parent(nullptr, true);  // off any platform it rides

    auto body = get_component<engine::RigidBody>();
    // The bird is held in the air until the start. The runner avatar keeps its vertical axis free
    // and, with gravity on, settles on the ground.
    body->set_constraints(IsBirdAvatar() ? engine::Constraints::FreezeAll
                                       : heldUpright);
    if (ownRunner) ownRunner->Resetpoints();
    body->set_use_gravity(true);
    bodyMotion->ResetMoves();

    ClearEventLines();
    // Emptied as well as disabled, so that no time from the last run shows when the labels come on
    // again.
    for (LabelRef* label : {&minutesText, &secondsText, &hundredthsText}) {
        (*label)->set_text(emptyText);
        (*label)->set_enabled(false);
    }
    if (IsBirdAvatar()) w.find_with_tag(SceneNames::hudTag)->get_component<PlayerStatusHud>()->Resetcpos();
    // Resw and the fader's Waitend both wait 3 s from here, so the intro appears about when the
    // fader goes, some 4 s after Restartevent.
    start_routine(Resw());
    FaderOff();
    BankSteps();
    own->set_float(AnimNames::avatarFloatA, 0.0f);
    own->play(AnimNames::idleState);
}

// --- Next event ------------------------------------------------------------------------------

void EventController::NextGame() {
    RestartFader();
    start_routine(Nextlv());
}

engine::Routine EventController::Nextlv() {
    co_await engine::wait(1.0);
    engine::World& w = world();
    // As after a restart no timer runs until the intro's control starts the countdown.
    eventRunning = false;
    countdownRunning = false;
    countDownRunning = false;
    countUpRunning = false;
    elapsedTime = 0.0f;
    timeLeft = timeLimit;
    countdown = countdownStart;
    lapCounter = 0;
    paused = false;
    CameraForwardIfBlurred();

    auto own = get_component<engine::Animator>();
    // The pause panel may have left it off.
    own->set_enabled(true);
    bodyMotion->repCount = 0;
    bodyMotion->set_enabled(true);

    auto ambience = w.find_object_of_type<ZoneAmbience>();
    ambience->SetZoneb();
    // The bird avatar has no runner of its own.
    if (ownRunner) ownRunner->Resetpoints();

    GameState& state = CurrentGameState(w);
    // Read before Updatevalues, whereas nextMode is read after it: areaIndex keeps the area as it
    // was, and nextMode takes the updated mode that Waits later turns into start places.
    areaIndex = state.area;
    state.Updatevalues();
    nextMode = state.gameMode;

    HideResultBoard();
    gameManagerObject->get_component<GameManager>()->GMAstart();
    bodyMotion->speed = 0.0f;
    // The probe is optional on the avatar, so a missing one is simply passed over.
    if (auto probe = get_component<GroundZoneTracker>()) probe->SetlvlGround();
    eventObject->set_active(false);

    for (const ObjectRef& c : characters) {
        if (!c) continue;
        engine::Animator& a = *c->get_component<engine::Animator>();
        ResetCharacterAnimator(a);
        // Here the characters are set off by a trigger and recombined, where exit and restart play
        // the idle state directly.
        a.set_trigger(AnimNames::runnerTrigger);
        c->get_component<CharacterCombiner>()->Recombine();
        ResetAndStopRunner(*c);
        c->get_component<ExerciseRepCounter>()->repCount = 0;
    }
    ambience->StopMusicR();

    const int mode = bodyMotion->gameMode;
    auto body = get_component<engine::RigidBody>();
    // Outside free roam the avatar is held completely still, so the gravity switched on below
    // cannot move it before the event starts.
    body->set_constraints(mode == 1 ? engine::Constraints::FreezeRotation : engine::Constraints::FreezeAll);
    if (mode == 2 || mode == 11) TaggedCourse().Resetpoint();
    else if (mode == 5 || mode == 21) TaggedCourse().Resetchecks();
    body->set_use_gravity(true);

    if (IsBirdAvatar()) w.find_with_tag(SceneNames::hudTag)->get_component<PlayerStatusHud>()->Resetcpos();
    ClearEventLines();
    // The label objects themselves are switched off here, not just the text components as in the
    // restart. In free roam they stay, since the stopwatch writes to them.
    if (nextMode != 1)
        for (LabelRef* label : {&minutesText, &secondsText, &hundredthsText})
            (*label)->object().set_active(false);

    raceRanking->Stoprace();
    duelRanking->Stoprace();
    bodyMotion->ResetMoves();
}
