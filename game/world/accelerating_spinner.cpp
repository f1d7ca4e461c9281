/*
 * Rotates by an angle that grows with real time: spinY 0.5 gives 5 per frame at 10 s and 30 at 60
 * s.
 */
#include "game/world/accelerating_spinner.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

void AcceleratingSpinner::frame_step() {
    const float t = static_cast<float>(world().time().real_time);
    transform().rotate(engine::Vec3(spinX * t, spinY * t, spinZ * t));
}
