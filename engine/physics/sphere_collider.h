#pragma once
// A sphere collider: a centre and a radius; the radius scales with the largest axis of its object.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;

    const Vec3& centre() const { return centre_; }
    void set_centre(const Vec3& c) { set_shape_setting(centre_, c); }
    float radius() const { return radius_; }
    void set_radius(float r) { set_shape_setting(radius_, r); }

    ShapeDesc shape_desc(const Vec3& scale) const override;

private:
    Vec3 centre_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
