#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/capsule_box_contact.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_candidates.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simple_shapes.h"

namespace engine {

using detail::PhysicsHandle;
using detail::Placement;

namespace {

// Message names, used as the sites of guarded deliveries.
constexpr const char* kTriggerSites[] = {"on_trigger_exit", "on_trigger_enter", "on_trigger_stay"};
constexpr const char* kCollisionSites[] = {"on_collision_exit", "on_collision_enter", "on_collision_stay"};

/// Hits this close to a ray's start are the ray starting inside the shape.
constexpr btScalar kStartFraction = 1e-6f;

/// A child collider moved against its body by less than this is left where it is.
constexpr btScalar kOffsetTolerance2 = 1e-8f;

/// Pairs need a rigid body on one side, two different bodies, and layers that collide.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsHandle* h0 = detail::handle_of(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const PhysicsHandle* h1 = detail::handle_of(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!h0 || !h1 || h0->body == h1->body) return false;
        return (h0->layers & h1->collides) != 0;
    }
};

btTransform shifted(const btTransform& t, const Vec3& offset) {
    return t * btTransform(btQuaternion::getIdentity(), bullet::to_bt(offset));
}

bool near(const btTransform& a, const btTransform& b) {
    if (a.getOrigin().distance2(b.getOrigin()) > kOffsetTolerance2) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::min((qa - qb).length2(), (qa + qb).length2()) <= kOffsetTolerance2;
}

/// A ray's tests of the objects whose bounds meet it, with boxes, spheres and capsules (alone or
/// in a compound) tested directly and every other shape left to Bullet.
class RayWalk {
public:
    RayWalk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& out)
        : from_(from), to_(to), out_(out) {}

    /// Looks at every object whose bounds meet the ray's.
    void walk(const detail::RayCandidates& candidates) {
        btVector3 lo = from_, hi = from_;
        lo.setMin(to_);
        hi.setMax(to_);
        candidates.visit(lo, hi, [this](btBroadphaseProxy* p) { process(p); });
    }

    void process(btBroadphaseProxy* proxy) {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (out_.needsCollision(proxy)) test(*o, *o->getCollisionShape(), o->getWorldTransform(), -1);
    }

private:
    void test(const btCollisionObject& o, const btCollisionShape& shape, const btTransform& pose, int child) {
        if (detail::is_simple(shape)) {
            const auto hit = detail::ray_entry(shape, pose.invXform(from_), pose.invXform(to_));
            if (!hit) return;
            btCollisionWorld::LocalShapeInfo info{-1, child};
            btCollisionWorld::LocalRayResult r(&o, child >= 0 ? &info : nullptr, pose.getBasis() * hit->normal,
                                               hit->fraction);
            out_.addSingleResult(r, true);
        } else if (shape.isCompound()) {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i)
                test(o, *compound.getChildShape(i), pose * compound.getChildTransform(i), i);
        } else {
            btTransform from_pose = btTransform::getIdentity(), to_pose = btTransform::getIdentity();
            from_pose.setOrigin(from_);
            to_pose.setOrigin(to_);
            const btCollisionObjectWrapper wrap(nullptr, &shape, &o, pose, -1, child);
            btCollisionWorld::rayTestSingleInternal(from_pose, to_pose, &wrap, out_);
        }
    }

    btVector3 from_, to_;
    btCollisionWorld::RayResultCallback& out_;
};

}  // namespace

/// Bullet's pools start small (they grow when needed): a world of a few dozen bodies needs a
/// few hundred pairs, not the thousands the defaults are made for.
btDefaultCollisionConstructionInfo pool_sizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

/// Bullet's world, with sleeping bodies left out of the motion prediction: nothing moves them,
/// so their predicted pose is where they are.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar step) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject()) continue;
            if (!body->isActive()) {
                body->setInterpolationWorldTransform(body->getWorldTransform());
                continue;
            }
            body->applyDamping(step);
            body->predictIntegratedTransform(step, body->getInterpolationWorldTransform());
        }
    }
};

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration config{pool_sizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    Bullet() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        detail::use_capsule_box_contacts(dispatcher);
        // One contact distance for every pair (Bullet's base one, kContactOffset), whatever the
        // size of the shapes.
        dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() &
                                      ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
        // Static objects are refreshed when they move; the rest every step.
        world.setForceUpdateAllAabbs(false);
    }
};

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), bt_(std::make_unique<Bullet>()), ray_candidates_(std::make_unique<detail::RayCandidates>()) {
    bt_->world.setGravity(bullet::to_bt(gravity_));
    gDeactivationTime = RigidBody::kSleepDelay;
}

PhysicsWorld::~PhysicsWorld() {
    while (!colliders_.empty()) remove(*colliders_.back());
    while (!bodies_.empty()) remove(*bodies_.back());
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet_world() { return bt_->world; }

void PhysicsWorld::set_gravity(const Vec3& g) {
    gravity_ = g;
    // Bullet hands the new gravity only to bodies that are awake.
    wake_all();
    bt_->world.setGravity(bullet::to_bt(g));
}

void PhysicsWorld::wake_all() {
    for (RigidBody* b : bodies_) b->wake_up();
}

void PhysicsWorld::wake_around(const btCollisionObject& o) {
    const btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    if (!proxy) return;
    struct Sleepers : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* p) override {
            auto* other = static_cast<btCollisionObject*>(p->m_clientObject);
            if (!other->isStaticOrKinematicObject() && !other->isActive()) other->activate(true);
            return true;
        }
    } sleepers;
    // A margin so that a body resting on a surface counts as near it.
    const btVector3 margin(kContactOffset, kContactOffset, kContactOffset);
    bt_->broadphase.aabbTest(proxy->m_aabbMin - margin, proxy->m_aabbMax + margin, sleepers);
}

void PhysicsWorld::set_layers_collide(int a, int b, bool collide) {
    if (matrix_.collide(a, b) == collide) return;
    matrix_.set_collide(a, b, collide);
    matrix_changed_ = true;
    structure_pending_ = true;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::add(Collider& c) {
    if (c.physics_) return;
    c.physics_ = this;
    c.id_ = next_id_++;
    c.slot_ = colliders_.size();
    c.placement_ = Placement::None;
    c.owner_ = nullptr;
    colliders_.push_back(&c);
    structure_pending_ = true;
}

void PhysicsWorld::remove(Collider& c) {
    if (c.physics_ != this) return;
    detach(c);
    if (c.pairs_ > 0) tracker_.forget(c);
    if (delivering_) drop_events_of(c, false);
    Collider* last = colliders_.back();
    colliders_[c.slot_] = last;
    last->slot_ = c.slot_;
    colliders_.pop_back();
    c.physics_ = nullptr;
    c.id_ = 0;
    c.owner_ = nullptr;
}

void PhysicsWorld::add(RigidBody& b) {
    if (b.physics_) return;
    b.physics_ = this;
    b.slot_ = bodies_.size();
    b.dirty_ = true;
    bodies_.push_back(&b);
    body_of_object_.try_emplace(&b.object(), &b);
    structure_pending_ = true;
}

void PhysicsWorld::remove(RigidBody& b) {
    if (b.physics_ != this) return;
    take_out(b);
    for (Collider* c : colliders_)
        if (c->owner_ == &b) {
            detach(*c);
            c->owner_ = nullptr;
        }
    b.solids_.clear();
    b.body_->setCollisionShape(detail::empty_shape());
    b.compound_.reset();
    RigidBody* last = bodies_.back();
    bodies_[b.slot_] = last;
    last->slot_ = b.slot_;
    bodies_.pop_back();
    b.physics_ = nullptr;
    auto it = body_of_object_.find(&b.object());
    if (it != body_of_object_.end() && it->second == &b) {
        body_of_object_.erase(it);
        for (RigidBody* other : bodies_)
            if (&other->object() == &b.object()) {
                body_of_object_.emplace(&other->object(), other);
                break;
            }
    }
    structure_pending_ = true;
}

void PhysicsWorld::body_changed(RigidBody& b) {
    b.dirty_ = true;
    structure_pending_ = true;
}

void PhysicsWorld::component_destroyed(Component& comp) {
    if (delivering_) drop_events_of(comp, true);
    if (comp.engine_kinds() & detail::ColliderKind)
        if (auto& c = static_cast<Collider&>(comp); c.physics_ == this) remove(c);
    if (comp.engine_kinds() & detail::RigidBodyKind)
        if (auto& b = static_cast<RigidBody&>(comp); b.physics_ == this) remove(b);
}

void PhysicsWorld::drop_events_of(const Component& c, bool from_current) {
    for (std::size_t i = from_current ? current_event_ : current_event_ + 1; i < events_.size(); ++i)
        if (events_[i].a == &c || events_[i].b == &c) events_[i].dead = true;
}

// ---------------------------------------------------------------- placing colliders and bodies

Collider* PhysicsWorld::collider_at(const PhysicsHandle& h, int child) {
    if (h.collider) return h.collider;
    if (!h.body) return nullptr;
    const auto& solids = h.body->solids_;
    if (solids.size() == 1) return solids.front();
    if (child >= 0 && static_cast<std::size_t>(child) < solids.size()) return solids[static_cast<std::size_t>(child)];
    return nullptr;
}

RigidBody* PhysicsWorld::find_owner(const Collider& c) const {
    if (body_of_object_.empty()) return nullptr;
    for (const Object* o = &c.object(); o; o = o->parent()) {
        auto it = body_of_object_.find(o);
        if (it != body_of_object_.end()) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::place_if_changed() {
    if (structure_pending_ || world_.hierarchy_version() != seen_hierarchy_) update_structure();
}

void PhysicsWorld::update_structure() {
    ray_bounds_stale_ = true;
    if (matrix_changed_) {
        matrix_changed_ = false;
        wake_all();
        for (Collider* c : colliders_)
            if (c->placement_ == Placement::Own) {
                c->handle_.collides = matrix_.collides_with(c->handle_.layers);
                bt_->world.refreshBroadphaseProxy(c->own_.get());
            }
        for (RigidBody* b : bodies_)
            if (b->in_world_) refresh_body_layers(*b);
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) place(*colliders_[i]);
    for (RigidBody* b : bodies_)
        if (b->dirty_) rebuild(*b);
    structure_pending_ = false;
    seen_hierarchy_ = world_.hierarchy_version();
}

void PhysicsWorld::place(Collider& c) {
    RigidBody* owner = find_owner(c);
    ShapeDesc desc = c.shape_desc(c.transform().lossy_scale());
    const bool trigger = c.trigger_;
    const Placement want = owner && !trigger && desc.kind != ShapeKind::Mesh ? Placement::InBody : Placement::Own;
    const int layer = c.object().layer();
    const bool same_shape = c.shape_.shape && desc == c.desc_;
    if (c.placement_ == want && c.owner_ == owner && same_shape && c.built_trigger_ == trigger) {
        if (layer != c.layer_) change_layer(c, layer);
        return;
    }
    detach(c);
    if (!same_shape) {
        c.shape_ = build_shape(desc);
        c.desc_ = std::move(desc);
    }
    c.owner_ = owner;
    c.built_trigger_ = trigger;
    c.layer_ = layer;
    if (want == Placement::InBody) {
        take_out(*owner);
        owner->solids_.push_back(&c);
        c.placement_ = Placement::InBody;
    } else {
        add_own(c);
    }
}

void PhysicsWorld::change_layer(Collider& c, int layer) {
    c.layer_ = layer;
    if (c.placement_ == Placement::Own) {
        c.handle_.layers = Layers::bit(layer);
        c.handle_.collides = matrix_.collides_with(c.handle_.layers);
        bt_->world.refreshBroadphaseProxy(c.own_.get());
        // Sleeping neighbours would not notice a pair that went.
        wake_around(*c.own_);
    } else if (c.placement_ == Placement::InBody && c.owner_->in_world_) {
        refresh_body_layers(*c.owner_);
        wake_around(*c.owner_->body_);
    }
}

void PhysicsWorld::refresh_body_layers(RigidBody& b) {
    std::uint32_t layers = 0;
    for (const Collider* s : b.solids_) layers |= Layers::bit(s->layer_);
    b.handle_.layers = layers;
    b.handle_.collides = matrix_.collides_with(layers);
    bt_->world.refreshBroadphaseProxy(b.body_.get());
}

void PhysicsWorld::add_own(Collider& c) {
    if (!c.own_) c.own_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.own_;
    o.setCollisionShape(c.shape_.shape.get());
    o.setFriction(c.friction_);
    int flags = o.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
    flags |= c.owner_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.built_trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    c.handle_ = PhysicsHandle{c.owner_, &c, Layers::bit(c.layer_), matrix_.collides_with(Layers::bit(c.layer_)),
                              c.built_trigger_};
    o.setUserPointer(&c.handle_);
    const Transform& t = c.transform();
    c.synced_position_ = t.position();
    c.synced_rotation_ = t.rotation();
    c.synced_changes_ = t.changes();
    const btTransform pose = shifted(bullet::pose(c.synced_position_, c.synced_rotation_), c.desc_.offset);
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    bt_->world.addCollisionObject(&o);
    ray_bounds_stale_ = true;
    // Objects of a body move every step; static ones only when their transform does.
    o.forceActivationState(c.owner_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c.placement_ = Placement::Own;
    wake_around(o);
}

void PhysicsWorld::detach(Collider& c) {
    if (c.placement_ == Placement::Own) {
        wake_around(*c.own_);
        bt_->world.removeCollisionObject(c.own_.get());
        ray_bounds_stale_ = true;
    } else if (c.placement_ == Placement::InBody) {
        RigidBody& b = *c.owner_;
        take_out(b);
        std::erase(b.solids_, &c);
    }
    c.placement_ = Placement::None;
}

void PhysicsWorld::take_out(RigidBody& b) {
    if (b.in_world_) {
        wake_around(*b.body_);
        bt_->world.removeRigidBody(b.body_.get());
        ray_bounds_stale_ = true;
        b.in_world_ = false;
    }
    b.dirty_ = true;
    structure_pending_ = true;
}

btTransform PhysicsWorld::relative_pose(const RigidBody& b, const Collider& c) const {
    if (&c.object() == &b.object()) return btTransform(btQuaternion::getIdentity(), bullet::to_bt(c.desc_.offset));
    const Transform& bt = b.transform();
    const Transform& ct = c.transform();
    const Quat inv = glm::inverse(bt.rotation());
    const Quat cq = ct.rotation();
    const Vec3 p = inv * (ct.position() + cq * c.desc_.offset - bt.position());
    return bullet::pose(p, glm::normalize(inv * cq));
}

void PhysicsWorld::rebuild(RigidBody& b) {
    take_out(b);
    std::sort(b.solids_.begin(), b.solids_.end(), [](const Collider* x, const Collider* y) { return x->id_ < y->id_; });
    btRigidBody& body = *b.body_;
    b.compound_.reset();
    btCollisionShape* shape = detail::empty_shape();
    b.offset_ = btTransform::getIdentity();
    if (b.solids_.size() == 1) {
        shape = b.solids_.front()->shape_.shape.get();
        b.offset_ = relative_pose(b, *b.solids_.front());
    } else if (b.solids_.size() > 1) {
        b.compound_ = std::make_unique<btCompoundShape>(b.solids_.size() > 8);
        for (const Collider* s : b.solids_) b.compound_->addChildShape(relative_pose(b, *s), s->shape_.shape.get());
        shape = b.compound_.get();
    }
    body.setCollisionShape(shape);

    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (b.kinematic_) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (!b.solids_.empty()) shape->calculateLocalInertia(b.mass_, inertia);
        body.setMassProps(b.mass_, inertia);
    }
    body.setCollisionFlags(flags);

    std::uint32_t layers = 0;
    for (const Collider* s : b.solids_) layers |= Layers::bit(s->layer_);
    b.handle_ = PhysicsHandle{&b, nullptr, layers, matrix_.collides_with(layers), false};
    body.setUserPointer(&b.handle_);

    const Transform& t = b.transform();
    b.synced_position_ = t.position();
    b.synced_rotation_ = t.rotation();
    const btTransform pose = bullet::pose(b.synced_position_, b.synced_rotation_) * b.offset_;
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.updateInertiaTensor();
    bt_->world.addRigidBody(&body);
    ray_bounds_stale_ = true;
    body.forceActivationState(b.kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0.0f);
    b.apply_motion_settings();
    b.in_world_ = true;
    b.dirty_ = false;
}

// ---------------------------------------------------------------- the step

bool PhysicsWorld::sync_offsets(RigidBody& b) {
    if (b.compound_) {
        for (std::size_t i = 0; i < b.solids_.size(); ++i) {
            const Collider& s = *b.solids_[i];
            if (&s.object() == &b.object()) continue;
            const btTransform rel = relative_pose(b, s);
            const int child = static_cast<int>(i);
            if (near(rel, b.compound_->getChildTransform(child))) continue;
            b.compound_->updateChildTransform(child, rel, true);
            b.wake_up();  // its shape changed under it
        }
        return false;
    }
    if (b.solids_.size() != 1 || &b.solids_.front()->object() == &b.object()) return false;
    const btTransform rel = relative_pose(b, *b.solids_.front());
    if (near(rel, b.offset_)) return false;
    b.offset_ = rel;
    return true;
}

void PhysicsWorld::sync_poses() {
    for (RigidBody* b : bodies_) {
        if (!b->in_world_) continue;
        const Transform& t = b->transform();
        const Vec3 p = t.position();
        const Quat q = t.rotation();
        const bool offset_moved = sync_offsets(*b);
        if (!offset_moved && p == b->synced_position_ && q == b->synced_rotation_) continue;
        b->synced_position_ = p;
        b->synced_rotation_ = q;
        const btTransform pose = bullet::pose(p, q) * b->offset_;
        btRigidBody& body = *b->body_;
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.updateInertiaTensor();
        b->wake_up();
    }
    for (Collider* c : colliders_) {
        if (c->placement_ != Placement::Own) continue;
        const Transform& t = c->transform();
        if (t.changes() == c->synced_changes_) continue;
        c->synced_changes_ = t.changes();
        const Vec3 p = t.position();
        const Quat q = t.rotation();
        if (p == c->synced_position_ && q == c->synced_rotation_) continue;
        c->synced_position_ = p;
        c->synced_rotation_ = q;
        const btTransform pose = shifted(bullet::pose(p, q), c->desc_.offset);
        if (!c->owner_) wake_around(*c->own_);
        c->own_->setWorldTransform(pose);
        c->own_->setInterpolationWorldTransform(pose);
        if (!c->owner_) {
            bt_->world.updateSingleAabb(c->own_.get());
            ray_bounds_stale_ = true;
            wake_around(*c->own_);
        }
    }
}

void PhysicsWorld::apply_forces(RigidBody& b, float h) {
    auto& f = b.pending_force_;
    auto& t = b.pending_torque_;
    if (b.kinematic_) {
        f = {};
        t = {};
        b.velocity_before_step_ = Vec3(0.0f);
        return;
    }
    using enum ForceMode;
    auto at = [](auto& a, ForceMode m) -> Vec3& { return a[static_cast<std::size_t>(m)]; };
    btRigidBody& body = *b.body_;
    const auto pushed = [](const std::array<Vec3, 4>& a) {
        return std::any_of(a.begin(), a.end(), [](const Vec3& v) { return v != Vec3(0.0f); });
    };
    if (pushed(f) || pushed(t)) {
        b.wake_up();
    } else if (!body.isActive()) {
        // Asleep and left alone: it stays at rest.
        b.velocity_before_step_ = Vec3(0.0f);
        return;
    }
    const Vec3 dv = (at(f, Force) * h + at(f, Impulse)) / b.mass_ + at(f, Acceleration) * h + at(f, VelocityChange);
    const btVector3 dw = body.getInvInertiaTensorWorld() * bullet::to_bt(at(t, Force) * h + at(t, Impulse)) +
                         bullet::to_bt(at(t, Acceleration) * h + at(t, VelocityChange));
    const btVector3 v = (body.getLinearVelocity() + bullet::to_bt(dv)) / (1.0f + b.drag_ * h) * body.getLinearFactor();
    const btVector3 w = (body.getAngularVelocity() + dw) / (1.0f + b.angular_drag_ * h) * body.getAngularFactor();
    body.setLinearVelocity(v);
    body.setAngularVelocity(w);
    f = {};
    t = {};
    b.velocity_before_step_ = bullet::to_vec3(v);
}

void PhysicsWorld::write_back() {
    for (RigidBody* b : bodies_) {
        // A sleeping body has not moved.
        if (!b->in_world_ || b->kinematic_ || !b->body_->isActive()) continue;
        const btTransform pose = b->body_->getWorldTransform() * b->offset_.inverse();
        Transform& t = b->transform();
        t.set_position(bullet::to_vec3(pose.getOrigin()));
        t.set_rotation(bullet::to_quat(pose.getRotation()));
        b->synced_position_ = t.position();
        b->synced_rotation_ = t.rotation();
    }
}

void PhysicsWorld::simulate(float step) {
    place_if_changed();
    sync_poses();
    for (RigidBody* b : bodies_) apply_forces(*b, step);
    if (step > 0) bt_->world.stepSimulation(step, 0, step);
    write_back();
    aabbs_stale_ = true;
    moving_bounds_stale_ = true;
    gather_touches();
    tracker_.update(touches_, events_);
    deliver_events();
}

void PhysicsWorld::sync_transforms() {
    place_if_changed();
    sync_poses();
    bt_->world.updateAabbs();
    aabbs_stale_ = false;
    moving_bounds_stale_ = true;
}

// ---------------------------------------------------------------- messages

void PhysicsWorld::gather_touches() {
    touches_.clear();
    points_.clear();
    raw_points_.clear();
    raw_order_.clear();
    btCollisionDispatcher& d = bt_->dispatcher;
    const int manifolds = d.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        const PhysicsHandle* h0 = detail::handle_of(m->getBody0());
        const PhysicsHandle* h1 = detail::handle_of(m->getBody1());
        if (!h0 || !h1) continue;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (pt.getDistance() > kContactOffset) continue;
            Collider* c0 = collider_at(*h0, pt.m_index0);
            Collider* c1 = collider_at(*h1, pt.m_index1);
            if (!c0 || !c1 || c0->owner_ == c1->owner_ || !matrix_.collide(c0->layer_, c1->layer_)) continue;
            const bool swap = c1->id_ < c0->id_;
            RawPoint& r = raw_points_.emplace_back();
            r.a = swap ? c1 : c0;
            r.b = swap ? c0 : c1;
            r.key = (static_cast<std::uint64_t>(r.a->id_) << 32) | r.b->id_;
            raw_order_.emplace_back(r.key, static_cast<std::uint32_t>(raw_points_.size() - 1));
            r.point = swap ? TouchPoint{pt.m_positionWorldOnB, pt.m_positionWorldOnA, -pt.m_normalWorldOnB, pt.getDistance()}
                           : TouchPoint{pt.m_positionWorldOnA, pt.m_positionWorldOnB, pt.m_normalWorldOnB, pt.getDistance()};
        }
    }
    // Each pair's points side by side, in the order Bullet gave them (the small keys are sorted,
    // not the points).
    std::sort(raw_order_.begin(), raw_order_.end());
    for (std::size_t i = 0; i < raw_order_.size();) {
        const RawPoint& first = raw_points_[raw_order_[i].second];
        ContactTracker::Touch t{first.a, first.b, first.a->built_trigger_ || first.b->built_trigger_,
                                static_cast<std::uint32_t>(points_.size()), 0};
        for (; i < raw_order_.size() && raw_order_[i].first == first.key; ++i) {
            if (t.trigger) continue;
            points_.push_back(raw_points_[raw_order_[i].second].point);
            ++t.point_count;
        }
        touches_.push_back(t);
    }
}

void PhysicsWorld::deliver_events() {
    delivering_ = true;
    for (current_event_ = 0; current_event_ < events_.size(); ++current_event_) {
        const ContactTracker::Event& ev = events_[current_event_];
        if (ev.dead) continue;
        deliver_side(ev, *ev.a, *ev.b, true);
        if (ev.dead) continue;
        deliver_side(ev, *ev.b, *ev.a, false);
    }
    delivering_ = false;
    events_.clear();
}

namespace {

/// A stay is sent only to components that take it; the rest of the message work is skipped for
/// objects where none does.
unsigned stay_phase(const ContactTracker::Event& ev) {
    if (ev.phase != ContactTracker::Phase::Stay) return 0;
    return ev.trigger ? detail::TriggerStayPhase : detail::CollisionStayPhase;
}

bool takes(const Object& o, unsigned phase) {
    if (phase == 0) return true;
    for (const auto& c : o.components())
        if (c->has_phase(phase)) return true;
    return false;
}

}  // namespace

void PhysicsWorld::deliver_side(const ContactTracker::Event& ev, Collider& receiver, Collider& other, bool receiver_is_a) {
    Object& own = receiver.object();
    // A collider of a compound body speaks for the body too.
    RigidBody* body = receiver.owner_;
    Object* body_object = body && &body->object() != &own ? &body->object() : nullptr;
    const unsigned stay = stay_phase(ev);
    const bool own_takes = takes(own, stay);
    const bool body_takes = body_object && takes(*body_object, stay);
    if (!own_takes && !body_takes) return;
    if (!ev.trigger) fill_collision(ev, receiver, other, receiver_is_a);
    if (own_takes) send(own, ev, other);
    if (ev.dead) return;
    if (body_takes) send(*body_object, ev, other);
}

void PhysicsWorld::fill_collision(const ContactTracker::Event& ev, Collider& receiver, Collider& other, bool receiver_is_a) {
    Collision& c = scratch_;
    c.collider = &other;
    c.object = &other.object();
    c.body = other.owner_;
    c.contacts.clear();
    if (ev.touch >= 0) {
        const auto& t = touches_[static_cast<std::size_t>(ev.touch)];
        const btScalar sign = receiver_is_a ? 1.0f : -1.0f;
        for (std::uint32_t i = 0; i < t.point_count; ++i) {
            const TouchPoint& p = points_[t.first_point + i];
            c.contacts.push_back({bullet::to_vec3((p.on_a + p.on_b) * 0.5f), bullet::to_vec3(p.normal * sign),
                                  static_cast<float>(p.distance), &receiver, &other});
        }
    }
    auto velocity = [](const Collider& x) { return x.owner_ ? x.owner_->velocity_before_step_ : Vec3(0.0f); };
    c.relative_velocity = velocity(other) - velocity(receiver);
}

void PhysicsWorld::send(Object& to, const ContactTracker::Event& ev, Collider& other) {
    if (!to.active_in_hierarchy() || to.pending_destroy()) return;
    const std::shared_ptr<LifeToken> life = to.life();
    const std::size_t phase = static_cast<std::size_t>(ev.phase);
    const char* site = ev.trigger ? kTriggerSites[phase] : kCollisionSites[phase];
    const unsigned stay = stay_phase(ev);
    // Components added by a handler hear from the next message on; the list itself lives until
    // the end of the frame even when the object is destroyed.
    const auto& components = to.components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!life->alive || ev.dead || !to.active_in_hierarchy() || to.pending_destroy()) return;
        Component* comp = components[i].get();
        if (comp->pending_destroy() || (stay && !comp->has_phase(stay))) continue;
        world_.guarded(site, [&] {
            if (ev.trigger) {
                switch (ev.phase) {
                    case ContactTracker::Phase::Enter: comp->on_trigger_enter(other); break;
                    case ContactTracker::Phase::Stay: comp->on_trigger_stay(other); break;
                    case ContactTracker::Phase::Exit: comp->on_trigger_exit(other); break;
                }
                return;
            }
            scratch_.body = other.owner_;
            switch (ev.phase) {
                case ContactTracker::Phase::Enter: comp->on_collision_enter(scratch_); break;
                case ContactTracker::Phase::Stay: comp->on_collision_stay(scratch_); break;
                case ContactTracker::Phase::Exit: comp->on_collision_exit(scratch_); break;
            }
        });
    }
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::hit_triggers(QueryTriggers t) const {
    return t == QueryTriggers::UseGlobal ? queries_hit_triggers_ : t == QueryTriggers::Collide;
}

void PhysicsWorld::prepare_queries() {
    place_if_changed();
    if (aabbs_stale_) {
        bt_->world.updateAabbs();
        aabbs_stale_ = false;
    }
}

float PhysicsWorld::cast_ray(const Vec3& origin, const Vec3& direction, float max_distance, std::uint32_t layer_mask,
                             QueryTriggers triggers) {
    ray_found_.clear();
    const float len = glm::length(direction);
    if (!(len > 0.0f) || !std::isfinite(len) || !(max_distance > 0.0f)) return 0.0f;
    // Rays keep bounds of their own, so Bullet's need not be brought up to date for them.
    place_if_changed();
    const float reach = std::min(max_distance, kMaxRayLength);
    const btVector3 from = bullet::to_bt(origin);
    const btVector3 to = bullet::to_bt(origin + direction / len * reach);

    struct Collector : btCollisionWorld::RayResultCallback {
        std::uint32_t mask;
        bool triggers;
        std::vector<RayFound>* found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const PhysicsHandle* h = detail::handle_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return h && (h->layers & mask) && (triggers || !h->trigger);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
            const PhysicsHandle* h = detail::handle_of(r.m_collisionObject);
            Collider* c = h ? collider_at(*h, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1) : nullptr;
            if (!c || !(Layers::bit(c->layer_) & mask) || (c->built_trigger_ && !triggers)) return m_closestHitFraction;
            // A ray that starts inside a solid shape meets it at once; the caster's own capsule
            // must not stop its rays.
            if (r.m_hitFraction <= kStartFraction && c->desc_.kind != ShapeKind::Mesh) return m_closestHitFraction;
            const btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            found->push_back({c, r.m_hitFraction, n});
            return m_closestHitFraction;
        }
    } collector;
    collector.mask = layer_mask;
    collector.found = &ray_found_;
    // GJK casts put hits on rounded shapes to within a fraction of a millimetre.
    collector.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    collector.triggers = hit_triggers(triggers);
    if (ray_bounds_stale_) {
        ray_candidates_->rebuild(bt_->world.getCollisionObjectArray());
        ray_bounds_stale_ = false;
        moving_bounds_stale_ = false;
    } else if (moving_bounds_stale_) {
        ray_candidates_->refresh_moving();
        moving_bounds_stale_ = false;
    }
    RayWalk(from, to, collector).walk(*ray_candidates_);

    std::sort(ray_found_.begin(), ray_found_.end(), [](const RayFound& x, const RayFound& y) {
        return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->id_ < y.collider->id_;
    });
    return reach;
}

RaycastHit PhysicsWorld::ray_hit(const RayFound& f, const Vec3& origin, const Vec3& direction, float reach) const {
    RaycastHit h;
    h.distance = static_cast<float>(f.fraction) * reach;
    h.point = origin + glm::normalize(direction) * h.distance;
    h.normal = f.normal.fuzzyZero() ? Vec3(0.0f) : bullet::to_vec3(f.normal.normalized());
    h.collider = f.collider;
    h.object = &f.collider->object();
    h.body = f.collider->owner_;
    return h;
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(const Vec3& origin, const Vec3& direction, float max_distance,
                                                  std::uint32_t layer_mask, QueryTriggers triggers) {
    const float reach = cast_ray(origin, direction, max_distance, layer_mask, triggers);
    std::vector<RaycastHit> hits;
    for (const RayFound& f : ray_found_) {
        if (std::any_of(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == f.collider; })) continue;
        hits.push_back(ray_hit(f, origin, direction, reach));
    }
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float max_distance,
                                                std::uint32_t layer_mask, QueryTriggers triggers) {
    const float reach = cast_ray(origin, direction, max_distance, layer_mask, triggers);
    if (ray_found_.empty()) return std::nullopt;
    return ray_hit(ray_found_.front(), origin, direction, reach);
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float max_distance, std::uint32_t layer_mask,
                                                QueryTriggers triggers) {
    return raycast(ray.origin, ray.direction, max_distance, layer_mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(const Ray& ray, float max_distance, std::uint32_t layer_mask,
                                                  QueryTriggers triggers) {
    return raycast_all(ray.origin, ray.direction, max_distance, layer_mask, triggers);
}

std::vector<Collider*> PhysicsWorld::overlap_sphere(const Vec3& centre, float radius, std::uint32_t layer_mask,
                                                    QueryTriggers triggers) {
    std::vector<Collider*> out;
    if (!(radius >= 0.0f) || !std::isfinite(radius)) return out;
    prepare_queries();
    struct Candidates : btBroadphaseAabbCallback {
        std::vector<const btCollisionObject*> objects;
        bool process(const btBroadphaseProxy* proxy) override {
            objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
    } candidates;
    const btVector3 r(radius, radius, radius);
    const btVector3 c = bullet::to_bt(centre);
    bt_->broadphase.aabbTest(c - r, c + r, candidates);
    const bool with_triggers = hit_triggers(triggers);
    auto consider = [&](Collider& col, const btTransform& pose) {
        if (!(Layers::bit(col.layer_) & layer_mask) || (col.built_trigger_ && !with_triggers)) return;
        if (nearest_point(*col.shape_.shape, pose, centre, radius).distance <= radius) out.push_back(&col);
    };
    for (const btCollisionObject* o : candidates.objects) {
        const PhysicsHandle* h = detail::handle_of(o);
        if (!h) continue;
        if (h->collider) {
            consider(*h->collider, o->getWorldTransform());
        } else if (h->body && h->body->compound_) {
            for (std::size_t i = 0; i < h->body->solids_.size(); ++i)
                consider(*h->body->solids_[i], o->getWorldTransform() * h->body->compound_->getChildTransform(static_cast<int>(i)));
        } else if (h->body && h->body->solids_.size() == 1) {
            consider(*h->body->solids_.front(), o->getWorldTransform());
        }
    }
    std::sort(out.begin(), out.end(), [](const Collider* x, const Collider* y) { return x->id_ < y->id_; });
    return out;
}

}  // namespace engine
