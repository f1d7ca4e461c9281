#include "app/gaze_command.h"

#include <stdexcept>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_file.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/input/dwell_click_pointer.h"
#include "game/input/gaze_pointer.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/sensor_view_controller.h"

namespace app {

namespace {

/// Turning the view moves a head that is not at the view's pivot (a camera behind the rig), so
/// the aim is worked out again from where the head will be, a few times over.
constexpr int kAimRounds = 8;

/// The object the pointer looks from: the gaze pointer's head, else the dwell pointer's camera.
engine::Object* PointerHead(engine::World& world) {
    if (auto gaze = world.find_object_of_type<GazePointer>()) return gaze->headObject.get();
    if (auto dwell = world.find_object_of_type<DwellClickPointer>())
        return dwell->eventCamera ? &dwell->eventCamera->object() : nullptr;
    return nullptr;
}

/// The view that turns `head`: the head's own or an ancestor's enabled view.
template <class View>
engine::Object* Turning(engine::Object& head) {
    for (engine::Object* o = &head; o; o = o->parent())
        if (auto v = o->get_component<View>(); v && v->is_active_and_enabled()) return o;
    return nullptr;
}

engine::Vec3 MiddleOf(const engine::Object& o) {
    if (auto c = o.get_component<engine::Collider>(); c && c->is_active_and_enabled()) return c->bounds().centre;
    return o.transform().position();
}

}  // namespace

GazeAim aim_at(engine::World& world, const std::string& name) {
    // "Row/Change": the child Change of the object Row (controls that share a name, one per row).
    const std::size_t slash = name.find('/');
    engine::Ref<engine::Object> target = world.find(name.substr(0, slash));
    if (target && slash != std::string::npos) target = engine::Ref<engine::Object>(target->find_child(name.substr(slash + 1)));
    if (!target) return {std::nullopt, "nothing to look at named " + engine::quote_input(name)};
    engine::Object* head = PointerHead(world);
    if (!head) return {std::nullopt, "this scene has no pointer to look with"};
    engine::Object* view = Turning<GyroViewController>(*head);
    if (!view) {
        if (Turning<SensorViewController>(*head))
            return {std::nullopt, "the view follows the phone's sensors, not the head (choose view 1 on the splash screen)"};
        return {std::nullopt, "nothing turns the pointer's view with the head"};
    }

    // The view's rotation is the head's turned by a fixed rotation (the gyro view's reference
    // and yaw), so turning the head by some rotation turns the view by the same.
    const engine::Quat viewNow = view->transform().rotation();
    const engine::Vec3 pivot = view->transform().position();
    const engine::Quat headInView = glm::inverse(viewNow) * head->transform().rotation();
    const engine::Vec3 headOffset = glm::inverse(viewNow) * (head->transform().position() - pivot);
    const engine::Vec3 goal = MiddleOf(*target);
    engine::Vec3 eye = head->transform().position();
    engine::Quat viewWanted = viewNow;
    for (int i = 0; i < kAimRounds; ++i) {
        const engine::Quat look = engine::look_rotation(goal - eye, engine::kUp, head->transform().rotation());
        viewWanted = look * glm::inverse(headInView);
        eye = pivot + viewWanted * headOffset;
    }
    const engine::Quat deviceHead = world.input().device().head_orientation();
    return {glm::normalize(deviceHead * glm::inverse(viewNow) * viewWanted), {}};
}

void add_gaze_command(ScriptCommandSet& set, engine::World& world) {
    set.add(script_command::kGaze, {{ArgKind::Text, "NAME"}}, [&world](const ScriptArgs& a) {
        GazeAim aim = aim_at(world, a.text(0));
        if (!aim.head) throw std::runtime_error(aim.error);
        world.input().device().set_head_orientation(*aim.head);
    });
}

}  // namespace app
