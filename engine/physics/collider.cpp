/*
 * Ties a collider to the physics world and answers geometric queries about it. Enabling adds it;
 * disabling or destruction removes it while physics_ is set. A trigger change is only reported to
 * the world as a structure change, whereas bounds and closest_point read the transform at the time
 * of the call.
 */
#include "engine/physics/collider.h"

#include <cmath>
#include <optional>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

namespace {

/// The collider's shape at its object's pose now: the built one when it still fits.
struct CurrentShape {
    // Keeps a shape built for one query alive for as long as `shape` points to it.
    std::optional<BuiltShape> temporary;
    const btCollisionShape* shape = nullptr;
    btTransform pose;
};

}  // namespace

Collider::~Collider() {
    if (physics_) physics_->remove(*this);
}

void Collider::on_enable() { world().service<PhysicsWorld>().add(*this); }

void Collider::on_disable() {
    if (physics_) physics_->remove(*this);
}

// Records the component phases of this object and, only if the owning body sits on another object,
// of that one too; otherwise body_heard_ is 0.
void Collider::refresh_heard() {
    const Object& own = object();
    own_heard_ = own.component_phases();
    body_apart_ = owner_ && &owner_->object() != &own;
    body_heard_ = body_apart_ ? owner_->object().component_phases() : 0;
}

void Collider::set_trigger(bool on) {
    if (on == trigger_) return;
    trigger_ = on;
    shape_changed();
}

void Collider::set_friction(float friction) {
    // A negative or non-finite value leaves the old friction in place.
    if (!std::isfinite(friction) || friction < 0.0f) return;
    friction_ = friction;
    if (own_) own_->setFriction(friction);
}

void Collider::shape_changed() {
    if (physics_) physics_->structure_changed();
}

// Searches from this object upwards, skipping disabled bodies, so an ancestor's body can be the
// answer; null if none is enabled.
RigidBody* Collider::attached_rigid_body() const {
    for (const Object* o = &object(); o; o = o->parent())
        for (RigidBody* b : o->get_components<RigidBody>())
            if (b->is_active_and_enabled()) return b;
    return nullptr;
}

namespace {
CurrentShape current_shape(const Collider& c, const ShapeDesc& built_desc, const BuiltShape& built) {
    const Transform& t = c.transform();
    ShapeDesc desc = c.shape_desc(t.lossy_scale());
    CurrentShape out;
    // The offset is already scaled, so the pose needs only position and rotation.
    out.pose = bullet::pose(t.position(), t.rotation()) * btTransform(btQuaternion::getIdentity(), bullet::to_bt(desc.offset));
    // A scale change since the shape was built makes the descriptions differ, and a temporary is
    // used instead.
    if (built.shape && desc == built_desc) {
        out.shape = built.shape.get();
    } else {
        out.temporary = build_shape(desc);
        out.shape = out.temporary->shape.get();
    }
    return out;
}
}  // namespace

Bounds Collider::bounds() const {
    CurrentShape s = current_shape(*this, desc_, shape_);
    btVector3 lo, hi;
    s.shape->getAabb(s.pose, lo, hi);
    Vec3 a = bullet::to_vec3(lo), b = bullet::to_vec3(hi);
    // Corners -1 and 3 along an axis give centre 1, extent 2.
    return Bounds{(a + b) * 0.5f, (b - a) * 0.5f};
}

Vec3 Collider::closest_point(const Vec3& position) const {
    CurrentShape s = current_shape(*this, desc_, shape_);
    return nearest_point(*s.shape, s.pose, position).point;
}

}  // namespace engine
