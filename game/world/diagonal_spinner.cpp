/*
 * Spins the object in place; the turn leaves up plus right unchanged, so the axis holds steady.
 */
#include "game/world/diagonal_spinner.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"

void DiagonalSpinner::frame_step() {
    engine::Transform& t = transform();
    t.rotate_around(t.position(), engine::normalized(t.up() + t.right()), 90.0f * world().time().delta_time);
}
