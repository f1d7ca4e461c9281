#pragma once
// The menu scene played by looking: the head rig the view turns (its views chosen by the main
// menu), the gaze pointer, the menu's canvas standing in front of the player with world buttons
// on its controls, the options screen's controls column (key bindings, look axis and
// sensitivity, view recentring and sensor modes, the showcase camera), and the menu's other
// cameras: the backdrop that follows the phone, the stage's orbit and the showcase turntable.

#include "engine/core/object.h"
#include "scenes/pointer_rig.h"

class GazePointer;
class InputManager;
class SettingsMenu;

namespace scenes {

struct MenuViews {
    HeadRig head;
    InputManager* input = nullptr;
    GazePointer* gaze = nullptr;
    engine::Object* showcase = nullptr;
    /// The hidden holder of the key-binding row template.
    engine::Object* keyRowTemplates = nullptr;
};

/// The head rig, its input map and the gaze pointer (before the panels are built).
MenuViews BuildMenuViews(engine::World& world);
/// The controls column of the options screen: the screen's input map on its own object, the
/// key-binding rows and the look, view and showcase controls.
void AddControlsColumn(engine::World& world, engine::Object& optionsPanel, MenuViews& views);
/// Stands the menu canvas in front of the head, with world buttons and panel plates, and adds
/// the other cameras.
void StandMenuInWorld(engine::World& world, engine::Object& canvas, MenuViews& views);

}  // namespace scenes
