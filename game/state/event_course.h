#pragma once
// The course of one area, on the area's root object. Its direct children are the layouts of the
// game modes (one course child per mode). A placement shows the current mode's layout, puts the
// avatar (runner or bird) on the mode's start marker, turns the view rig to the marker, puts the
// area's event characters on their places for the mode and, 3 s later, shows the event intro.
// The course also draws the obstacles of the obstacle races, brings the area back to its
// free-roam layout, and keeps the checkpoint rings of the checkpoint races and the point rings
// of the ring flights: the current ring can be passed, the next one shows as a preview.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/time/routine.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine
class SoundEffects;

class EventCourse : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    // --- Placement ---------------------------------------------------------------------------
    /// The game mode taken by the last placement; 1 after `Setmodes`.
    int gameMode = 0;
    /// The free-roam spawn place: the mode of the last event laid out (1 until the first).
    int freeRoamSpawnIndex = 1;
    engine::Ref<SoundEffects> soundEffects;
    /// The event-intro panel with its start control.
    ObjectRef eventIntro;
    /// The walking avatar, with its event controller and runner.
    ObjectRef runnerAvatar;
    /// The bird avatar of the flights; its child 1 is where the intro stands.
    ObjectRef birdAvatar;
    /// The area's event characters in nine slots (a slot may be empty): slot k is entry k - 1.
    std::vector<ObjectRef> characters;
    /// Avatar start places, by mode (see the placement table in event_course.cpp).
    std::vector<ObjectRef> startMarkers;
    /// Intro-panel places, by game mode - 2.
    std::vector<ObjectRef> introMarkers;
    /// Free-roam spawn places, by `freeRoamSpawnIndex`.
    std::vector<ObjectRef> freeRoamSpawnMarkers = std::vector<ObjectRef>(10);
    /// Places of character slots 1..9: index 0 is the slot's free-roam home, the others are by
    /// mode.
    std::vector<ObjectRef> characterMarkers1, characterMarkers2, characterMarkers3, characterMarkers4;
    std::vector<ObjectRef> characterMarkers5 = std::vector<ObjectRef>(10);
    std::vector<ObjectRef> characterMarkers6 = std::vector<ObjectRef>(10);
    std::vector<ObjectRef> characterMarkers7 = std::vector<ObjectRef>(10);
    std::vector<ObjectRef> characterMarkers8 = std::vector<ObjectRef>(10);
    std::vector<ObjectRef> characterMarkers9 = std::vector<ObjectRef>(10);
    /// Its ModeObjectGroup is run again 3 s after a placement.
    ObjectRef modeObjectGroup;
    /// Markers whose positions the shaders read at night (the shader position feeder).
    ObjectRef shaderMarkerGroup;
    /// Obstacle slots of the obstacle race (and of the reversed one): three obstacles each.
    std::vector<ObjectRef> obstacleSlots;
    std::vector<ObjectRef> obstacleSlotsReversed;
    int obstacleRoll = 0;
    /// Which character slots took part in the course last laid out.
    bool characterUsed1 = false, characterUsed2 = false, characterUsed3 = false, characterUsed4 = false,
         characterUsed5 = false, characterUsed6 = false, characterUsed7 = false, characterUsed8 = false,
         characterUsed9 = false;
    std::string hudTag{SceneNames::hudTag};
    std::string difficultyKey{StoreKeys::difficulty};
    std::string gameStateTag{SceneNames::gameStateTag};
    /// A placement happened less than 3 s ago.
    bool placed = false;

    // --- Rings -------------------------------------------------------------------------------
    /// The checkpoint rings in course order; the avatar's runner fills them with its first
    /// route's nodes.
    std::vector<ObjectRef> checkpointRings;
    int checkpointIndex = 0;
    int nextCheckpointIndex = 0;
    /// The point rings in flight order; each ring's child 0 carries its renderer, collider and
    /// time gate.
    std::vector<ObjectRef> pointRings;
    int pointRingIndex = 0;
    int nextPointRingIndex = 0;
    /// Looks: 0 current point ring, 1 preview point ring, 2 current checkpoint, 3 preview one.
    std::vector<engine::MaterialRef> ringMaterials = std::vector<engine::MaterialRef>(4);
    engine::Ref<engine::Renderer> currentRingRenderer, nextRingRenderer;
    engine::Ref<engine::ParticleSystem> checkpointBurst;

    // --- Placement operations ----------------------------------------------------------------
    /// Lays out the current mode's course and places avatar and characters (argument unused).
    void GetPos(int unused);
    /// Shows the free-roam layout only.
    void Setmodes();
    /// Shows the taking-part characters, rebuilds their look and sends them home.
    void Getenem();
    /// Draws the obstacles of the obstacle races.
    virtual void SetupPuds();
    /// 3 s after a placement: the mode's object group again, and placements are allowed again.
    engine::Routine Posreset();
    /// 3 s after a placement: the event intro, unless the event is already under way.
    engine::Routine Resw();

    // --- Ring operations ---------------------------------------------------------------------
    /// The current checkpoint ring is passed.
    void NextCheck();
    /// Passes the current checkpoint ring when `ring` is it; any other ring counts for nothing.
    void PassCheck(const engine::Object& ring);
    virtual void Resetchecks();
    /// The current point ring is passed.
    void Nextpoint();
    virtual void Resetpoint();
    /// End of a ring flight: the current point ring can no longer be passed.
    virtual void Resetppoints();
    /// End of a checkpoint race: nothing to do.
    virtual void Resetppointsb();
    /// End of the timed challenges: no time gate of this course's challenge can be passed. Gates
    /// elsewhere (the rings of the ring flights, other areas' challenges) stay as they are.
    virtual void Resetppointsc();

    const engine::HandlerTable* handlers() const override;

    /// The course child that holds the layout of `mode`.
    static int LayoutIndex(int mode);

    /// The marker list of character slot 1..9.
    std::vector<ObjectRef>& CharacterMarkers(int slot);
    bool& CharacterUsed(int slot);

private:
    /// The character of slot 1..9, or nullptr for an empty slot (or one the list does not have).
    engine::Object* Character(int slot) const;
    /// Shows the characters of the slots that took part in the last layout.
    void ShowParticipants();
    /// Every present character to element `markerIndex` of its slot's list (the checkpoint-race
    /// rival's slot 3 to `rivalMarkerIndex`).
    void PlaceCharacters(int markerIndex, int rivalMarkerIndex);
    void ShowRing(engine::Object& ring, int look, bool colliderOn);
    /// Every time gate of the layout of `mode` shown and open again, or closed.
    void SwitchGates(int mode, bool open);
    void ResetRings(const std::vector<ObjectRef>& rings, bool pointRings);
};
