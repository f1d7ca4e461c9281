// The world's diagnostic read-outs, for checking the scene as it plays: the frame rate in a
// corner of the screen, a sign at the first area's spawn that names whatever walks through it
// (and itself when clicked),
// and a marker that the two movement axes push about. They show only when the player asks for
// them (the stored diagnostics option, or the command line for one run).

#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/physics/collider.h"
#include "engine/render/primitive_mesh.h"
#include "engine/ui/text_mesh.h"
#include "game/input/axis_names.h"
#include "game/world/camera_facer.h"
#include "game/world/collider_name_label.h"
#include "game/world/debug_mover.h"
#include "game/world/diagnostics_switch.h"
#include "game/world/fps_label.h"
#include "game/world/physics_event_trigger.h"
#include "scenes/world/ambient_life.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

using engine::KeyCode;
using engine::Vec3;

/// The sign stands on the way north from the first area's spawn.
const Vec3 kSignPlace{0.0f, 1.5f, -40.0f};
const Vec3 kMarkerPlace{3.0f, 0.5f, -42.0f};

/// The movement axes on the keyboard, unless the input already knows them: A and D, W and S.
void MovementAxes(engine::Input& input) {
    const auto keys = [&](std::string_view name, KeyCode positive, KeyCode negative) {
        if (input.has_axis(name)) return;
        engine::AxisDef d;
        d.name = std::string(name);
        d.positive = positive;
        d.negative = negative;
        input.define_axis(d);
    };
    keys(AxisNames::horizontal, KeyCode::D, KeyCode::A);
    keys(AxisNames::vertical, KeyCode::W, KeyCode::S);
}

void ColliderSign(WorldBuild& b, engine::Object& root) {
    engine::World& w = b.world;
    engine::Object& sign =
        TriggerBox(w, "Collider sign", &root, b.areas[0].origin + kSignPlace, {6.0f, 3.0f, 1.0f});
    engine::Object& board = Make(w, "Collider sign text", &sign, {0.0f, 2.0f, 0.0f});
    board.add<engine::TextMesh>().set_text("walk through");
    auto& label = board.add<ColliderNameLabel>();
    board.add<CameraFacer>();
    // Whatever walks through names itself on the sign; a click on the sign names the sign.
    const engine::Ref<ColliderNameLabel> named(&label);
    const engine::Ref<engine::Collider> own(sign.get_component<engine::Collider>());
    PhysicsEventTrigger::Entry entered, clicked;
    entered.eventID = PhysicsEventType::TriggerEnter;
    entered.colliderCallback.add([named](engine::Collider& c) { named->SetTextToColliderName(c); });
    clicked.eventID = PhysicsEventType::MouseUpAsButton;
    clicked.genericCallback.add(
        [named, own](engine::PointerEventData&) { named->SetTextToColliderName(*own); });
    auto& trigger = sign.add<PhysicsEventTrigger>();
    trigger.triggers().push_back(std::move(entered));
    trigger.triggers().push_back(std::move(clicked));
}

}  // namespace

void BuildDiagnostics(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& root = Make(w, "Diagnostics");
    root.add<FpsLabel>();
    ColliderSign(b, root);
    engine::Object& marker =
        engine::create_primitive(w, engine::PrimitiveShape::Sphere, "Debug marker", &root);
    marker.transform().set_local_position(b.areas[0].origin + kMarkerPlace);
    marker.add<DebugMover>();
    MovementAxes(w.input());
    root.set_active(false);
    Make(w, "Diagnostics switch").add<DiagnosticsSwitch>().diagnosticObjects = {
        engine::Ref<engine::Object>(&root)};
}

}  // namespace scenes::world
