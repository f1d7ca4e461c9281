/*
 * Arranges the scene for a game mode: one layout child is switched on, and the avatar and
 * characters are moved to the mode's markers. GetPos drives this and asks PlacementOf where things
 * go. The placed flag then blocks a new placement and Setmodes until Posreset clears it three
 * seconds later, while Resw waits equally long before showing the event's intro.
 * freeRoamSpawnIndex carries the last event over to the next free-roam spawn.
 */
#include "game/state/event_course.h"

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/store/store.h"
#include "game/player/character_combiner.h"
#include "game/results/event_host.h"
#include "game/results/mode_object_group.h"
#include "game/state/event_controller.h"
#include "game/state/game_state.h"

namespace {

enum class Who { Nobody, Runner, Bird };

// Where a placement puts the avatar, and where the characters go.
struct Placement {
    Who avatar = Who::Nobody;
    /// Index into startMarkers; -1 is the free-roam spawn marker.
    int startMarker = -1;
    bool withRotation = false;
    bool turnViewRig = false;
    /// Index into the characters' marker lists; -1 leaves them where they are.
    int characterPlace = -1;
    /// The mode becomes the next free-roam spawn place.
    bool keepsSpawnPlace = false;
};

// Marker indices mostly follow the mode number: mode 6 gives start marker 4 and character place 4,
// mode 12 gives start marker 11 and leaves the characters alone, and mode 21 gives 19 and 20.
Placement PlacementOf(int mode) {
    if (mode == 1) return {Who::Runner, -1, false, true, 0, false};
    if (mode == 2 || mode == 11) return {Who::Bird, 9, true, true, mode - 2, true};
    if (mode >= 3 && mode <= 10) return {Who::Runner, mode - 2, true, true, mode - 2, true};
    if (mode >= 12 && mode <= 16) return {Who::Runner, mode - 1, true, true, -1, true};
    if (mode == 17) return {Who::Bird, 18, false, false, -1, true};
    if (mode >= 19 && mode <= 21) return {Who::Runner, mode - 2, true, true, mode - 1, true};
    return {};  // 0 and 18: nobody moves
}

/// The modes whose layout says which character slots take part.
bool ReadsParticipants(int mode) { return (mode >= 2 && mode <= 11) || (mode >= 19 && mode <= 21); }

/// The challenges whose time gates close when they end.
bool ClosesItsGates(int mode) { return mode >= 12 && mode <= 16; }

// Slots are numbered from 1 to 9. The arrays in CharacterMarkers and CharacterUsed and the
// layout's children 1 to 9 must keep the same order.
constexpr int kSlots = 9;
constexpr int kCheckpointRaceRivalSlot = 3;
constexpr int kReversedCheckpointRace = 21;
constexpr double kPlacementHold = 3.0;

void TakePose(engine::Object& o, const engine::Object& marker) {
    o.transform().set_position_and_rotation(marker.transform().position(), marker.transform().rotation());
}

}  // namespace

// --- Slots -------------------------------------------------------------------------------------

engine::Object* EventCourse::Character(int slot) const {
    // Gives null for a slot outside the list and for an empty entry, so callers test the result.
    // Slot 3 is characters[2].
    return slot >= 1 && slot <= static_cast<int>(characters.size()) ? characters[slot - 1].get() : nullptr;
}

std::vector<EventCourse::ObjectRef>& EventCourse::CharacterMarkers(int slot) {
    std::vector<ObjectRef>* lists[kSlots] = {&characterMarkers1, &characterMarkers2, &characterMarkers3,
                                             &characterMarkers4, &characterMarkers5, &characterMarkers6,
                                             &characterMarkers7, &characterMarkers8, &characterMarkers9};
    return *engine::at(lists, slot - 1);
}

bool& EventCourse::CharacterUsed(int slot) {
    bool* flags[kSlots] = {&characterUsed1, &characterUsed2, &characterUsed3, &characterUsed4, &characterUsed5,
                           &characterUsed6, &characterUsed7, &characterUsed8, &characterUsed9};
    return *engine::at(flags, slot - 1);
}

// --- Placement ---------------------------------------------------------------------------------

int EventCourse::LayoutIndex(int mode) {
    // Modes 0 and 1 use child 0 and the two flights share child 1; any other mode sits one below
    // its number, so 3 gives 2 and 12 gives 11.
    if (mode <= 1) return 0;
    if (mode == 2 || mode == 11) return 1;
    return mode - 1;
}

// The argument is ignored; the mode comes from GameState. While placed is set, a further call
// skips the placement and only starts another Posreset.
void EventCourse::GetPos(int) {
    if (!placed) {
        gameMode = world().find_object_of_type<GameState>()->gameMode;
        for (engine::Object* child : object().children()) child->set_active(false);
        engine::Object& layout = object().child(LayoutIndex(gameMode));
        // Needed before the participants are read below: children of an inactive layout do not
        // count as active in the hierarchy.
        layout.set_active(true);
        // The gates that the last run of this challenge closed are open for the next.
        if (ClosesItsGates(gameMode)) SwitchGates(gameMode, true);

        const Placement p = PlacementOf(gameMode);
        if (p.avatar != Who::Nobody) {
            engine::Object& avatar = p.avatar == Who::Runner ? *runnerAvatar : *birdAvatar;
            const engine::Object& marker = p.startMarker < 0 ? *engine::at(freeRoamSpawnMarkers, freeRoamSpawnIndex)
                                                             : *engine::at(startMarkers, p.startMarker);
            if (p.withRotation) TakePose(avatar, marker);
            else avatar.transform().set_position(marker.transform().position());
            if (p.turnViewRig) world().find_with_tag(hudTag)->transform().set_rotation(marker.transform().rotation());
        }
        if (ReadsParticipants(gameMode))
            for (int slot = 1; slot <= kSlots; ++slot) CharacterUsed(slot) = layout.child(slot).active_in_hierarchy();
        if (p.characterPlace >= 0) {
            ShowParticipants();
            // The reversed checkpoint race's rival has a start place of its own.
            PlaceCharacters(p.characterPlace,
                            gameMode == kReversedCheckpointRace ? kReversedCheckpointRace : p.characterPlace);
        }
        // Used when free roam is next placed: after mode 7 the runner appears at
        // freeRoamSpawnMarkers[7], so that list needs an entry for each mode that keeps its place.
        if (p.keepsSpawnPlace) freeRoamSpawnIndex = gameMode;

        // Events get their intro after the hold; modes 0 and 1 have none, so the runner's count-up
        // is switched on at once.
        if (gameMode > 1) {
            start_routine(Resw());
            for (const ObjectRef& c : characters)
                if (c) c->child(2).set_active(false);
        } else {
            runnerAvatar->get_component<EventController>()->countUpRunning = true;
        }
        if (gameMode == 2 || gameMode == 11)
            birdAvatar->transform().set_position(engine::at(startMarkers, 9)->transform().position());
        for (const ObjectRef& c : characters)
            if (c) {
                engine::RigidBody& body = *c->get_component<engine::RigidBody>();
                // Added to the constraints the body already has, so those stay in force.
                body.set_constraints(body.constraints() | engine::Constraints::FreezeRotation);
            }
        placed = true;
    }
    start_routine(Posreset());
}

// Every filled slot is moved, shown or not, by the same index into its own marker list. In mode 21
// the others use 20 while slot 3, the rival, uses 21.
void EventCourse::PlaceCharacters(int markerIndex, int rivalMarkerIndex) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        engine::Object* c = Character(slot);
        if (!c) continue;
        const int index = slot == kCheckpointRaceRivalSlot ? rivalMarkerIndex : markerIndex;
        TakePose(*c, *engine::at(CharacterMarkers(slot), index));
    }
}

engine::Routine EventCourse::Posreset() {
    co_await engine::wait(kPlacementHold);
    // Placements are allowed again first, so that a group missing from the scene cannot hold the
    // course in its last layout.
    placed = false;
    modeObjectGroup->get_component<ModeObjectGroup>()->Setupens();
}

engine::Routine EventCourse::Resw() {
    co_await engine::wait(kPlacementHold);
    const bool flight = gameMode == 2 || gameMode == 11;
    const EventController& controller = *(flight ? birdAvatar : runnerAvatar)->get_component<EventController>();
    // Tested after the wait, because the event may have started in the meantime and the intro
    // would then open during its countdown or run.
    if (eventIntro->active_in_hierarchy() || controller.countdownRunning || controller.eventRunning) co_return;
    if (flight) {
        TakePose(*eventIntro, birdAvatar->child(1));
        eventIntro->set_active(true);
        co_return;
    }
    const int mode = world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;
    TakePose(*eventIntro, *engine::at(introMarkers, mode - 2));
    eventIntro->set_active(true);
    for (const ObjectRef& c : characters) {
        if (!c) continue;
        const EventHost& host = *c->get_component<EventHost>();
        // eventIndex 0 belongs to mode 3 and eventIndex 2 to mode 5, so only a host of the current
        // event gets its marker, with child 1 shown in place of child 0.
        if (host.eventIndex + 3 != gameMode) continue;
        host.hostMarker->set_active(true);
        host.hostMarker->child(0).set_active(false);
        host.hostMarker->child(1).set_active(true);
    }
}

// Returns to the free-roam layout without moving anybody or setting placed. During a hold it does
// nothing, so a fresh placement is not overwritten.
void EventCourse::Setmodes() {
    if (placed) return;
    gameMode = 1;
    for (engine::Object* child : object().children()) child->set_active(false);
    object().child(0).set_active(true);
}

// Only switches characters on; a slot not in use is left as it is, not hidden.
void EventCourse::ShowParticipants() {
    for (int slot = 1; slot <= kSlots; ++slot)
        if (engine::Object* c = Character(slot); c && CharacterUsed(slot)) c->set_active(true);
}

// Works from the participant flags already recorded, but recombines every character, taking part
// or not. Marker 0 is also their free-roam place.
void EventCourse::Getenem() {
    ShowParticipants();
    for (const ObjectRef& c : characters)
        if (c) c->get_component<CharacterCombiner>()->Recombine();
    PlaceCharacters(0, 0);
}

void EventCourse::SetupPuds() {
    const int difficulty = StoreKeys::Difficulty(world().store(), difficultyKey);
    const std::vector<ObjectRef>* slots = gameMode == 3 ? &obstacleSlots : gameMode == 19 ? &obstacleSlotsReversed : nullptr;
    if (!slots) return;
    for (const ObjectRef& slot : *slots) {
        // On the easiest difficulty a slot stays empty two times in five.
        obstacleRoll = world().random().range(0, difficulty != 0 ? 3 : 5);
        // All three choices are cleared first, so a pick from an earlier call does not stay beside
        // the new one. Rolls 0 to 2 name the child to show; 3 and 4, possible only at difficulty
        // 0, show none.
        for (int i = 0; i < 3; ++i) slot->child(i).set_active(false);
        if (obstacleRoll <= 2) slot->child(obstacleRoll).set_active(true);
    }
}

// The table is built on the first call and shared by all instances; being static, its address
// stays valid after the return. Lookups depend on these strings, so a changed string is no longer
// found under its old name.
const engine::HandlerTable* EventCourse::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("GetPos", &EventCourse::GetPos)
                                  .add("Setmodes", &EventCourse::Setmodes)
                                  .add("Getenem", &EventCourse::Getenem)
                                  .add("SetupPuds", &EventCourse::SetupPuds)
                                  .add("Posreset", &EventCourse::Posreset)
                                  .add("Resw", &EventCourse::Resw)
                                  .add("NextCheck", &EventCourse::NextCheck)
                                  .add("Resetchecks", &EventCourse::Resetchecks)
                                  .add("Nextpoint", &EventCourse::Nextpoint)
                                  .add("Resetpoint", &EventCourse::Resetpoint)
                                  .add("Resetppoints", &EventCourse::Resetppoints)
                                  .add("Resetppointsb", &EventCourse::Resetppointsb)
                                  .add("Resetppointsc", &EventCourse::Resetppointsc);
    return &table;
}
