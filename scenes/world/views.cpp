// The world played by looking: the head-tracking views on the status rig (the game manager
// chooses which runs), the gaze pointer looking from the view camera, the world's panels
// standing where the event places them with their controls in two columns, world buttons on every
// control and on the hosts' talk and the help signs' read controls, the view camera's clip guard
// and depth texture, the overview rig that follows the phone and the sky view of the compass.

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/input/camera_clip_guard.h"
#include "game/input/compass_tilt_view_controller.h"
#include "game/input/depth_texture_enabler.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/gyroscope_view_controller.h"
#include "game/input/input_manager.h"
#include "game/input/keyboard_mouse_view_controller.h"
#include "game/input/mouse_look_view.h"
#include "game/input/pointer_hover_zone.h"
#include "game/input/sensor_view_controller.h"
#include "game/input/tilt_view_controller.h"
#include "game/input/view_controller_selector.h"
#include "game/menus/game_manager.h"
#include "scenes/pointer_rig.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

constexpr float kMetresPerUnit = 0.01f;
/// A panel's controls stand in two columns below its title, either side of the panel's middle:
/// the view camera looks at the middle of a panel the event puts in front of it, and a control
/// there would be pressed by a player who only looks ahead.
constexpr float kColumnX = 150.0f;
constexpr float kFirstRow = -40.0f;
constexpr float kRowStep = 40.0f;
constexpr float kPlateWidth = 500.0f;
constexpr float kPlateTop = 80.0f;
/// A panel's labels stand one a line above its controls.
constexpr float kLabelStep = 30.0f;
constexpr float kLabelMargin = 12.0f;
/// A host's talk control and a help sign's read control, in metres.
constexpr engine::Vec3 kTalkBox{0.8f, 0.25f, 0.2f};

/// The panel's labels, in the order they were made, each get a line of their own above its
/// controls, the first at the top; the answer is the column's top. A label's line is kept while
/// it is hidden, so that the lines stay where the player read them.
float LabelColumn(engine::Object& panel) {
    std::vector<engine::Object*> labels;
    std::vector<engine::Object*> pending{&panel};
    while (!pending.empty()) {
        engine::Object* o = pending.back();
        pending.pop_back();
        if (o->has_component<engine::Button>()) continue;
        if (o->has_component<engine::Text>() && !o->has_component<engine::RectTransform>()) labels.push_back(o);
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) pending.push_back(*it);
    }
    const float top = kFirstRow + kRowStep * 0.5f + kLabelStep * static_cast<float>(labels.size());
    for (std::size_t k = 0; k < labels.size(); ++k) {
        engine::Object& label = *labels[k];
        // Where the label's parents stand on the panel, its line is measured from.
        engine::Vec2 above(0.0f);
        for (engine::Object* p = label.parent(); p && p != &panel; p = p->parent())
            above += engine::Vec2(p->transform().local_position());
        auto& rect = label.add<engine::RectTransform>();
        rect.set_size({kPlateWidth - 2 * kLabelMargin, kLabelStep});
        rect.set_anchored_position(engine::Vec2(0.0f, top - kLabelStep * (static_cast<float>(k) + 0.5f)) - above);
    }
    return top + kLabelMargin;
}

/// Each control of a panel gets its own place; controls of the same name (the runner's and the
/// bird's, never shown together) share one.
void ControlGrid(engine::Object& panel) {
    std::vector<engine::Object*> controls;
    std::vector<engine::Object*> pending{&panel};
    while (!pending.empty()) {
        engine::Object* o = pending.front();
        pending.erase(pending.begin());
        if (o->has_component<engine::Button>()) controls.push_back(o);
        for (engine::Object* child : o->children()) pending.push_back(child);
    }
    std::map<std::string, int> places;
    for (engine::Object* c : controls) {
        auto [at, added] = places.emplace(c->name(), static_cast<int>(places.size()));
        const int k = at->second;
        // Every control's parent stands at its panel's place, so its own place is the grid's.
        c->get_component<engine::RectTransform>()->set_anchored_position(
            {k % 2 == 0 ? -kColumnX : kColumnX, kFirstRow - kRowStep * static_cast<float>(k / 2)});
    }
    const int rows = (static_cast<int>(places.size()) + 1) / 2;
    const float bottom = kFirstRow - kRowStep * static_cast<float>(rows) + kRowStep * 0.5f;
    const float top = std::max(kPlateTop, LabelColumn(panel));
    PanelPlate(panel, {kPlateWidth, top - bottom}, {0.0f, (top + bottom) * 0.5f});
}

/// A camera that renders into a small picture of its own.
engine::Camera& PreviewCamera(engine::Object& o) {
    auto& camera = o.add<engine::Camera>();
    camera.target_texture = std::make_shared<engine::RenderTexture>(256, 256, 16);
    camera.depth = -2.0f;
    return camera;
}

void OtherViews(WorldBuild& b, InputManager& input) {
    engine::World& w = b.world;
    auto& guard = b.camera->add<CameraClipGuard>();
    guard.followTarget = b.runner;
    guard.blockingLayers = engine::Layers::bit(engine::Layers::kDefault);
    b.camera->add<DepthTextureEnabler>();

    // The overview of the first area: the mouse turns it, the phone's gyroscope or tilt leans
    // it, and a walker stands where it looks from.
    const engine::Vec3 above = b.areas[0].origin + engine::Vec3(0.0f, 12.0f, -20.0f);
    engine::Object& overview = Make(w, "Overview rig");
    overview.transform().set_position(above);
    overview.add<MouseLookView>().lookAxes = MouseLookView::RotationAxes::MouseX;
    engine::Object& view = Make(w, "Overview view", &overview);
    PreviewCamera(view);
    engine::Object& walker = Make(w, "Overview walker");
    // The walker needs no shape: its character controller finds the ground with rays.
    walker.add<engine::RigidBody>().set_kinematic(true);
    view.add<TiltViewController>([&](TiltViewController& t) {
        t.body = walker;
        t.turnAEnabled = true;
        t.tiltTurnGain = 2.0f;
        t.tiltTurnThreshold = 0.35f;
    });
    view.add<GyroscopeViewController>().set_enabled(false);
    view.add<KeyboardMouseViewController>().movedObject = overview;
    view.add<ViewControllerSelectorLite>().viewRig = view;

    // The sky above the avatar, by the compass and the tilt.
    engine::Object& sky = Make(w, "Sky view", b.statusRig, {0.0f, 1.0f, 0.0f});
    PreviewCamera(sky);
    sky.add<CompassTiltViewController>().inputManager = input;
}

}  // namespace

void BuildViews(WorldBuild& b) {
    engine::World& w = b.world;
    DefineInputAxes(w);
    KeepInterfaceLayerApart(w);
    InputManager& input = *b.inputMap->get_component<InputManager>();
    input.lookAxisNames = LookAxisNames();

    HeadRig head = ViewsOn(*b.statusRig, *b.camera->get_component<engine::Camera>(), input);
    auto& manager = *b.gameManager->get_component<GameManager>();
    manager.gyroView = *head.gyro;
    manager.sensorView = *head.sensor;

    // The canvas stands at the world's origin; the event puts each panel where the player is.
    StandInWorld(*b.canvas, {1280.0f, 720.0f}, kMetresPerUnit, engine::Vec3(0.0f), engine::identity_rotation(),
                 *head.camera);
    for (engine::Object* panel : {b.resultBoard, b.pausePanel, b.intro, b.menuPanel, b.dialogPanel})
        ControlGrid(*panel);
    MakeWorldButtons(w, *b.canvas);
    for (engine::Object* c : b.characters) MakeWorldButton(w, c->child(2), kTalkBox, PointerHoverZone::buttonTags[1]);
    for (engine::Object* o : w.all_objects())
        if (o->has_component<engine::Button>() && !o->has_component<engine::RectTransform>() &&
            !o->has_component<engine::BoxCollider>())
            MakeWorldButton(w, *o, kTalkBox, PointerHoverZone::buttonTags[2]);

    MakeGazePointer(w, *b.camera, *b.statusRig);
    OtherViews(b, input);
}

}  // namespace scenes::world
