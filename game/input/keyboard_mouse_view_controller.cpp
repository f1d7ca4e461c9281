/*
 * Each frame first moves the object by lift axis and arrow keys along world axes, then, while the
 * left button is held, rebuilds its rotation from the accumulated drag angles.
 */
#include "game/input/keyboard_mouse_view_controller.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"

void KeyboardMouseViewController::frame_step() {
    engine::Input& input = world().input();
    engine::Transform& moved = movedObject->transform();
    const float dt = world().time().delta_time;
    const float h = input.get_axis(liftAxis);
    // The lift goes up and forward equally and is not scaled by frame time: an axis value of 0.1
    // moves 0.2 along both.
    moved.translate({0.0f, h * axisMoveFactor, h * axisMoveFactor}, engine::Space::World);
    const std::pair<engine::KeyCode, engine::Vec3> keys[] = {
        {engine::KeyCode::RightArrow, engine::kRight},
        {engine::KeyCode::LeftArrow, engine::kLeft},
        {engine::KeyCode::UpArrow, engine::kForward},
        {engine::KeyCode::DownArrow, engine::kBack},
    };
    // Held keys add up, so opposite arrows cancel out.
    for (const auto& [key, direction] : keys)
        if (input.get_key(key)) moved.translate(direction * keyMoveSpeed * dt, engine::Space::World);
    if (input.get_key(engine::KeyCode::Mouse0)) {
        dragYaw += input.get_axis(yawAxis) * dragYawSpeed * dt;
        // Clamping the stored angle keeps excess drag from piling up, so dragging back from a
        // limit takes effect at once.
        dragPitch = std::clamp(dragPitch + input.get_axis(pitchAxis) * dragPitchSpeed * dt, lowestPitch, highestPitch);
        moved.set_local_euler_angles({-dragPitch, dragYaw, 0.0f});
    }
}
