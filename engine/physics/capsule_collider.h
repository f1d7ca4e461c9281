#pragma once
// A capsule collider: a centre, a radius, a height (end to end, caps included) and the axis it
// lies along. The characters change centre and height at run time (crouching).

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;

    const Vec3& centre() const { return centre_; }
    void set_centre(const Vec3& c) { set_shape_setting(centre_, c); }
    float radius() const { return radius_; }
    void set_radius(float r) { set_shape_setting(radius_, r); }
    /// End to end; a height below twice the radius gives a sphere.
    float height() const { return height_; }
    void set_height(float h) { set_shape_setting(height_, h); }
    Axis axis() const { return axis_; }
    void set_axis(Axis a) { set_shape_setting(axis_, a); }

    /// The radius scales with the larger of the two cross axes, the height with the long one.
    ShapeDesc shape_desc(const Vec3& scale) const override;

private:
    Vec3 centre_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis axis_ = Axis::Y;
};

}  // namespace engine
