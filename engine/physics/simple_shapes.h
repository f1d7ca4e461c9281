#pragma once
// Direct answers for boxes, spheres and capsules, the shapes nearly every collider has: where a
// ray first enters one, and the point of one nearest to a point. Everything is in the shape's
// own frame. Bullet's general convex tests (GJK) answer the same questions for any shape, at
// many times the cost.

#include <btBulletCollisionCommon.h>

#include <optional>

namespace engine::detail {

struct RayEntry {
    btScalar fraction;  ///< along the ray, 0 at its start and 1 at its end
    btVector3 normal;   ///< outwards, unit length
};

/// Whether the shape is a box, a sphere or a capsule.
bool is_simple(const btCollisionShape& shape);

/// Where the ray from `from` to `to` enters the shape; nothing when it misses, or when it starts
/// inside or on the surface.
std::optional<RayEntry> ray_entry(const btCollisionShape& shape, const btVector3& from, const btVector3& to);

/// The point of the shape nearest to `p`; `inside` tells whether `p` is within it (then the
/// point is `p` itself).
btVector3 nearest_on(const btCollisionShape& shape, const btVector3& p, bool& inside);

}  // namespace engine::detail
