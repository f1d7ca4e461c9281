// The menu scene's views, pointer and controls column (see menu_views.h).

#include "scenes/menu_views.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/vertical_layout.h"
#include "game/input/depth_texture_enabler.h"
#include "game/input/gaze_pointer.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/gyroscope_view_controller.h"
#include "game/input/input_manager.h"
#include "game/input/key_binding_menu.h"
#include "game/input/keyboard_mouse_view_controller.h"
#include "game/input/orbit_camera.h"
#include "game/input/sensor_view_controller.h"
#include "game/input/tilt_view_controller.h"
#include "game/input/turntable_camera.h"
#include "game/input/view_controller_selector.h"
#include "game/input/world_button.h"
#include "scenes/ui_parts.h"

namespace scenes {

namespace {

/// A level gaze meets the panels' title row.
constexpr float kTitleRow = 250.0f;
/// The canvas's size in its own units, which each panel's plate covers.
constexpr engine::Vec2 kCanvasSize{1280.0f, 720.0f};

/// The controls column stands right of the options, rows this far apart.
constexpr float kColumn = 450.0f;
constexpr float kStep = 22.0f;
constexpr engine::Vec2 kSmall{36.0f, 20.0f};

/// The stage behind the menu that the orbit and showcase cameras look at.
constexpr engine::Vec3 kStage{0.0f, 0.0f, 30.0f};

engine::RenderTextureRef Preview() { return std::make_shared<engine::RenderTexture>(256, 256, 16); }

InputManager& LookInputMap(engine::World& world, engine::Object& holder, engine::Object& labels,
                           const std::string& prefix, engine::Vec2 axisAt, engine::Vec2 sensitivityAt) {
    auto& axis = Label(world, prefix + "Look axis value", labels, "", axisAt, {120.0f, 20.0f});
    auto& sense = Label(world, prefix + "Look sensitivity value", labels, "", sensitivityAt, {120.0f, 20.0f});
    return AddInputMap(holder, axis, sense);
}

/// A row of a caption and two small buttons either side of a value.
void Stepper(engine::World& world, engine::Object& panel, const std::string& name, float y, engine::Component& target,
             const std::string& down, engine::HandlerArg downArg, const std::string& up, engine::HandlerArg upArg) {
    Label(world, name, panel, name.substr(name.find(": ") + 2), {kColumn - 110.0f, y}, {140.0f, 20.0f});
    AddButton(world, name + " -", panel, "-", {kColumn - 20.0f, y}, kSmall).on_click.add(target, down, downArg);
    AddButton(world, name + " +", panel, "+", {kColumn + 140.0f, y}, kSmall).on_click.add(target, up, upArg);
}

/// A slider with a gaze-pressed step button at each end, telling `target` its value.
void GazeSlider(engine::World& world, engine::Object& panel, const std::string& name, float y, GazePointer& gaze,
                engine::Component& target, const std::string& handler) {
    Label(world, name, panel, name.substr(name.find(": ") + 2), {kColumn - 110.0f, y}, {140.0f, 20.0f});
    engine::Object& o = world.create(name + " slider", &panel);
    auto& rect = o.add<engine::RectTransform>();
    rect.set_size_delta({120.0f, 16.0f});
    rect.set_anchored_position({kColumn + 60.0f, y});
    o.add<engine::Image>();
    auto& slider = o.add<engine::Slider>();
    slider.on_value_changed.add(target, handler);
    AddButton(world, name + " -", o, "-", {-80.0f, 0.0f}, kSmall).on_click.add(gaze, "SliderDown", 0.1f);
    AddButton(world, name + " +", o, "+", {80.0f, 0.0f}, kSmall).on_click.add(gaze, "SliderUp", 0.1f);
}

engine::Object& KeyRows(engine::World& world, engine::Object& holderOfMenu, engine::Object& panel,
                        const std::string& prefix, float top) {
    // The template waits in a hidden holder; the menu copies it once per logical button.
    engine::Object& holder = Panel(world, prefix + "Key row templates", panel, false);
    engine::Object& row = world.create(prefix + "Key row", &holder);
    row.add<engine::RectTransform>().set_size_delta({300.0f, 20.0f});
    Label(world, std::string(KeyBindingMenu::rowNameChild), row, "", {-110.0f, 0.0f}, {100.0f, 20.0f});
    Label(world, std::string(KeyBindingMenu::rowKeyChild), row, "", {0.0f, 0.0f}, {120.0f, 20.0f});
    AddButton(world, std::string(KeyBindingMenu::rowButtonChild), row, "Change", {110.0f, 0.0f}, {70.0f, 20.0f});

    engine::Object& rows = world.create(prefix + "Key rows", &panel);
    auto& rect = rows.add<engine::RectTransform>();
    rect.set_size_delta({300.0f, 20.0f});
    rect.set_anchored_position({kColumn + 30.0f, top});
    rows.add<engine::VerticalLayout>().spacing = kStep;
    holderOfMenu.add<KeyBindingMenu>([&](KeyBindingMenu& k) {
        k.rowTemplate = row;
        k.rowParent = rows;
    });
    return holder;
}

/// A few lines of help, one at a time, scrolled by looking at the arrows beside them: the gaze
/// pointer moves the scroll bar on while the look rests on an arrow.
void HelpLines(engine::World& world, engine::Object& panel, const std::string& prefix, float y, GazePointer& gaze) {
    static const std::vector<std::string> lines = {
        "Look at a control and hold your gaze on it to press it",
        "Jog in place to run, jump to leap, crouch to duck",
        "Turn your head to look around; the turn keys turn the view too",
        "Recentre the view when straight ahead has drifted",
        "To change a key, press its row's Change, then the new key",
    };
    Label(world, prefix + "Help", panel, "Help", {kColumn, y}, {200.0f, 20.0f});
    engine::Text& line = Label(world, prefix + "Help line", panel, lines.front(), {kColumn, y - kStep}, {320.0f, 20.0f});
    engine::Object& o = world.create(prefix + "Help scroll", &panel);
    auto& rect = o.add<engine::RectTransform>();
    rect.set_size_delta({120.0f, 12.0f});
    rect.set_anchored_position({kColumn, y - 2.0f * kStep});
    o.add<engine::Image>();
    auto& bar = o.add<engine::Scrollbar>();
    bar.set_number_of_steps(static_cast<int>(lines.size()));
    engine::Ref<engine::Text> shown(&line);
    bar.on_value_changed.add([shown](float v) {
        const auto at = static_cast<std::size_t>(std::lround(engine::clamp01(v) * static_cast<float>(lines.size() - 1)));
        if (shown) shown->set_text(lines[at]);
    });
    AddButton(world, prefix + "Help up", o, "^", {-80.0f, 0.0f}, kSmall).on_click.add(gaze, "ScrollUp", 0.0f);
    AddButton(world, prefix + "Help down", o, "v", {80.0f, 0.0f}, kSmall).on_click.add(gaze, "ScrollDown", 0.0f);
}

void Cameras(engine::World& world, MenuViews& views) {
    engine::Object& stage = world.create("Menu stage");
    stage.transform().set_position(kStage);
    engine::Object& floor = world.create("Menu stage floor");
    floor.transform().set_position(kStage - engine::Vec3(0.0f, 0.5f, 0.0f));
    floor.add<engine::BoxCollider>().set_size({80.0f, 1.0f, 80.0f});

    // The stage seen from an orbit that turns by itself while nobody drags it.
    engine::Object& orbit = world.create("Stage orbit camera");
    orbit.transform().set_position(kStage + engine::Vec3(0.0f, 2.0f, -6.0f));
    orbit.transform().look_at(kStage);
    auto& orbitCamera = orbit.add<engine::Camera>();
    orbitCamera.target_texture = Preview();
    orbitCamera.depth = -2.0f;
    orbit.add<DepthTextureEnabler>();
    orbit.add<OrbitCamera>().pivot = stage;

    // The showcase: a camera on a circle about the stage, turned by the options' sliders.
    engine::Object& showcase = world.create("Showcase camera");
    showcase.transform().set_position(kStage + engine::Vec3(25.0f, 6.0f, 0.0f));
    auto& showcaseCamera = showcase.add<engine::Camera>();
    showcaseCamera.orthographic = true;
    showcaseCamera.target_texture = Preview();
    showcaseCamera.depth = -2.0f;
    showcase.add<TurntableCamera>().turntableTarget = stage;
    views.showcase = &showcase;

    // The backdrop behind the panels follows the phone: by the gyroscope where there is one,
    // by its tilt where there is none.
    engine::Object& backdrop = world.create("Backdrop view");
    backdrop.transform().set_position(kStage + engine::Vec3(0.0f, 1.6f, -12.0f));
    auto& backdropCamera = backdrop.add<engine::Camera>();
    backdropCamera.target_texture = Preview();
    backdropCamera.depth = -3.0f;
    engine::Object& walker = world.create("Backdrop walker");
    // The walker needs no shape: its character controller finds the ground with rays.
    walker.add<engine::RigidBody>().set_kinematic(true);
    engine::Object& hint = world.create("Backdrop tilt hint");
    backdrop.add<TiltViewController>([&](TiltViewController& t) {
        t.body = walker;
        t.turnAEnabled = t.turnBEnabled = true;
        t.tiltTurnGain = 2.0f;
        t.tiltTurnThreshold = 0.35f;
        t.fineTurnGain = 1.0f;
        t.fineTurnThreshold = 0.15f;
    });
    backdrop.add<GyroscopeViewController>().set_enabled(false);
    backdrop.add<KeyboardMouseViewController>().movedObject = backdrop;
    backdrop.add<ViewControllerSelector>([&](ViewControllerSelector& s) {
        s.viewRig = backdrop;
        s.gyroHiddenObject = hint;
    });
}

}  // namespace

MenuViews BuildMenuViews(engine::World& world) {
    DefineInputAxes(world);
    KeepInterfaceLayerApart(world);
    MenuViews v;
    engine::Object& holder = world.create("InputMap");
    engine::Object& readouts = world.create("Input map read-outs");
    v.input = &LookInputMap(world, holder, readouts, "View ", {0.0f, 0.0f}, {0.0f, 0.0f});
    v.head = MakeHeadRig(world, "MenuViewRig", kStandingHead, *v.input);
    v.gaze = &MakeGazePointer(world, *v.head.rig, *v.head.rig);
    Cameras(world, v);
    // Where the world buttons of the menu find their sounds.
    world.create(std::string(WorldButton::menuSoundsName)).add<engine::AudioSource>();
    return v;
}

void AddControlsColumn(engine::World& world, engine::Object& options, MenuViews& views) {
    const std::string prefix = options.name() + ": ";
    // Half a row below the options beside it, so that each reads as a row of its own.
    float y = kTitleRow - 40.0f - kStep * 0.5f;
    Label(world, prefix + "Controls", options, "Controls", {kColumn, y}, {200.0f, 20.0f});
    y -= kStep;
    // The menu of bindings and the gyroscope line live on the view's input map, which is there
    // from the menu's start: the rows are made before the options are first opened.
    views.keyRowTemplates = &KeyRows(world, views.input->object(), options, prefix, y);
    y -= kStep * 4.0f;

    // The options screen's own input map, with its look-axis and sensitivity read-outs.
    auto& input = LookInputMap(world, options, options, prefix, {kColumn + 60.0f, y}, {kColumn + 60.0f, y - kStep});
    Stepper(world, options, prefix + "Look axis", y, input, "NewaxisDOWNa", {}, "NewaxisUPa", {});
    y -= kStep;
    Stepper(world, options, prefix + "Look sensitivity", y, input, "Axissenses", 1, "Axissenses", 0);
    y -= kStep;

    AddButton(world, prefix + "Recentre view", options, "Recentre view", {kColumn + 60.0f, y}, {160.0f, 20.0f})
        .on_click.add(*views.head.gyro, "ResetView");
    y -= kStep;
    Stepper(world, options, prefix + "Sensor view mode", y, *views.head.sensor, "SetCamsDown", {}, "SetCamsUp", {});
    y -= kStep;
    auto& support = Label(world, prefix + "Gyroscope", options, "", {kColumn + 20.0f, y}, {300.0f, 20.0f});
    views.input->object().add<GyroSupportLabel>().label = support;
    y -= kStep;

    Label(world, prefix + "Showcase", options, "Showcase", {kColumn, y}, {200.0f, 20.0f});
    y -= kStep;
    auto& turntable = *views.showcase->get_component<TurntableCamera>();
    GazeSlider(world, options, prefix + "Showcase turn", y, *views.gaze, turntable, "RotateHorizontally");
    y -= kStep;
    GazeSlider(world, options, prefix + "Showcase distance", y, *views.gaze, turntable, "SetRadius");
    y -= kStep;
    GazeSlider(world, options, prefix + "Showcase zoom", y, *views.gaze, turntable, "Zoom");
    y -= kStep;
    AddButton(world, prefix + "Showcase turning on", options, "Turning on", {kColumn - 40.0f, y}, {110.0f, 20.0f})
        .on_click.add(turntable, "ToggleAutomaticRotation", 1);
    AddButton(world, prefix + "Showcase turning off", options, "Turning off", {kColumn + 80.0f, y}, {110.0f, 20.0f})
        .on_click.add(turntable, "ToggleAutomaticRotation", 0);
    y -= kStep;
    HelpLines(world, options, prefix, y, *views.gaze);
}

void StandMenuInWorld(engine::World& world, engine::Object& canvas, MenuViews& views) {
    StandBeforeHead(canvas, views.head, kTitleRow);
    MakeWorldButtons(world, canvas, views.keyRowTemplates);
    if (views.keyRowTemplates) MakeWorldButtons(world, *views.keyRowTemplates, nullptr, false);
    for (engine::Object* panel : canvas.children())
        if (panel->has_component<engine::RectTransform>()) PanelPlate(*panel, kCanvasSize);
}

}  // namespace scenes
