#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::set_centre(const Vec3& c) {
    centre_ = c;
    shape_changed();
}

void SphereCollider::set_radius(float r) {
    radius_ = r;
    shape_changed();
}

ShapeSpec SphereCollider::shape_spec(const Vec3& scale) const {
    ShapeSpec s;
    s.kind = ShapeKind::Sphere;
    s.offset = centre_ * scale;
    Vec3 a = glm::abs(scale);
    s.size = Vec3(std::abs(radius_) * std::max({a.x, a.y, a.z}), 0.0f, 0.0f);
    return s;
}

}  // namespace engine
