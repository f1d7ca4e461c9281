/*
 * Rebuilds the rig's rotation each frame from yaw, reference and the head's orientation, and
 * compares it with the one written last to notice turns made elsewhere.
 */
#include "game/input/gyro_view_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "game/input/head_orientation_plugin.h"
#include "game/input/input_manager.h"
#include "game/input/view_input.h"

void GyroViewController::on_start() {
    reference = engine::euler(-90.0f, 0.0f, 0.0f);
    HeadOrientationPlugin::InitProvider(world());
}

void GyroViewController::frame_step() {
    yaw = TurnedYaw(world(), *inputManager, yaw, turnDirection, world().time().delta_time);
    const engine::Quat q = HeadOrientationPlugin::GetOrientation(world());

    // Before the first write there is nothing to compare with. Setting reference to q cancels the
    // head's part for this frame, so only the outside heading remains, without its pitch or roll.
    if (wrote_ && TurnedFromOutside(transform().rotation(), written_)) {
        yaw = engine::to_euler(transform().rotation()).y;
        reference = q;
    }
    written_ = engine::euler(0.0f, yaw, 0.0f) * glm::inverse(reference) * q;
    transform().set_rotation(written_);
    // Read back, so that a change made in storing the rotation is not taken for an outside turn.
    written_ = transform().rotation();
    wrote_ = true;

    if (resetRequested || (recenterOnTouch && world().input().touch_count() >= 1)) {
        reference = q;
        resetRequested = false;
    }
}

void GyroViewController::ResetView() { resetRequested = true; }

const engine::HandlerTable* GyroViewController::handlers() const {
    static const auto table = engine::HandlerTable().add("ResetView", &GyroViewController::ResetView);
    return &table;
}

void GyroSupportLabel::on_start() {
    label->set_text(std::string(world().device().gyroscope_present ? supportedText : unsupportedText));
}
