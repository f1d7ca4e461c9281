/*
 * Shifts an object by speed times frame time and sends it back to its start when a countdown runs
 * out.
 */
#include "game/world/looping_mover.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

void LoopingMover::on_start() {
    startPosition = movedObject->transform().position();
    lifetimeReset = lifetime;
}

void LoopingMover::frame_step() {
    const float dt = world().time().delta_time;
    lifetime -= dt;
    engine::Transform& t = movedObject->transform();
    // Axes add up: with two of them on, speed 3 moves the object about 4.24 units a second.
    for (auto [on, axis] : {std::pair{moveX, engine::kRight}, std::pair{moveY, engine::kUp},
                            std::pair{moveZ, engine::kForward}})
        if (on) t.set_position(t.position() + axis * speed * dt);
    if (lifetime <= 0.0f) {
        t.set_position(startPosition);
        lifetime = lifetimeReset;
    }
}
