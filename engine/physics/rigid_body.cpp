/*
 * Wraps one Bullet body per component and turns the component's settings into Bullet's factors,
 * flags and velocities. The Bullet body exists from construction, so settings and velocities can
 * be set before the component joins a physics world; steps that need the world check physics_
 * first. Forces are only gathered here, and poses are read and written through the transform.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

// Starts with an empty shape and unit mass. Bullet's damping stays zero because drag is kept in
// the component's own fields; damping here would slow the body twice.
std::unique_ptr<btRigidBody> make_body() {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, detail::empty_shape(), btVector3(0, 0, 0));
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    info.m_linearSleepingThreshold = RigidBody::kSleepSpeed;
    info.m_angularSleepingThreshold = RigidBody::kSleepSpeed;
    return std::make_unique<btRigidBody>(info);
}

// NaN and infinities become 0, as do negatives.
float non_negative(float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; }

/// Velocities set this close to the current one leave a sleeping body asleep: game code that
/// sets a resting body's speed to zero every step must not keep it awake.
constexpr float kWakeChange2 = 1e-6f;

// Compares squared lengths, so the limit is a change of 0.001: a change of 0.0005 (2.5e-7 squared)
// counts as none, one of 0.002 (4e-6) counts.
bool changes(const btVector3& now, const Vec3& next) { return (bullet::to_bt(next) - now).length2() > kWakeChange2; }

}  // namespace

RigidBody::RigidBody() : body_(make_body()) { mark_engine_kind(detail::RigidBodyKind); }

// Copies the settings but makes a new Bullet body, so the copy starts at rest, with no gathered
// forces and not yet in a world.
RigidBody::RigidBody(const RigidBody& o)
    : Component(o),
      RootMotionSink(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angular_drag_(o.angular_drag_),
      use_gravity_(o.use_gravity_),
      kinematic_(o.kinematic_),
      constraints_(o.constraints_),
      body_(make_body()) {}

// The world lists bodies by plain pointer, so this one has to leave before its memory goes.
RigidBody::~RigidBody() {
    if (physics_) physics_->remove(*this);
}

void RigidBody::on_enable() { world().service<PhysicsWorld>().add(*this); }

void RigidBody::on_disable() {
    if (physics_) physics_->remove(*this);
}

void RigidBody::object_phases_grew() {
    if (physics_) physics_->refresh_heard_of(*this);
}

void RigidBody::set_mass(float mass) {
    // Zero and negative masses rise to the minimum, since Bullet treats a body of zero mass as
    // static; a mass that is not finite becomes 1.
    mass_ = std::isfinite(mass) ? std::max(kMinimumMass, mass) : 1.0f;
    if (physics_) physics_->body_changed(*this);
}

void RigidBody::set_drag(float drag) { drag_ = non_negative(drag); }

void RigidBody::set_angular_drag(float drag) { angular_drag_ = non_negative(drag); }

void RigidBody::set_use_gravity(bool on) {
    use_gravity_ = on;
    apply_motion_settings();
    // Bullet does not integrate a sleeping body, so without this a resting one would ignore the
    // new setting.
    wake_up();
}

void RigidBody::set_kinematic(bool on) {
    if (on == kinematic_) return;
    kinematic_ = on;
    if (physics_) physics_->body_changed(*this);
}

void RigidBody::set_constraints(Constraints c) {
    constraints_ = c;
    apply_motion_settings();
    wake_up();
}

// Bullet multiplies motion by these per axis, so freezing only Y gives (1, 0, 1).
btVector3 RigidBody::linear_factor() const {
    return btVector3(has(constraints_, Constraints::FreezePositionX) ? 0.0f : 1.0f,
                     has(constraints_, Constraints::FreezePositionY) ? 0.0f : 1.0f,
                     has(constraints_, Constraints::FreezePositionZ) ? 0.0f : 1.0f);
}

btVector3 RigidBody::angular_factor() const {
    return btVector3(has(constraints_, Constraints::FreezeRotationX) ? 0.0f : 1.0f,
                     has(constraints_, Constraints::FreezeRotationY) ? 0.0f : 1.0f,
                     has(constraints_, Constraints::FreezeRotationZ) ? 0.0f : 1.0f);
}

void RigidBody::apply_motion_settings() {
    body_->setLinearFactor(linear_factor());
    body_->setAngularFactor(angular_factor());
    const btVector3 g = physics_ ? bullet::to_bt(physics_->gravity()) : btVector3(0, -9.81f, 0);
    if (use_gravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(g);
    } else {
        // The flag keeps Bullet from giving the body the world's gravity when it is added or that
        // gravity changes; the zero below clears what it already has.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

bool RigidBody::is_sleeping() const { return in_world_ && body_->getActivationState() == ISLAND_SLEEPING; }

void RigidBody::wake_up() {
    // Forced activation also restarts Bullet's idle timer, so the body does not doze off again at
    // once.
    if (in_world_ && !kinematic_) body_->activate(true);
}

Vec3 RigidBody::velocity() const { return bullet::to_vec3(body_->getLinearVelocity()); }

void RigidBody::set_velocity(const Vec3& v) {
    // Has to compare before the write below, or the difference would be zero. The new velocity is
    // stored even when it is too small a change to wake the body.
    if (changes(body_->getLinearVelocity(), v)) wake_up();
    body_->setLinearVelocity(bullet::to_bt(v));
}

Vec3 RigidBody::angular_velocity() const { return bullet::to_vec3(body_->getAngularVelocity()); }

void RigidBody::set_angular_velocity(const Vec3& w) {
    if (changes(body_->getAngularVelocity(), w)) wake_up();
    body_->setAngularVelocity(bullet::to_bt(w));
}

Vec3 RigidBody::position() const { return transform().position(); }
void RigidBody::set_position(const Vec3& p) { transform().set_position(p); }
Quat RigidBody::rotation() const { return transform().rotation(); }
void RigidBody::set_rotation(const Quat& q) { transform().set_rotation(q); }

// Sums per mode until the step takes them: two pushes of (0, 5, 0) in one mode make (0, 10, 0).
// The mode is used as an array index.
void RigidBody::add_force(const Vec3& force, ForceMode mode) {
    pending_force_[static_cast<std::size_t>(mode)] += force;
    pushed_ = true;
}

// Turned into world space with the rotation at the time of the call; turning the object afterwards
// does not redirect the force.
void RigidBody::add_relative_force(const Vec3& force, ForceMode mode) {
    add_force(transform().rotation() * force, mode);
}

void RigidBody::add_torque(const Vec3& torque, ForceMode mode) {
    pending_torque_[static_cast<std::size_t>(mode)] += torque;
    pushed_ = true;
}

void RigidBody::add_relative_torque(const Vec3& torque, ForceMode mode) {
    add_torque(transform().rotation() * torque, mode);
}

void RigidBody::apply_root_motion(const Vec3& velocity, const Quat& turn, float dt) {
    Transform& t = transform();
    if (physics_ && !kinematic_) {
        // Keeps the body's own vertical speed so that falling goes on: root motion (2, 0, 0) on a
        // body falling at 3 gives (2, -3, 0).
        set_velocity(Vec3(velocity.x, this->velocity().y, velocity.z));
    } else {
        t.set_position(t.position() + velocity * dt);
    }
    t.set_rotation(turn * t.rotation());
}

// Has to mirror apply_root_motion branch by branch. Vertical speed is not checked, since that
// method leaves it alone.
bool RigidBody::unmoved_by_still_root() const {
    // What apply_root_motion would do with no velocity and no turn, asked of the pose and the
    // velocity as they stand.
    const Transform& t = transform();
    if (physics_ && !kinematic_) {
        // A body that wakes (a contact, a force, a teleport) must be stopped by the root again.
        if (!is_sleeping()) return false;
        const btVector3& v = body_->getLinearVelocity();
        // Tested against exact zero because even a drift too small to wake the body would be
        // overwritten.
        if (v.x() != 0.0f || v.z() != 0.0f) return false;
    } else if (t.local_position_for(t.position()) != t.local_position()) {
        return false;
    }
    // Goes through the same product and conversion to local space as the real write, so that
    // rounding which would alter the stored rotation counts as a move.
    return t.local_rotation_for(identity_rotation() * t.rotation()) == t.local_rotation();
}

}  // namespace engine
