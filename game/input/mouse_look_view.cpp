/*
 * Adds the mouse axes, times their gains, to the object's rotation each frame while lookActive is
 * set. Yaw lives in the transform itself, whereas tilt accumulates in a field.
 */
#include "game/input/mouse_look_view.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"

void MouseLookView::frame_step() {
    if (!lookActive) return;
    engine::Input& input = world().input();
    engine::Transform& t = transform();
    // The sum is clamped, not the step: from 85, an axis value of 1 gives 95, held at 90.
    auto tiltBy = [&] { tilt = std::clamp(tilt + input.get_axis(verticalAxis) * verticalGain, lowestTilt, highestTilt); };
    switch (lookAxes) {
        case RotationAxes::MouseX:
            t.rotate(engine::kUp, input.get_axis(horizontalAxis) * horizontalGain, engine::Space::Self);
            break;
        case RotationAxes::MouseY:
            tiltBy();
            // Keeps the current yaw and sets roll to zero.
            t.set_local_euler_angles({-tilt, t.local_euler_angles().y, 0.0f});
            break;
        case RotationAxes::MouseXAndY: {
            const float x = t.local_euler_angles().y + input.get_axis(horizontalAxis) * horizontalGain;
            tiltBy();
            t.set_local_euler_angles({-tilt, x, 0.0f});
            break;
        }
    }
}
