/*
 * Picks the direction before stepping, so the object can pass a limit by part of a step and turns
 * on the next frame.
 */
#include "game/world/ping_pong_slider.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

void PingPongSlider::frame_step() {
    const float x = transform().local_position().x;
    if (x >= limit) movingPositive = false;
    else if (x <= -limit) movingPositive = true;
    const float step = slideSpeed * world().time().delta_time;
    transform().set_local_position(engine::Vec3(movingPositive ? x + step : x - step, 0.0f, 0.0f));
}
