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

/// Whether the tilt view leads (no gyroscope, or the scene forces it); tells which view leads,
/// and switches the gyroscope on when it does. The tilt view goes on or off with the answer and
/// the desk view goes off, whichever leads.
bool ChooseTilt(engine::World& w, engine::Object& rig, bool forced) {
    const bool tilt = !w.device().gyroscope_present || forced;
    w.log().info(tilt ? ViewSelectionTexts::tiltChosen : ViewSelectionTexts::gyroscopeChosen);
    if (!tilt) w.input().set_gyro_enabled(true);
    Switch<TiltViewController>(rig, tilt);
    Switch<KeyboardMouseViewController>(rig, false);
    return tilt;
}
}  // namespace

void ViewControllerSelector::on_start() {
    if (selectionOff) return;
    engine::Object& rig = *viewRig;
    const bool tilt = ChooseTilt(world(), rig, forceTiltView);
    if (!tilt) {
        gyroHiddenObject->set_active(false);
        Switch<engine::Camera>(rig, true);
    }
    Switch<GyroscopeViewController>(rig, !tilt);
}

void ViewControllerSelectorLite::on_start() {
    if (selectionOff) return;
    ChooseTilt(world(), *viewRig, forceTiltView);
}
