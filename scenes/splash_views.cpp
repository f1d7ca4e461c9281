#include "scenes/splash_views.h"

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/input_manager.h"
#include "scenes/pointer_rig.h"
#include "scenes/ui_parts.h"

namespace scenes {

namespace {
constexpr engine::Vec3 kHead{0.0f, 1.6f, 0.0f};
constexpr engine::Vec2 kCanvasSize{1280.0f, 720.0f};
constexpr float kMetresPerUnit = 0.01f;
/// A level gaze meets the headset line above the view choice, no control.
constexpr float kLevelGazeRow = 120.0f;
constexpr float kCanvasAhead = 6.0f;
}  // namespace

void AddSplashViews(engine::World& world, engine::Object& canvas) {
    DefineInputAxes(world);
    engine::Object& holder = world.create("InputMap");
    auto& axis = world.create("Input map axis").add<engine::Text>();
    auto& sense = world.create("Input map sensitivity").add<engine::Text>();
    auto& input = holder.add<InputManager>([&](InputManager& m) {
        m.lookAxisNames = LookAxisNames();
        m.axisLabel = axis;
        m.sensitivityLabel = sense;
    });
    HeadRig head = MakeHeadRig(world, "SplashViewRig", kHead, input);
    const engine::Vec3 centre = kHead + engine::Vec3(0.0f, -kLevelGazeRow * kMetresPerUnit, kCanvasAhead);
    StandInWorld(canvas, kCanvasSize, kMetresPerUnit, centre, engine::identity_rotation(), *head.camera);
    auto& support = Label(world, "Splash: Gyroscope", canvas, "", {0.0f, 80.0f}, {600.0f, 24.0f});
    canvas.add<GyroSupportLabel>().label = support;
    MakeDwellPointer(world, *head.camera, canvas);
}

}  // namespace scenes
