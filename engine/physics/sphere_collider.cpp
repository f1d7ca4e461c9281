/*
 * Scales the sphere to world size: scale (1, -3, 2) triples the radius, kept positive, but mirrors
 * the centre in y.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShapeDesc SphereCollider::shape_desc(const Vec3& scale) const {
    ShapeDesc s;
    s.kind = ShapeKind::Sphere;
    s.offset = centre_ * scale;
    Vec3 a = glm::abs(scale);
    s.size = Vec3(std::abs(radius_) * std::max({a.x, a.y, a.z}), 0.0f, 0.0f);
    return s;
}

}  // namespace engine
