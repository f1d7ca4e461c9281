// The event controller's pause and resume, the end of an event and its small delayed steps.

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/math/rotation.h"
#include "game/player/bird_flight.h"
#include "game/player/body_motion_controller.h"
#include "game/player/character_combiner.h"
#include "game/player/exercise_rep_counter.h"
#include "game/player/ground_zone_tracker.h"
#include "game/results/event_dialog.h"
#include "game/results/event_result_board.h"
#include "game/state/anim_names.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/race_runner.h"
#include "game/state/zone_ambience.h"
#include "game/world/axis_rotator.h"

namespace {

// Freezes an avatar for a pause, frees it again, and closes an event with delayed steps that bring
// up the results board. Pausedt and UnpauseTime undo each other's work on body, animator and view,
// while Eventended stops the timers and characters and starts OpEnd and EndSupporter, which run on
// after it returns. The camera blur's enabled flag also records that the view has been moved back,
// so pause, resume and end test it before they shift the camera. The waiting routines read members
// such as characters and nextMode after their wait, so they work with the values of that later
// moment.
void PlacePanel(engine::Object& panel, const engine::Object& place) {
    panel.transform().set_position_and_rotation(place.transform().position(), place.transform().rotation());
}

/// Turns the bird's rig to the avatar's heading only.
void TurnRigToHeading(engine::Object& rig, const engine::Object& avatar) {
    rig.transform().set_rotation(engine::yaw_only(avatar.transform().rotation(), rig.transform().rotation()));
}

}  // namespace

// --- Pause -----------------------------------------------------------------------------------

void EventController::Pausedt() {
    // With the board up the event is already over, so a pause request does nothing.
    if (resultBoardObject->active_in_hierarchy()) return;
    paused = true;
    pausePanel->set_active(true);
    pauseMenuOpen = true;

    // Time itself keeps running during a pause, so motion, animator and body have to be stopped
    // one by one; UnpauseTime has to bring back whatever is added here.
    bodyMotion->set_enabled(false);
    get_component<engine::Animator>()->set_enabled(false);
    auto body = get_component<engine::RigidBody>();
    body->set_use_gravity(false);
    body->set_constraints(engine::Constraints::FreezeAll);

    // A view already blurred (as after the end of an event) has already been moved.
    if (!cameraBlur->enabled()) cameraObject->transform().translate(engine::Vec3(0, 0, pauseCameraShift));
    // Set after the test above, which reads this same flag; the other order would leave the camera
    // where it was.
    cameraBlur->set_enabled(true);

    if (IsBirdAvatar()) {
        // The rig is moved and turned before the pause panel is placed, because the panel copies
        // the place of the rig's child 1, which moves with the rig.
        birdRig->transform().set_position(
            world().find_with_tag(SceneNames::hudTag)->child(0).transform().position());
        menuPanel->set_active(true);
        boardAnchor = birdRig->child(1).transform().position();
        TurnRigToHeading(*birdRig, object());
        get_component<BirdFlight>()->set_enabled(false);
        PlacePanel(*pausePanel, birdRig->child(1));
        object().child(4).set_active(false);
    } else {
        PlacePanel(*pausePanel, object().child(1));
    }

    // The panel's entries by mode: shown (1), hidden (0) or left as they are (-1).
    struct Entry {
        int index, freeRoam, ringFlight, freeFlight, other;
    };
    // In mode 5, for example, the last column applies: entries 9, 11, 13 and 16 are shown and 8,
    // 12, 14 and 17 hidden. In mode 2 entry 8 is shown, 9 is hidden and 11 keeps the state it had.
    static constexpr Entry entries[] = {
        {8, 0, 1, 1, 0},   {9, 0, 0, 0, 1},  {11, 1, -1, -1, 1}, {12, 0, 1, 1, 0},
        {13, 1, 0, 0, 1},  {14, 0, 1, 1, 0}, {16, 1, 0, 0, 1},   {17, 0, 1, 1, 0},
    };
    const int mode = CurrentGameState(world()).gameMode;
    engine::Object& list = pausePanel->child(0).child(0);
    for (const Entry& e : entries) {
        const int show = mode == 1 ? e.freeRoam
                         : (mode == 2 || mode == 11) ? e.ringFlight
                         : mode == 17 ? e.freeFlight
                                      : e.other;
        if (show >= 0) list.child(e.index).set_active(show == 1);
    }
    // UnpauseTime frees the avatar only when the intro is hidden, so in mode 17 hiding it here
    // also lets the resume go through.
    if (mode == 17) eventIntro->set_active(false);

    for (const ObjectRef& c : characters)
        if (c) c->get_component<engine::Animator>()->set_enabled(false);
}

void EventController::UnpauseTime() {
    // With the default shifts, the 0.4 here cancels the -0.4 of the pause and the camera is back
    // where it was. Without blur there was no shift to take back.
    if (cameraBlur->enabled()) cameraObject->transform().translate(engine::Vec3(0, 0, resumeCameraShift));
    cameraBlur->set_enabled(false);

    // An intro still on screen means the event has not begun, so the avatar stays frozen and just
    // the view, the flags and the panel below are restored.
    if (!eventIntro->active_in_hierarchy()) {
        bodyMotion->set_enabled(true);
        get_component<engine::Animator>()->set_enabled(true);
        auto body = get_component<engine::RigidBody>();
        body->set_use_gravity(true);
        // Position is free again, but rotation stays locked so that physics cannot tip the avatar
        // over.
        body->set_constraints(engine::Constraints::FreezeRotation);

        TakeCourseCharacters(TaggedCourse());
        if (IsRunnerAvatar()) get_component<CharacterCombiner>()->SECL();
        for (const ObjectRef& c : characters) {
            if (!c) continue;
            // Some characters carry their animator on a child object; those get it switched on
            // again without the combiner call.
            if (auto a = c->get_component<engine::Animator>()) {
                a->set_enabled(true);
                c->get_component<CharacterCombiner>()->SECL();
            } else {
                c->get_component_in_children<engine::Animator>()->set_enabled(true);
            }
        }
    }
    // The bird has more to undo: its flight component, its child 4 and the menu panel that the
    // pause opened. It also stays frozen while the results board is up, so its flight cannot start
    // again behind the board.
    if (IsBirdAvatar() && !resultBoardObject->active_in_hierarchy() && !eventIntro->active_in_hierarchy()) {
        bodyMotion->set_enabled(true);
        get_component<engine::Animator>()->set_enabled(true);
        auto body = get_component<engine::RigidBody>();
        body->set_use_gravity(true);
        get_component<BirdFlight>()->set_enabled(true);
        object().child(4).set_active(true);
        menuPanel->set_active(false);
        body->set_constraints(engine::Constraints::FreezeRotation);
    }
    // Reached on each resume, also when the intro kept the avatar frozen, so the timer steps are
    // no longer held back by the pause.
    pauseMenuOpen = false;
    paused = false;
    pausePanel->set_active(false);
}

// --- End -------------------------------------------------------------------------------------

void EventController::StopAvatarMotion() {
    bodyMotion->verticalJumpActive = false;
    bodyMotion->stepUpPhase = false;
    bodyMotion->stepDownPhase = false;
    bodyMotion->cadence = 0.0f;
    bodyMotion->cadenceCount = 0;
    // The flags and floats below are set on the runner avatar's animator; for the bird, clearing
    // the body motion is enough.
    if (!IsRunnerAvatar()) return;
    engine::Animator& own = *get_component<engine::Animator>();
    for (std::string_view flag : {AnimNames::avatarFlagA, AnimNames::avatarFlagB, AnimNames::avatarFlagC,
                                  AnimNames::avatarFlagD})
        own.set_bool(flag, false);
    own.set_float(AnimNames::avatarFloatA, 0.0f);
    own.set_float(AnimNames::avatarFloatB, 0.0f);
    own.play(AnimNames::idleState);
}

// The board is told the verdict first, while still hidden; then timers, props, avatar and
// characters are stopped in this one call. What the player sees as the ending comes later from the
// two routines started near the bottom.
void EventController::Eventended(bool finished) {
    // The board judges this end once, when it is shown 0.9 s from now.
    resultBoardObject->get_component<EventResultBoard>()->EventEnded(finished);
    countDownRunning = false;
    countUpRunning = false;
    eventRunning = false;

    // Moved back once: a view already blurred has already been moved.
    if (!cameraBlur->enabled()) cameraObject->transform().translate(engine::Vec3(0, 0, pauseCameraShift));
    cameraBlur->set_enabled(true);

    auto ambience = ambienceObject->get_component<ZoneAmbience>();
    ambience->SetMusicVolD();

    StopAvatarMotion();
    auto own = get_component<engine::Animator>();
    // Both props are optional, and an empty reference is skipped.
    if (rotatingPropA) rotatingPropA->get_component<AxisRotator>()->set_enabled(false);
    if (rotatingPropB) rotatingPropB->get_component<AxisRotator>()->set_enabled(false);

    // Without root motion the idle clip cannot carry the avatar away while the board is shown.
    // Exitevlv turns it on again for free roam.
    own->set_apply_root_motion(false);
    ambience->StopMusicR();
    if (ownRunner) ownRunner->set_enabled(false);

    // The mode is taken from the body motion. Modes 2 and 11, 5 and 21, and 12, 14 and 16 each
    // have their own reset on the course; a mode outside these groups needs none here.
    const int mode = bodyMotion->gameMode;
    if (mode == 2 || mode == 11) {
        TaggedCourse().Resetppoints();
        object().child(4).get_component<engine::Collider>()->set_enabled(false);
    } else if (mode == 5 || mode == 21) {
        TaggedCourse().Resetppointsb();
    } else if (mode == 12 || mode == 14 || mode == 16) {
        TaggedCourse().Resetppointsc();
    }

    for (const ObjectRef& c : characters) {
        if (!c) continue;
        engine::Animator& a = *c->get_component<engine::Animator>();
        // A pause switches these animators off, so they are switched on before the idle state is
        // played at the end of the loop.
        a.set_enabled(true);
        a.set_float(AnimNames::runnerFloat, 0.0f);
        a.set_bool(AnimNames::runnerFlag, false);
        a.set_integer(AnimNames::runnerIntA, 0);
        a.set_integer(AnimNames::runnerIntB, 0);
        // A character without a RaceRunner is accepted and just set to idle.
        if (auto runner = c->get_component<RaceRunner>()) runner->set_enabled(false);
        a.play(AnimNames::idleState);
    }

    // Both routines count from this moment: the board opens after 0.9 s, and the characters stop
    // cheering after 3 s.
    start_routine(EndSupporter());
    start_routine(OpEnd());

    // The time labels are switched off but keep their text; ClearEventLines empties a different
    // set of labels and leaves their enabled state alone.
    for (LabelRef* label : {&minutesText, &secondsText, &hundredthsText}) (*label)->set_enabled(false);
    ClearEventLines();
    bestRecordText->set_enabled(false);
    menuPanel->set_active(true);

    bodyMotion->set_enabled(false);
    // Gravity is not changed here, so an avatar caught in mid-jump still comes down.
    get_component<engine::RigidBody>()->set_constraints(heldUpright);
}

// The three time labels are not in this list, so a caller that wants them blank or hidden has to
// see to them itself.
void EventController::ClearEventLines() {
    for (LabelRef* label : {&playerScoreText, &otherScoreText, &playerScoreCaption, &otherScoreCaption,
                            &extraHudText, &bestRecordCaption, &bestRecordText})
        (*label)->set_text(emptyText);
}

engine::Routine EventController::OpEnd() {
    co_await engine::wait(0.9);
    engine::Object& board = *resultBoardObject;
    board.set_active(true);
    if (IsBirdAvatar()) {
        birdRig->transform().set_position(
            world().find_with_tag(SceneNames::hudTag)->child(0).transform().position());
        // Read before the rig turns: the board gets this position together with the rotation that
        // child 1 has after the turn, so the order of these lines decides where it stands.
        boardAnchor = birdRig->child(1).transform().position();
        TurnRigToHeading(*birdRig, object());
        board.transform().set_position_and_rotation(boardAnchor, birdRig->child(1).transform().rotation());
    } else {
        PlacePanel(board, object().child(1));
    }
    // Enabled last, when the board is active and in its place.
    board.get_component<EventResultBoard>()->set_enabled(true);
}

engine::Routine EventController::EndSupporter() {
    co_await engine::wait(3.0);
    for (const ObjectRef& c : characters)
        if (c) c->get_component<engine::Animator>()->set_bool(AnimNames::cheerFlag, false);
}

engine::Routine EventController::Eend() {
    co_await engine::wait(1.0);
    engine::Object& board = *resultBoardObject;
    board.set_active(true);
    // For the bird the marker belongs to the flight's follow rig, which is used where it stands;
    // unlike OpEnd, nothing is moved or turned first.
    const engine::Object& marker =
        IsBirdAvatar() ? get_component<BirdFlight>()->followRig->child(1) : object().child(1);
    PlacePanel(board, marker);
    timeLeft = timeLimit;
}

// The check keeps the routine from being started on an inactive object. Where it passes, the fader
// goes off 3 s later, and a second pending Waitend merely switches off a fader that is already
// off.
void EventController::FaderOff() {
    if (object().active_in_hierarchy()) start_routine(Waitend());
}

engine::Routine EventController::Waitend() {
    co_await engine::wait(3.0);
    fader->set_active(false);
}

void EventController::HideResultBoard() {
    engine::Object& board = *resultBoardObject;
    board.set_active(false);
    // These children have their own active flags, which outlast hiding the board. Left on, they
    // would appear together with the board the next time it opens.
    for (int i : {10, 11, 12}) board.child(i).set_active(false);
}

engine::Routine EventController::Waits() {
    co_await engine::wait(1.0);
    HideResultBoard();
    elapsedTime = 0.0f;
    timeLeft = timeLimit;
    countdown = countdownStart;
    lapCounter = 0;
    // Disabled counters are included, so a character that is switched off at this moment does not
    // keep its old repetitions.
    for (ExerciseRepCounter* counter : world().find_objects_of_type<ExerciseRepCounter>(engine::Find::IncludeDisabled))
        counter->repCount = 0;
    bodyMotion->repCount = 0;
    get_component<engine::Animator>()->set_enabled(true);
    eventRunning = false;
    // The place lists begin with mode 2: nextMode 5 gives index 3, which puts character 0 at
    // characterMarkers1[3] and character 1 at characterMarkers2[3].
    startPlaceIndex = nextMode - 2;
    for (const ObjectRef& c : characters) {
        if (!c) continue;
        engine::Animator& a = *c->get_component<engine::Animator>();
        a.set_enabled(true);
        a.set_integer(AnimNames::runnerIntA, 0);
    }
    // Each character to its place for the mode. Before a next event has been set up the start
    // place lies outside the lists, and nobody is placed.
    EventCourse& course = *world().find_object_of_type<EventCourse>();
    const std::vector<ObjectRef>* markerLists[] = {
        &course.characterMarkers1, &course.characterMarkers2, &course.characterMarkers3,
        &course.characterMarkers4, &course.characterMarkers5, &course.characterMarkers6,
        &course.characterMarkers7, &course.characterMarkers8, &course.characterMarkers9};
    for (std::size_t k = 0; k < std::size(markerLists) && k < characters.size(); ++k) {
        const std::vector<ObjectRef>& places = *markerLists[k];
        // The index is checked against each list separately, since the lists may differ in length.
        // A nextMode of 1 gives -1 and moves nobody.
        if (!characters[k] || startPlaceIndex < 0 || startPlaceIndex >= static_cast<int>(places.size())) continue;
        characters[k]->transform().set_position(places[startPlaceIndex]->transform().position());
    }
}

engine::Routine EventController::Resw() {
    co_await engine::wait(3.0);
    eventIntro->set_active(true);
    const int mode = CurrentGameState(world()).gameMode;
    // Intro markers also begin with mode 2, which uses entry 0. Free roam would give index -1, so
    // there the intro stays where it is.
    if (mode != 1) PlacePanel(*eventIntro, *engine::at(TaggedCourse().introMarkers, mode - 2));
}

engine::Routine EventController::Rsetpos() {
    co_await engine::wait(0.03);
    // The list is taken from the course again after the short wait, so the probes belong to its
    // present characters.
    TakeCourseCharacters(*world().find_object_of_type<EventCourse>());
    for (const ObjectRef& c : characters)
        if (c) c->get_component<GroundZoneTracker>()->DoshNow();
}

engine::Routine EventController::EndGame() {
    co_await engine::wait(1.0);
    dialogPanel->set_active(true);
    auto dialog = dialogPanel->get_component<EventDialog>();
    // Set before the call, so that the dialog's EndGame finds the request in place.
    dialog->endCommentRequested = true;
    dialog->EndGame();
}
