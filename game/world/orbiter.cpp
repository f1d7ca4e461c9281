/*
 * Restores the radius before turning about the centre each frame, so a centre that has moved is
 * caught up with first.
 */
#include "game/world/orbiter.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"

void Orbiter::KeepRadius() {
    const engine::Vec3 c = center->transform().position();
    transform().set_position(c + engine::normalized(transform().position() - c) * radius);
}

void Orbiter::frame_step() {
    KeepRadius();
    transform().rotate_around(center->transform().position(), engine::kUp, degreesPerSecond * world().time().delta_time);
}
