#pragma once
// A rigid body: gives its object (and the colliders on it and its children) mass and motion.
//
// A dynamic body is moved by the physics steps and writes its pose back to the transform after
// each step; setting the transform (or a parent's) teleports it there at the next step, keeping
// its velocity, so a body parented to a moving platform rides along. A kinematic body is moved
// only by its transform, and pushes dynamic bodies without being pushed; it reads zero velocity.
//
// Forces and velocity changes are gathered and applied at the start of the next physics step,
// h seconds long:
//   Force          Δv = F / m · h        Acceleration    Δv = a · h
//   Impulse        Δv = J / m            VelocityChange  Δv = v
// (torques likewise, through the inverse inertia tensor). Then drag acts, once per step:
//   v ← v / (1 + drag · h),   ω ← ω / (1 + angular_drag · h);
// then the step adds gravity, solves contacts and moves the body. Frozen axes (constraints, in
// world axes) keep their position or rotation; their velocity reads zero after the step.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/root_motion.h"
#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/physics/physics_handle.h"

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode { Force = 0, Acceleration = 1, Impulse = 2, VelocityChange = 3 };

/// Axes a body may not move along or turn about (flags).
enum class Constraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = 0x07,
    FreezeRotation = 0x38,
    FreezeAll = 0x3F,
};
constexpr Constraints operator|(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr Constraints operator&(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr Constraints operator~(Constraints a) {
    return static_cast<Constraints>(~static_cast<std::uint32_t>(a) & 0x3Fu);
}
/// True when every flag of `flags` is set in `set`.
constexpr bool has(Constraints set, Constraints flags) { return (set & flags) == flags; }

class RigidBody : public Component, public RootMotionSink {
public:
    static constexpr float kMinimumMass = 1e-7f;

    RigidBody();
    /// Copies the settings (for object copies); velocity and physics state are fresh.
    RigidBody(const RigidBody& other);
    ~RigidBody() override;

    float mass() const { return mass_; }
    /// Clamped to at least kMinimumMass.
    void set_mass(float mass);
    float drag() const { return drag_; }
    void set_drag(float drag);
    float angular_drag() const { return angular_drag_; }
    void set_angular_drag(float drag);
    bool use_gravity() const { return use_gravity_; }
    void set_use_gravity(bool on);
    bool is_kinematic() const { return kinematic_; }
    void set_kinematic(bool on);
    Constraints constraints() const { return constraints_; }
    void set_constraints(Constraints c);

    /// A dynamic body that has rested (below kSleepSpeed, linear and angular) for
    /// kSleepDelay seconds sleeps: Bullet no longer steps it or tests its contacts, which keep
    /// their last points, so collision and trigger stays go on. It wakes when its velocity,
    /// pose, forces or settings change, when another body touches it, and when a collider
    /// near it appears, moves or goes away. Kinematic bodies never sleep.
    static constexpr float kSleepSpeed = 0.05f;
    static constexpr float kSleepDelay = 2.0f;
    bool is_sleeping() const;
    void wake_up();

    /// World space, units per second.
    Vec3 velocity() const;
    void set_velocity(const Vec3& v);
    /// World space, radians per second.
    Vec3 angular_velocity() const;
    void set_angular_velocity(const Vec3& w);

    /// The object's world pose; setting it teleports the body at the next step.
    Vec3 position() const;
    void set_position(const Vec3& p);
    Quat rotation() const;
    void set_rotation(const Quat& q);

    /// World-space force (see the table above); ignored by kinematic bodies.
    void add_force(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// A force given in the body's own axes.
    void add_relative_force(const Vec3& force, ForceMode mode = ForceMode::Force);
    void add_torque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void add_relative_torque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    /// Root motion from an animator: a dynamic body takes the horizontal velocity and keeps its
    /// vertical one (gravity); a kinematic or inactive one moves its transform by velocity · dt.
    /// The turn is applied on the world side of the rotation (rotation ← turn · rotation).
    void apply_root_motion(const Vec3& velocity, const Quat& turn, float dt) override;
    /// A sleeping dynamic body (its velocity at rest), or a kinematic or inactive one, whose pose
    /// a still root would set to itself.
    bool unmoved_by_still_root() const override;

    void on_enable() final;
    void on_disable() final;

private:
    friend class PhysicsWorld;

    /// The colliders it owns keep a copy of its object's phases.
    void object_phases_grew() override;
    void apply_motion_settings();
    btVector3 linear_factor() const;
    btVector3 angular_factor() const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angular_drag_ = 0.05f;
    bool use_gravity_ = true;
    bool kinematic_ = false;
    Constraints constraints_ = Constraints::None;

    std::unique_ptr<btRigidBody> body_;
    std::array<Vec3, 4> pending_force_{};   // by ForceMode
    std::array<Vec3, 4> pending_torque_{};
    bool pushed_ = false;               // a force or torque was added since the last step

    // Kept by the physics world while the body is registered.
    PhysicsWorld* physics_ = nullptr;
    std::size_t slot_ = 0;
    detail::PhysicsHandle handle_;
    bool in_world_ = false;
    bool dirty_ = true;                 // shape or kind must be rebuilt
    bool root_ = false;                 // its object has no parent (as of the last placing)
    bool solid_apart_ = false;          // its one solid collider lies on another object (as of the last build)
    Transform* own_transform_ = nullptr;  // its object's, kept at hand for the step
    std::vector<Collider*> solids_;     // the colliders its shape is made of, in child order
    std::unique_ptr<btCompoundShape> compound_;
    btTransform offset_ = btTransform::getIdentity();  // body frame in the object's frame
    Vec3 synced_position_{0.0f};
    Quat synced_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    // The orientation last read back from Bullet for a body at the top of its hierarchy, and the
    // rotation it gave: while both Bullet's and the transform's stay as they were, reading it
    // again would give the same.
    btMatrix3x3 read_basis_ = btMatrix3x3::getIdentity();
    Quat read_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool read_basis_valid_ = false;
    Vec3 velocity_before_step_{0.0f};
};

}  // namespace engine
