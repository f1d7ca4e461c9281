#include "game/input/view_controller_selector.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/input/gyroscope_view_controller.h"
#include "game/input/keyboard_mouse_view_controller.h"
#include "game/input/tilt_view_controller.h"

namespace {
template <class T>
void Switch(engine::Object& rig, bool on) {
    rig.get_component<T>()->set_enabled(on);
}

bool TiltWanted(engine::World& w, bool forced) { return !w.device().gyroscope_present || forced; }
}  // namespace

void ViewControllerSelector::on_start() {
    if (selectionOff) return;
    engine::World& w = world();
    engine::Object& rig = *viewRig;
    if (TiltWanted(w, forceTiltView)) {
        w.log().info(ViewSelectionTexts::tiltChosen);
        Switch<TiltViewController>(rig, true);
        Switch<GyroscopeViewController>(rig, false);
        Switch<KeyboardMouseViewController>(rig, false);
        return;
    }
    w.log().info(ViewSelectionTexts::gyroscopeChosen);
    gyroHiddenObject->set_active(false);
    Switch<engine::Camera>(rig, true);
    w.input().set_gyro_enabled(true);
    Switch<TiltViewController>(rig, false);
    Switch<GyroscopeViewController>(rig, true);
    Switch<KeyboardMouseViewController>(rig, false);
}

void ViewControllerSelectorLite::on_start() {
    if (selectionOff) return;
    engine::World& w = world();
    engine::Object& rig = *viewRig;
    if (TiltWanted(w, forceTiltView)) {
        w.log().info(ViewSelectionTexts::tiltChosen);
        Switch<TiltViewController>(rig, true);
        Switch<KeyboardMouseViewController>(rig, false);
        return;
    }
    w.log().info(ViewSelectionTexts::gyroscopeChosen);
    w.input().set_gyro_enabled(true);
    Switch<TiltViewController>(rig, false);
    Switch<KeyboardMouseViewController>(rig, false);
}
