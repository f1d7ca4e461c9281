/*
 * Rotates its object each frame; spinZ 45 makes 90 degrees a second, while spinX 1 makes 60 at 60
 * frames per second.
 */
#include "game/world/axis_rotator.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

void AxisRotator::frame_step() {
    const float dt = world().time().delta_time;
    transform().rotate(engine::Vec3(spinX, spinY, spinZ * dt * 2.0f));
}
