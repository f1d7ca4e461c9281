/*
 * Turns the centre and size into a scaled box description with non-negative half extents.
 */
#include "engine/physics/box_collider.h"

namespace engine {

ShapeDesc BoxCollider::shape_desc(const Vec3& scale) const {
    ShapeDesc s;
    s.kind = ShapeKind::Box;
    s.offset = centre_ * scale;
    s.size = glm::abs(size_ * scale) * 0.5f;
    return s;
}

}  // namespace engine
