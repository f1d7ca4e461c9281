#pragma once
// What every scene needs to be played by looking: the named input axes, a head rig whose view
// follows the head, canvases that stand in the world in front of it, world buttons on their
// controls (colliders on the interface layer, a plate that lights up, a click sound), plates
// behind the panels, and the two pointers: the gaze pointer with its hover zone, and the
// dwell-click pointer that looks through a camera.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/types.h"

namespace engine {
class Camera;
class Text;
class World;
}  // namespace engine
class DwellClickPointer;
class GazePointer;
class GyroViewController;
class InputManager;
class SensorViewController;

namespace scenes {

/// The look axes the input map offers, in its order (13), and the axes the cameras read.
const std::vector<std::string>& LookAxisNames();
/// Defines the named axes of the look axes, the mouse and the pads (once per world).
void DefineInputAxes(engine::World& world);

/// An input map on `holder` offering the look axes, showing its look axis and sensitivity on the
/// two labels.
InputManager& AddInputMap(engine::Object& holder, engine::Text& axisLabel, engine::Text& sensitivityLabel);

/// Seconds a control must be looked at before it is pressed.
inline constexpr float kDwellSeconds = 1.2f;

/// A head rig: the object the view turns, with the view camera on it (tagged as the main
/// camera), the gyro view on (reading `input`) and the sensor view off.
struct HeadRig {
    engine::Object* rig = nullptr;
    engine::Camera* camera = nullptr;
    GyroViewController* gyro = nullptr;
    SensorViewController* sensor = nullptr;
};
HeadRig MakeHeadRig(engine::World& world, const std::string& name, engine::Vec3 at, InputManager& input);
/// Puts the two views on an existing rig (the world's status rig), the gyro view on.
HeadRig ViewsOn(engine::Object& rig, engine::Camera& camera, InputManager& input);

/// Where the head of the splash and the menu stands.
inline constexpr engine::Vec3 kStandingHead{0.0f, 1.6f, 0.0f};
/// Stands a screen's canvas (1280 by 720 units) 6 m in front of `head`, a centimetre per unit,
/// so that a level gaze meets its row `levelRow` (units above its middle): a row with no
/// control, so that nothing is pressed before the player looks for it.
void StandBeforeHead(engine::Object& canvas, const HeadRig& head, float levelRow);

/// Stands a canvas in the world: world mode, `size` canvas units, `metres` per unit, its centre
/// at `at` facing along `facing` (the way the viewer looks); screen points become rays of
/// `camera`.
void StandInWorld(engine::Object& canvas, engine::Vec2 size, float metres, engine::Vec3 at, const engine::Quat& facing,
                  engine::Camera& camera);

/// Every button under `root` becomes a world button: a collider on the interface layer the
/// size of its rectangle, a plate that the gaze tints, and the highlight and click sounds.
/// Buttons under `skip` are left out. Without `mouseEnter` the button does not light up under
/// the mouse (a row template, whose copies would call the template's own feedback).
void MakeWorldButtons(engine::World& world, engine::Object& root, const engine::Object* skip = nullptr,
                      bool mouseEnter = true);
/// The same for one button object that is no interface element (a host's talk control): a box
/// of `size` metres, its own kinematic body when it rides on a moving character, and `tag`.
void MakeWorldButton(engine::World& world, engine::Object& button, engine::Vec3 size, std::string_view tag);
/// A plate on the interface layer behind a panel, so that a gaze leaving a control rests on
/// the panel instead of going through it.
void PanelPlate(engine::Object& panel, engine::Vec2 size, engine::Vec2 centre = engine::Vec2(0.0f));

/// The gaze pointer looking from `head`, its hover zone riding on `zoneHolder`.
GazePointer& MakeGazePointer(engine::World& world, engine::Object& head, engine::Object& zoneHolder);
/// The dwell-click pointer looking through `camera`; controls tagged for it light their plates.
DwellClickPointer& MakeDwellPointer(engine::World& world, engine::Camera& camera, engine::Object& controls);

/// The interface layer touches only itself: world buttons and the pointer's zone meet, nothing
/// else in the world does.
void KeepInterfaceLayerApart(engine::World& world);

}  // namespace scenes
