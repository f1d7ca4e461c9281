/*
 * Each frame turns by a newly drawn whole-degree speed times the frame's time.
 */
#include "game/world/spinner.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

void Spinner::frame_step() {
    const int r = world().random().range(1500, 2500);
    transform().rotate(engine::kForward, static_cast<float>(r) * world().time().delta_time);
}
