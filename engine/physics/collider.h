#pragma once
// A collider: the shape of an object for contacts, triggers and queries.
//
// A collider belongs to the rigid body on its own object or its nearest ancestor (a compound
// body); without one it is static. It follows its object's transform, scale included. While it
// is enabled and its object active it takes part in the physics world.
//
// Messages. A pair of touching colliders needs a rigid body (dynamic or kinematic) on at least
// one side, and layers that collide. A pair where either collider is a trigger gives
// on_trigger_enter / stay / exit, otherwise on_collision_enter / stay / exit with a Collision.
// Enter comes in the physics step where the pair first touches, stay in each later step while it
// touches, exit in the first step it no longer does; within a step every exit comes before every
// enter, and every enter before every stay. Both sides hear each message: every component of
// the collider's object, and for a collider of a compound body the components of the body's
// object too, enabled or not, while the object is active. A body moved by setting its transform
// gives exits and enters as its overlaps change.
//
// Disabling a collider, hiding its object or destroying it ends its pairs without exit
// messages: the game turns colliders off and on again to have what is inside detected anew (the
// lift), and a trigger that turns itself off on entry must not hear the avatar leave (the rising
// platforms). Components that must undo something when their collider goes away do it in their
// own disable call. Enabling the collider again gives enter messages, at the next physics step,
// for everything it then touches.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/physics/bounds.h"
#include "engine/physics/physics_handle.h"
#include "engine/physics/shape_desc.h"

namespace engine {

class PhysicsWorld;
class RigidBody;
class ContactTracker;

class Collider : public Component {
public:
    ~Collider() override;

    bool is_trigger() const { return trigger_; }
    /// Switchable at run time; the collider's pairs change kind (exit of the old, enter of the new).
    void set_trigger(bool on);

    /// How much the surface grips what slides on it: the product of both sides' frictions holds
    /// at a contact (0 slides freely; 0.5 unless set). A collider that is part of a rigid body
    /// grips as its body does (0.5). Negative and non-finite values are ignored.
    float friction() const { return friction_; }
    void set_friction(float friction);

    /// The rigid body this collider belongs to (its object's or the nearest ancestor's active
    /// and enabled one), or null when it is static.
    RigidBody* attached_rigid_body() const;
    /// The world-space box around the collider at its object's current pose.
    Bounds bounds() const;
    /// The point of the collider nearest to `position`; `position` itself when it is inside.
    Vec3 closest_point(const Vec3& position) const;

    /// The shape this collider has when its object's world scale is `scale`.
    virtual ShapeDesc shape_desc(const Vec3& scale) const = 0;

    void on_enable() final;
    void on_disable() final;

protected:
    Collider() { mark_engine_kind(detail::ColliderKind); }
    /// Copies the settings (for object copies); the physics state is fresh.
    Collider(const Collider& other) : Component(other), trigger_(other.trigger_), friction_(other.friction_) {}
    /// Sets a setting of the shape; the physics world takes it in before its next query or step.
    template <class T>
    void set_shape_setting(T& field, const T& value) {
        field = value;
        shape_changed();
    }
    void shape_changed();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class RigidBody;

    void object_phases_grew() override { refresh_heard(); }
    /// Copies the phases of its object's components, and of its body's object's when the body
    /// lies on another object, so that the contacts are sorted without reading either object.
    void refresh_heard();

    bool trigger_ = false;
    float friction_ = 0.5f;

    // Kept by the physics world while the collider is registered.
    PhysicsWorld* physics_ = nullptr;
    std::uint32_t id_ = 0;   // new at each registration: a re-enabled collider starts fresh pairs
    std::size_t slot_ = 0;   // index in the world's list
    int pairs_ = 0;          // pairs the contact tracker holds for it
    detail::Placement placement_ = detail::Placement::None;
    detail::PhysicsHandle handle_;
    RigidBody* owner_ = nullptr;
    Object* own_object_ = nullptr;  // its object, kept at hand for the messages
    unsigned own_heard_ = 0;   // the object's component phases (refresh_heard)
    unsigned body_heard_ = 0;  // the body's object's, when the body lies on another object
    bool body_apart_ = false;  // the body lies on another object, which hears the messages too
    bool built_trigger_ = false;
    int layer_ = 0;
    ShapeDesc desc_;
    BuiltShape shape_;
    std::unique_ptr<btCollisionObject> own_;
    std::uint32_t synced_changes_ = 0;  // the transform's change count when last taken in
    Vec3 synced_position_{0.0f};
    Quat synced_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
