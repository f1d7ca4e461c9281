/*
 * Turns two input axes into a step along the object's own X and Z each frame; its own Y gets no
 * movement.
 */
#include "game/world/debug_mover.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace {
constexpr float kStepPerFrame = 0.1f;
}

void DebugMover::frame_step() {
    engine::Input& input = world().input();
    const float a = input.get_axis(moveAxisA), b = input.get_axis(moveAxisB);
    transform().translate(engine::Vec3(kStepPerFrame * a, 0.0f, kStepPerFrame * b),
                          engine::Space::Self);
}
