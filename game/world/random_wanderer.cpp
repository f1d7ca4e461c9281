/*
 * Faces a random whole-degree yaw at creation, then moves ahead each frame while a timer counts
 * towards the next turn.
 */
#include "game/world/random_wanderer.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"

void RandomWanderer::on_create() {
    startYaw = static_cast<float>(world().random().range(0, 360));
    transform().set_euler_angles(engine::Vec3(0.0f, startYaw, 0.0f));
}

void RandomWanderer::frame_step() {
    const float dt = world().time().delta_time;
    // Tested before this frame's time is added: with an interval of 0 the first frame only walks.
    if (turnTimer > turnInterval) {
        lastTurn = world().random().range(-45.0f, 45.0f);
        targetAngles.y += lastTurn;
        transform().set_euler_angles(engine::slerp(transform().euler_angles(), targetAngles, turnBlend));
        turnTimer = 0.0f;
    }
    transform().translate(engine::Vec3(0.0f, 0.0f, speed * dt));
    turnTimer += dt;
}
