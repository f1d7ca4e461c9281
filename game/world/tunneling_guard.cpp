/*
 * Half-extents of 0.5, 1 and 2 with the default skin give a minimum of 0.5, a partial extent of
 * 0.45 and a square of 0.25.
 */
#include "game/world/tunneling_guard.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

void TunnelingGuard::on_enable() {
    body_ = get_component<engine::RigidBody>();
    collider_ = get_component<engine::Collider>();
    lastBodyPosition = body_->position();
    const engine::Vec3 e = collider_->bounds().extents;
    minimumExtent = std::min({e.x, e.y, e.z});
    partialExtent = minimumExtent * (1.0f - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}
