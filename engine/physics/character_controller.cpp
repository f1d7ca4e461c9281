/*
 * Moves a character by ray casts: one sideways limits the step, then one down from the new spot
 * finds ground or lets it fall. The fall speed carries over from call to call until a landing
 * clears it. The transform is written once, at the end, and the reported velocity is the distance
 * really covered over the frame's time.
 */
#include "engine/physics/character_controller.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

bool CharacterController::simple_move(const Vec3& velocity) {
    const float dt = world().time().delta_time;
    // A zero or NaN frame time keeps the last grounded state and never reaches the division by dt
    // below.
    if (!(dt > 0.0f)) return grounded_;
    PhysicsWorld& physics = world().service<PhysicsWorld>();
    Transform& t = transform();
    const Vec3 start = t.position();

    // Sideways: as far as the way is clear, keeping the capsule's radius off what is in it.
    Vec3 flat(velocity.x, 0.0f, velocity.z);
    if (!std::isfinite(flat.x) || !std::isfinite(flat.z)) flat = Vec3(0.0f);
    Vec3 step = flat * dt;
    const float want = glm::length(step);
    Vec3 at = start;
    if (want > 0.0f) {
        const Vec3 dir = step / want;
        float go = want;
        if (auto hit = physics.raycast(start + centre, dir, want + radius, PhysicsWorld::kDefaultRaycastLayers,
                                       QueryTriggers::Ignore);
            hit && hit->object != &object() && !hit->object->is_child_of(object()))
            go = std::fmax(hit->distance - radius, 0.0f);
        at += dir * go;
    }

    // Down: gravity gathers while nothing is underfoot; the feet land on what is below.
    fall_speed_ += physics.gravity().y * dt;
    const float half = height * 0.5f;
    // Downward speed is negative: -3 over 0.1 s drops 0.3; an upward speed drops nothing.
    const float drop = std::fmax(-fall_speed_ * dt, 0.0f);
    grounded_ = false;
    const Vec3 from = at + centre;
    if (auto ground = physics.raycast(from, kDown, half + skin_width + drop, PhysicsWorld::kDefaultRaycastLayers,
                                      QueryTriggers::Ignore);
        ground && ground->object != &object() && !ground->object->is_child_of(object())) {
        // Solves for the feet, at.y + centre.y - half, touching the hit; with the default capsule
        // at.y becomes the ground height itself.
        at.y = ground->point.y - (centre.y - half);
        fall_speed_ = 0.0f;
        grounded_ = true;
    } else {
        at.y -= drop;
    }
    t.set_position(at);
    velocity_ = (at - start) / dt;
    return grounded_;
}

}  // namespace engine
