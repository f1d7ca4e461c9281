#pragma once
// The course of one area: the layouts of the game modes, the start and character places and
// the checkpoint and point rings.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class EventCourse : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    /// The area's event characters in nine slots (a slot may be empty).
    std::vector<ObjectRef> characters;
    std::vector<ObjectRef> startMarkers;
    /// Intro-panel places, by game mode - 2.
    std::vector<ObjectRef> introMarkers;
    /// Places of character slots 1..9: index 0 is the free-roam home, the others are by mode.
    std::vector<ObjectRef> characterMarkers1, characterMarkers2, characterMarkers3,
        characterMarkers4, characterMarkers5, characterMarkers6, characterMarkers7,
        characterMarkers8, characterMarkers9;

    /// Lays out the current game mode's course and puts the avatar and characters on its start places.
    virtual void GetPos(int unused) {}
    /// Back to the free-roam layout, unless the course is already placed.
    virtual void Setmodes() {}
    /// Shows the area's characters and puts them at their first places.
    virtual void Getenem() {}
    /// Puts the point rings of the ring flights back to their start.
    virtual void Resetpoint() {}
    /// Puts the checkpoint rings of the checkpoint races back to their start.
    virtual void Resetchecks() {}
    /// Switches off the rings at the end of a ring flight.
    virtual void Resetppoints() {}
    /// The same for the checkpoint races.
    virtual void Resetppointsb() {}
    /// The same for the timed challenges.
    virtual void Resetppointsc() {}
    /// Draws the obstacles of the obstacle races.
    virtual void SetupPuds() {}
};
