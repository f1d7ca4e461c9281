/*
 * Makes a finished canvas playable by looking at it. The head rig reads the input map and the
 * dwell pointer looks through the rig's camera, so the three are made in that order.
 */
#include "scenes/splash_views.h"

#include "engine/core/world.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/input_manager.h"
#include "scenes/pointer_rig.h"
#include "scenes/ui_parts.h"

namespace scenes {

namespace {
/// A level gaze meets the headset line above the view choice, no control.
constexpr float kLevelGazeRow = 120.0f;
}  // namespace

void AddSplashViews(engine::World& world, engine::Object& canvas) {
    DefineInputAxes(world);
    engine::Object& holder = world.create("InputMap");
    // The map's two labels are created without a parent, so they are not part of the splash
    // canvas.
    auto& axis = world.create("Input map axis").add<engine::Text>();
    auto& sense = world.create("Input map sensitivity").add<engine::Text>();
    auto& input = AddInputMap(holder, axis, sense);
    HeadRig head = MakeHeadRig(world, "SplashViewRig", kStandingHead, input);
    StandBeforeHead(canvas, head, kLevelGazeRow);
    // Row 80 keeps this line between the level gaze at 120 and the view-mode label at 40.
    auto& support = Label(world, "Splash: Gyroscope", canvas, "", {0.0f, 80.0f}, {600.0f, 24.0f});
    canvas.add<GyroSupportLabel>().label = support;
    MakeDwellPointer(world, *head.camera, canvas);
}

}  // namespace scenes
