// The building blocks that let every scene be played by looking: axes, head rigs, canvases
// standing in the world, world buttons with their colliders and plates, and the two pointers.

#include "scenes/pointer_rig.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/scripted_device.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/input/dwell_click_pointer.h"
#include "game/input/gaze_pointer.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/input_manager.h"
#include "game/input/mouse_enter_event.h"
#include "game/input/pointer_hover_zone.h"
#include "game/menus/panel_fit.h"
#include "game/input/sensor_view_controller.h"
#include "game/input/world_button.h"

namespace scenes {

namespace {

/// Canvas units a control's collider reaches in front of and behind its face; a panel's plate
/// is thinner, so that the control is met first from either side.
constexpr float kControlDepth = 10.0f;
// Both depths are full box sizes centred on the face, so half lies on each side: a control's box
// stands 5 units out and a plate's 1. At the 0.01 metres per unit of StandBeforeHead that is 5 cm
// against 1 cm. Keep this the smaller of the two, or the panel would catch the gaze ray before its
// own controls.
constexpr float kPlateDepth = 2.0f;
/// Metres around the head within which world buttons switch the gaze pointer on.
constexpr float kHoverReach = 8.0f;
/// Metres the gaze ray reaches.
constexpr int kGazeReach = 40;

// The two colours serve both pointers: WorldButton takes the lit one as its highlight, and the
// dwell pointer takes the pair as its normal and highlight colours.
const engine::Color kPlateColor{0.85f, 0.85f, 0.9f, 1.0f};
const engine::Color kLitColor{0.35f, 0.65f, 1.0f, 1.0f};

engine::AudioClipPtr Clip(const char* role, float seconds) { return std::make_shared<engine::AudioClip>(role, seconds); }

/// A flat plate of `size` facing the viewer, drawn by the object's own renderer.
void Plate(engine::Object& o, engine::Vec2 size) {
    // Each plate gets a mesh of its own, because its vertices are about to be rewritten to this
    // one size.
    auto mesh = std::make_shared<engine::Mesh>(engine::make_primitive_mesh(engine::PrimitiveShape::Quad));
    std::vector<engine::Vec3> positions = mesh->positions();
    // The size goes into the vertices and not into the object's scale, which would also stretch
    // the children and the collider. A corner at (0.5, 0.5, 0) on a 160 by 20 button moves to (80,
    // 10, 0).
    for (engine::Vec3& p : positions) p *= engine::Vec3(size, 1.0f);
    mesh->set_positions(std::move(positions));
    // The bounds still describe the unscaled quad until they are worked out again from the new
    // positions.
    mesh->recalculate_bounds();
    o.add<engine::MeshFilter>().set_shared_mesh(mesh);
    // A material per plate, though it is set as a shared one: colouring or tinting one button must
    // not change the others.
    o.add<engine::MeshRenderer>().set_shared_material(engine::Material::make(nullptr, o.name() + " plate"));
    o.get_component<engine::MeshRenderer>()->shared_material()->set_main_color(kPlateColor);
}

// Gives the object its collider and also moves it to the interface layer. The two belong together:
// KeepInterfaceLayerApart then stops the box from colliding with the rest of the scene.
engine::BoxCollider& InterfaceBox(engine::Object& o, engine::Vec3 size, engine::Vec3 centre) {
    auto& box = o.add<engine::BoxCollider>();
    box.set_size(size);
    box.set_centre(centre);
    o.set_layer(engine::Layers::kInterface);
    return box;
}

// Adds the highlight and click response. With `mouseEnter` false the tint and both clips stay, and
// just the sound on the mouse entering is left out.
void Feedback(engine::Object& o, bool mouseEnter = true) {
    auto& feedback = o.add<WorldButton>();
    feedback.tintSelf = true;
    feedback.highlightColor = kLitColor;
    feedback.highlightClip = Clip("button highlight", 0.1f);
    feedback.clickClip = Clip("button click", 0.1f);
    if (mouseEnter) o.add<MouseEnterEvent>().onMouseEnter.add(feedback, "PlaySound");
}

// Walks the tree depth first, `o` itself included, and goes on below a button, so that step
// buttons nested in a slider are found too. `skip` cuts off its whole subtree; null skips nothing.
// Callers gather the full list before changing anything, so that objects they add are not walked.
void Collect(engine::Object& o, std::vector<engine::Object*>& out, const engine::Object* skip = nullptr) {
    if (&o == skip) return;
    if (o.has_component<engine::Button>()) out.push_back(&o);
    for (engine::Object* child : o.children()) Collect(*child, out, skip);
}

}  // namespace

// The order matters: DefineInputAxes picks these names by index, so a name moved or inserted here
// needs its indices changed there.
const std::vector<std::string>& LookAxisNames() {
    static const std::vector<std::string> names = {
        "Joystick X",        "Joystick Y",        "Mouse X",           "Mouse Y",
        "Horizontal",        "Vertical",          "Mouse ScrollWheel", "Joystick 3rd axis",
        "Joystick 4th axis", "Joystick 5th axis", "Joystick 6th axis", "Joystick 7th axis",
        "Joystick 8th axis",
    };
    return names;
}

void DefineInputAxes(engine::World& world) {
    engine::Input& input = world.input();
    // The first name stands for the whole set, so a second call on the same world leaves the axes
    // as they are.
    if (input.has_axis(LookAxisNames().front())) return;
    using engine::AxisDef;
    using engine::AxisSource;
    using engine::KeyCode;
    const std::vector<std::string>& names = LookAxisNames();
    auto pad = [&](const std::string& name, int axis) {
        AxisDef d;
        d.name = name;
        d.source = AxisSource::Joystick;
        d.joystick_axis = axis;
        d.dead = 0.2f;
        input.define_axis(d);
    };
    pad(names[0], 0);
    pad(names[1], 1);
    // Joystick axes count from zero while the names count from one: index 7, "Joystick 3rd axis",
    // reads axis 2, and index 12, "Joystick 8th axis", reads axis 7.
    for (int i = 7; i < 13; ++i) pad(names[static_cast<std::size_t>(i)], i - 5);
    auto mouse = [&](const std::string& name, AxisSource source) {
        AxisDef d;
        d.name = name;
        d.source = source;
        d.sensitivity = 0.1f;
        input.define_axis(d);
    };
    mouse(names[2], AxisSource::MouseX);
    mouse(names[3], AxisSource::MouseY);
    mouse(names[6], AxisSource::MouseWheel);
    auto keys = [&](const std::string& name, KeyCode positive, KeyCode negative) {
        AxisDef d;
        d.name = name;
        d.positive = positive;
        d.negative = negative;
        input.define_axis(d);
    };
    keys(names[4], KeyCode::D, KeyCode::A);
    keys(names[5], KeyCode::W, KeyCode::S);
}

// Both labels are taken by reference, so they must be created before the map. The axis names are
// the ones DefineInputAxes defines, so the map offers no name that lacks an axis once that has
// run.
InputManager& AddInputMap(engine::Object& holder, engine::Text& axisLabel, engine::Text& sensitivityLabel) {
    return holder.add<InputManager>([&](InputManager& m) {
        m.lookAxisNames = LookAxisNames();
        m.axisLabel = axisLabel;
        m.sensitivityLabel = sensitivityLabel;
        m.labelColor = {255, 255, 255, 255};
    });
}

// Puts both ways of turning the view on `rig`, reading the same input map, and makes `camera` the
// main camera. The camera may sit on another object than the rig. Call it once per rig, since it
// adds its components without looking for earlier ones.
HeadRig ViewsOn(engine::Object& rig, engine::Camera& camera, InputManager& input) {
    engine::World& w = rig.world();
    HeadRig r;
    r.rig = &rig;
    r.camera = &camera;
    camera.object().set_tag(std::string(engine::Camera::kMainCameraTag));
    r.gyro = &rig.add<GyroViewController>([&](GyroViewController& g) { g.inputManager = input; });
    // The sensor view's heading object: what the camera image and the sideways tilt turn.
    engine::Object& heading = w.create(rig.name() + " heading");
    r.sensor = &rig.add<SensorViewController>([&](SensorViewController& s) {
        s.inputManager = input;
        s.yawObject = heading;
        s.useSecondCamera = true;
        s.tiltTurnGain = 3.0f;
        s.tiltTurnThreshold = 0.3f;
    });
    // The gyro view starts as the active one. The sensor view stays reachable through the returned
    // rig, but is off so that the two do not both turn the head.
    r.sensor->set_enabled(false);
    return r;
}

HeadRig MakeHeadRig(engine::World& world, const std::string& name, engine::Vec3 at, InputManager& input) {
    engine::Object& rig = world.create(name);
    rig.transform().set_position(at);
    auto& camera = rig.add<engine::Camera>();
    return ViewsOn(rig, camera, input);
}

// `metres` is the length of one canvas unit: 1280 by 720 units at 0.01 make a canvas 12.8 m wide
// and 7.2 m high. The object must already carry a Canvas; a missing RectTransform is added.
void StandInWorld(engine::Object& canvas, engine::Vec2 size, float metres, engine::Vec3 at, const engine::Quat& facing,
                  engine::Camera& camera) {
    canvas.get_component<engine::Canvas>()->set_render_mode(engine::CanvasMode::World);
    if (!canvas.has_component<engine::RectTransform>()) canvas.add<engine::RectTransform>();
    canvas.get_component<engine::RectTransform>()->set_size_delta(size);
    canvas.transform().set_position(at);
    canvas.transform().set_rotation(facing);
    canvas.transform().set_local_scale(engine::Vec3(metres));
    // The canvas keeps this function after the call ends, so it holds a checked reference to the
    // camera and gives no ray once the camera is gone.
    engine::Ref<engine::Camera> eye(&camera);
    canvas.get_component<engine::Canvas>()->set_screen_ray([eye](const engine::Vec2& screen) -> std::optional<engine::Ray> {
        if (!eye) return std::nullopt;
        return eye->screen_point_to_ray(screen);
    });
}

// Lowers the canvas until `levelRow` is at eye height: row 250 puts the centre 2.5 m below the
// head and 6 m ahead, and the row's own 2.5 m brings it back level. Ahead means the world's +Z;
// the rig's rotation is not consulted, so stand the canvas before the head has to face elsewhere.
void StandBeforeHead(engine::Object& canvas, const HeadRig& head, float levelRow) {
    constexpr engine::Vec2 kScreenUnits{1280.0f, 720.0f};
    constexpr float kSmallestReadableText = 9.0f;
    constexpr float kMetresPerUnit = 0.01f;
    constexpr float kAhead = 6.0f;
    const engine::Vec3 centre =
        head.rig->transform().position() + engine::Vec3(0.0f, -levelRow * kMetresPerUnit, kAhead);
    StandInWorld(canvas, kScreenUnits, kMetresPerUnit, centre, engine::identity_rotation(), *head.camera);
    // Shrunk to the view where the head camera's picture is too short or too narrow for it; its
    // lettering stays large enough to read in the smallest window.
    canvas.get_component<engine::Canvas>()->set_min_text_pixels(kSmallestReadableText);
    // These positions are taken once, from where the head is now. A rig moved afterwards does not
    // carry the canvas or its eye point along.
    canvas.add<PanelFit>([&](PanelFit& fit) {
        fit.camera = head.camera;
        fit.eyePoint = head.rig->transform().position() + engine::Vec3(0.0f, 0.0f, kAhead);
        fit.laidOutPosition = centre;
        fit.laidOutScale = kMetresPerUnit;
    });
}

void MakeWorldButtons(engine::World& world, engine::Object& root, const engine::Object* skip, bool mouseEnter) {
    std::vector<engine::Object*> buttons;
    Collect(root, buttons, skip);
    for (engine::Object* b : buttons) {
        // A button already fitted keeps its box, plate and sounds, so overlapping passes over a
        // tree do not double them.
        if (b->has_component<WorldButton>()) continue;
        const auto rect = b->get_component<engine::RectTransform>();
        const engine::Vec2 size = rect ? rect->size_delta() : engine::Vec2(100.0f, 30.0f);
        InterfaceBox(*b, engine::Vec3(size, kControlDepth), engine::Vec3(0.0f));
        Plate(*b, size);
        Feedback(*b, mouseEnter);
    }
    (void)world;
}

// Fits one button whose box depth the caller chooses, where MakeWorldButtons works through a tree
// with a fixed depth. There is no check for an earlier fitting, so call it once per button.
void MakeWorldButton(engine::World& world, engine::Object& button, engine::Vec3 size, std::string_view tag) {
    if (button.get_component_in_parent<engine::RigidBody>()) {
        // On a character: a body of its own, so that the box is not part of the character's.
        auto& body = button.add<engine::RigidBody>();
        // Kinematic and without gravity, the button stays where the character carries it instead
        // of falling away.
        body.set_kinematic(true);
        body.set_use_gravity(false);
    }
    InterfaceBox(button, size, engine::Vec3(0.0f));
    button.set_tag(std::string(tag));
    Plate(button, engine::Vec2(size));
    Feedback(button);
    (void)world;
}

// Adds a collider and no mesh, so nothing is drawn. It shares the controls' plane, and its
// thinness lets their boxes stand out from it.
void PanelPlate(engine::Object& panel, engine::Vec2 size, engine::Vec2 centre) {
    InterfaceBox(panel, engine::Vec3(size, kPlateDepth), engine::Vec3(centre, 0.0f));
}

GazePointer& MakeGazePointer(engine::World& world, engine::Object& head, engine::Object& zoneHolder) {
    engine::Object& zone = world.create("Gaze hover zone", &zoneHolder);
    // The zone must be on the interface layer: after KeepInterfaceLayerApart that is the one layer
    // the world buttons' boxes still meet.
    zone.set_layer(engine::Layers::kInterface);
    auto& sphere = zone.add<engine::SphereCollider>();
    sphere.set_radius(kHoverReach);
    // As a trigger the sphere reports what it overlaps without pushing it.
    sphere.set_trigger(true);
    auto& body = zone.add<engine::RigidBody>();
    body.set_kinematic(true);
    body.set_use_gravity(false);
    auto& hover = zone.add<PointerHoverZone>();

    engine::Object& reticle = world.create("Gaze reticle");
    auto& reticleImage = reticle.add<engine::Image>();
    // The reticle lies over whatever is being looked at, so neither of its images may catch the
    // interface's own rays.
    reticleImage.set_raycast_target(false);
    engine::Object& fill = world.create("Gaze reticle fill", &reticle);
    auto& fillImage = fill.add<engine::Image>();
    fillImage.set_raycast_target(false);
    // Zero scale keeps the fill unseen until a dwell begins to show.
    fill.transform().set_local_scale(engine::Vec3(0.0f));
    return reticle.add<GazePointer>([&](GazePointer& g) {
        g.loadingTime = kDwellSeconds;
        g.curve = engine::AnimationCurve::ease_in_out(0.0f, 0.0f, 1.0f, 1.0f);
        g.fillRect = fill;
        g.fillImage = fillImage;
        g.reticleImage = reticleImage;
        g.headObject = head;
        g.hoverZone = hover;
        g.rayLength = kGazeReach;
    });
}

// Tags each button below `controls` and gives it a plate as a child object, then hangs the reticle
// 2 m in front of the camera. Unlike MakeWorldButtons it adds no colliders or WorldButton, and it
// does not check for plates from an earlier call.
DwellClickPointer& MakeDwellPointer(engine::World& world, engine::Camera& camera, engine::Object& controls) {
    // Each control lights a plate of its own while it is the target.
    std::vector<engine::Object*> buttons;
    Collect(controls, buttons);
    for (engine::Object* b : buttons) {
        const auto rect = b->get_component<engine::RectTransform>();
        engine::Object& plate = world.create(b->name() + " plate", b);
        Plate(plate, rect ? rect->size_delta() : engine::Vec2(100.0f, 30.0f));
        b->set_tag(std::string(DwellClickPointer::highlightTag));
        b->add<GazeHighlightTarget>().highlightObject = plate;
    }

    engine::Object& reticle = world.create("Dwell reticle", &camera.object());
    reticle.transform().set_local_position({0.0f, 0.0f, 2.0f});
    auto fill = std::make_shared<engine::AnimatorController>("dwell reticle");
    // The parameter name must match the one given to the AnimatorFloatSetter below, which is how
    // the pointer's loading event reaches the animator.
    fill->add_float("Fill");
    fill->add_state("Shown").clip_length(1.0f).loop(true);
    auto& animator = reticle.add<engine::Animator>();
    animator.set_controller(fill);
    auto& setter = reticle.add<AnimatorFloatSetter>([&](AnimatorFloatSetter& s) {
        s.m_animator = animator;
        s.m_parameterName = "Fill";
    });
    return reticle.add<DwellClickPointer>([&](DwellClickPointer& d) {
        d.eventCamera = camera;
        d.m_loadingTime = kDwellSeconds;
        d.normalColor = kPlateColor;
        d.highlightColor = kLitColor;
        d.m_onLoad.add(setter, "SetFloat");
    });
}

void KeepInterfaceLayerApart(engine::World& world) {
    auto& physics = world.service<engine::PhysicsWorld>();
    // Goes through each layer and leaves the interface layer colliding with itself alone, so
    // bodies on other layers pass through buttons and panels while the hover zone still finds
    // them.
    for (int layer = 0; layer < engine::Layers::kCount; ++layer)
        physics.set_layers_collide(engine::Layers::kInterface, layer, layer == engine::Layers::kInterface);
}

}  // namespace scenes
