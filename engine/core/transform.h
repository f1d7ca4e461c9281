#pragma once
// Position, rotation and scale of an object, local to its parent, with world-space views.

#include <cstdint>

#include "engine/math/types.h"

namespace engine {

class Object;

enum class Space { Self, World };

namespace detail {
/// Told when a watched transform's world pose goes out of date (the physics world, which then
/// places only the colliders and bodies that moved).
class MoveListener {
public:
    virtual void moved(std::uint32_t watch) = 0;

protected:
    ~MoveListener() = default;
};
}  // namespace detail

class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}

    Object& object() const { return *owner_; }

    // Local pose (relative to the parent).
    const Vec3& local_position() const { return local_position_; }
    void set_local_position(const Vec3& p) {
        local_position_ = p;
        changed();
    }
    const Quat& local_rotation() const { return local_rotation_; }
    void set_local_rotation(const Quat& q);
    const Vec3& local_scale() const { return local_scale_; }
    void set_local_scale(const Vec3& s);
    /// Local Euler angles in degrees, each in [0, 360).
    Vec3 local_euler_angles() const;
    void set_local_euler_angles(const Vec3& degrees);

    // World pose.
    Vec3 position() const;
    void set_position(const Vec3& p);
    Quat rotation() const;
    void set_rotation(const Quat& q);
    Vec3 euler_angles() const;
    void set_euler_angles(const Vec3& degrees);
    void set_position_and_rotation(const Vec3& p, const Quat& q);
    /// The local position and rotation that set_position(p) and set_rotation(q) would keep.
    Vec3 local_position_for(const Vec3& p) const;
    Quat local_rotation_for(const Quat& q) const;
    /// The world scale, ignoring any skew from rotated non-uniform parents.
    Vec3 lossy_scale() const;

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;

    Mat4 local_matrix() const;
    Mat4 local_to_world() const;
    Mat4 world_to_local() const;
    Vec3 transform_point(const Vec3& p) const;
    Vec3 transform_direction(const Vec3& d) const;  // rotation only
    Vec3 transform_vector(const Vec3& v) const;     // rotation and scale
    Vec3 inverse_transform_point(const Vec3& p) const;
    Vec3 inverse_transform_direction(const Vec3& d) const;

    void translate(const Vec3& delta, Space space = Space::Self);
    /// Rotates by Euler angles in degrees (z, then x, then y), about own or world axes.
    void rotate(const Vec3& euler_degrees, Space space = Space::Self);
    void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    /// Turns about `axis` through the world point `point`, moving and rotating.
    void rotate_around(const Vec3& point, const Vec3& axis, float degrees);
    /// Turns so that forward points at `target` (no change when the target is here).
    void look_at(const Vec3& target, const Vec3& world_up = kUp);

    /// The world pose is out of date: the local pose or the parent changed. Marks the children
    /// too (the object calls it when it changes parents).
    void changed();
    /// Counts the times the world pose went out of date: equal counts mean an unchanged pose.
    std::uint32_t changes() const { return changes_; }
    /// Tells `listener` the number `watch` each time the world pose goes out of date (null
    /// stops it). The pose must be read once after watching starts: a pose already out of date
    /// tells nothing until it has been brought up to date.
    void watch(detail::MoveListener* listener, std::uint32_t watch) {
        listener_ = listener;
        watch_ = watch;
    }
    detail::MoveListener* listener() const { return listener_; }
    std::uint32_t watch_number() const { return watch_; }

private:
    /// Brings the world pose up to date, the parent's first.
    void refresh() const;
    /// The world matrix, worked out when first asked for after a change.
    const Mat4& matrix() const;

    Object* owner_;
    detail::MoveListener* listener_ = nullptr;
    std::uint32_t watch_ = 0;
    Vec3 local_position_{0.0f};
    Quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 local_scale_{1.0f};

    // The world pose, worked out when first asked for after a change. A transform out of date
    // has all its descendants out of date too, so marking stops at one already marked.
    mutable bool stale_ = true;
    std::uint32_t changes_ = 0;
    mutable bool matrix_stale_ = true;
    mutable bool inverse_stale_ = true;
    mutable Mat4 world_{1.0f};
    mutable Mat4 inverse_{1.0f};
    mutable Vec3 world_position_{0.0f};
    mutable Quat world_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vec3 world_scale_{1.0f};
};

}  // namespace engine
