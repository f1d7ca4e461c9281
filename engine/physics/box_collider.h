#pragma once
// A box collider: a centre and a size in its object's space.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    const Vec3& centre() const { return centre_; }
    void set_centre(const Vec3& c) { set_shape_setting(centre_, c); }
    const Vec3& size() const { return size_; }
    void set_size(const Vec3& s) { set_shape_setting(size_, s); }

    ShapeDesc shape_desc(const Vec3& scale) const override;

private:
    Vec3 centre_{0.0f};
    Vec3 size_{1.0f};
};

}  // namespace engine
