/*
 * Moves towards a stored target each frame; the frame that finds it reached only picks the next
 * one and does not move. A target is copied when it is picked, so a waypoint that shifts
 * afterwards is not followed.
 */
#include "game/world/waypoint_mover.h"

#include "engine/core/missing.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"

void WaypointMover::on_start() { currentTarget = engine::at(waypoints, 0)->transform().position(); }

void WaypointMover::frame_step() {
    const engine::Vec3 at = transform().position();
    if (!engine::approximately(at, currentTarget)) {
        transform().set_position(engine::move_towards(at, currentTarget, speed * world().time().delta_time));
        return;
    }
    // Reached: on to the next, unless this was the last.
    const int next = waypointIndex + 1;
    // The index stays on the last entry.
    if (next >= static_cast<int>(waypoints.size())) return;
    waypointIndex = next;
    currentTarget = engine::at(waypoints, waypointIndex)->transform().position();
}
