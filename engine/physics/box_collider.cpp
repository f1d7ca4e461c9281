#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::set_centre(const Vec3& c) {
    centre_ = c;
    shape_changed();
}

void BoxCollider::set_size(const Vec3& s) {
    size_ = s;
    shape_changed();
}

ShapeSpec BoxCollider::shape_spec(const Vec3& scale) const {
    ShapeSpec s;
    s.kind = ShapeKind::Box;
    s.offset = centre_ * scale;
    s.size = glm::abs(size_ * scale) * 0.5f;
    return s;
}

}  // namespace engine
