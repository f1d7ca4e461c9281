/*
 * Describes the scaled capsule by its radius and the half length of its core segment, caps
 * excluded.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShapeDesc CapsuleCollider::shape_desc(const Vec3& scale) const {
    const int axis = static_cast<int>(axis_);
    const Vec3 a = glm::abs(scale);
    const float cross = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
    const float r = std::abs(radius_) * cross;
    const float h = std::abs(height_) * a[axis];
    ShapeDesc s;
    s.kind = ShapeKind::Capsule;
    s.offset = centre_ * scale;
    // Height 2 with radius 0.5 gives 0.5; height 0.8 gives 0, a sphere.
    s.size = Vec3(r, std::max(0.0f, 0.5f * h - r), 0.0f);
    s.axis = axis;
    return s;
}

}  // namespace engine
