// The physics world's bodies and placement: registering colliders and bodies, placing them in
// the Bullet world as they change, and the step itself.

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cstring>

#include "engine/core/object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/capsule_box_contact.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_candidates.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using detail::PhysicsHandle;
using detail::Placement;

namespace {

/// A child collider moved against its body by less than this is left where it is.
constexpr btScalar kOffsetTolerance2 = 1e-8f;

// Multiplying on the right puts the offset in the pose's own axes: with a quarter turn about Y, an
// offset of (1, 0, 0) lands at (0, 0, -1).
btTransform shifted(const btTransform& t, const Vec3& offset) {
    return t * btTransform(btQuaternion::getIdentity(), bullet::to_bt(offset));
}

// Both limits are on squared values, so 1e-8 means 0.0001 units of distance. A quaternion and its
// negative are the same rotation; taking the smaller of difference and sum keeps such a pair from
// counting as a turn.
bool near(const btTransform& a, const btTransform& b) {
    if (a.getOrigin().distance2(b.getOrigin()) > kOffsetTolerance2) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::min((qa - qb).length2(), (qa + qb).length2()) <= kOffsetTolerance2;
}

/// Whether two orientations are the same to the bit (a zero's sign included).
bool same_bits(const btMatrix3x3& a, const btMatrix3x3& b) {
    // Compares three scalars a row, since the fourth one of a Bullet vector is padding and may
    // differ between equal matrices.
    for (int r = 0; r < 3; ++r)
        if (std::memcmp(&a[r][0], &b[r][0], 3 * sizeof(btScalar)) != 0) return false;
    return true;
}
bool same_bits(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof(Quat)) == 0; }

}  // namespace

namespace detail {

// These are starting sizes, not limits: when a pool runs out, Bullet allocates further manifolds
// and algorithms from the heap.
btDefaultCollisionConstructionInfo pool_sizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

void DynamicsWorld::predictUnconstraintMotion(btScalar step) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject()) continue;
        if (!body->isActive()) {
            // A sleeping body skips damping and prediction, but its predicted pose must still
            // match where it is, or later stages would read an old prediction as motion.
            body->setInterpolationWorldTransform(body->getWorldTransform());
            continue;
        }
        body->applyDamping(step);
        body->predictIntegratedTransform(step, body->getInterpolationWorldTransform());
    }
}

// Bullet's own version is run when continuous collision is on and at least one body has a motion
// threshold set. Otherwise just its clean-up is done here.
void DynamicsWorld::createPredictiveContacts(btScalar step) {
    if (getDispatchInfo().m_useContinuous)
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
            if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0) {
                btDiscreteDynamicsWorld::createPredictiveContacts(step);
                return;
            }
    // Contacts predicted in an earlier step have to go even when none are made now. A hit fraction
    // of 1 lets a body travel the whole of its step.
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1.0f);
}

}  // namespace detail

PhysicsWorld::Bullet::Bullet() {
    // Set before anything is added, because Bullet asks the filter at the moment two bounds first
    // overlap and keeps the pair it allowed.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    detail::use_capsule_box_contacts(dispatcher);
    // One contact distance for every pair (Bullet's base one, kContactOffset), whatever the
    // size of the shapes.
    dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() &
                                  ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    // Static objects are refreshed when they move; the rest every step.
    world.setForceUpdateAllAabbs(false);
}


PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), bt_(std::make_unique<Bullet>()), ray_candidates_(std::make_unique<detail::RayCandidates>()) {
    bt_->world.setGravity(bullet::to_bt(gravity_));
    // This is a global of Bullet's, so the delay holds for every Bullet world in the process.
    gDeactivationTime = RigidBody::kSleepDelay;
}

// Undoing each registration clears the components' pointers to this world and stops their
// transforms reporting to it. Taking from the back means remove never has to move another entry
// into the gap.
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

// Finds neighbours by the bounds the broadphase holds for the object, so it must run while the
// object is still in the Bullet world; without a proxy it does nothing. Static and kinematic
// neighbours are passed over.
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
    // The change is just noted here. update_structure applies it before the next step or query, so
    // several changes in a row cost one pass.
    matrix_changed_ = true;
    structure_pending_ = true;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::add(Collider& c) {
    if (c.physics_) return;
    c.physics_ = this;
    // Ids go up with registration and are what solids and query results are sorted by. Unlike
    // slot_, an id does not change when another collider is removed; remove sets it back to 0.
    c.id_ = next_id_++;
    c.slot_ = colliders_.size();
    c.placement_ = Placement::None;
    c.owner_ = nullptr;
    c.own_object_ = &c.object();
    c.refresh_heard();
    colliders_.push_back(&c);
    watch(c.transform(), &c, nullptr);
    // Nothing has reached Bullet yet. The next update_structure finds the owner, builds the shape
    // and places the collider.
    structure_pending_ = true;
}

void PhysicsWorld::remove(Collider& c) {
    if (c.physics_ != this) return;
    // Detaching reads owner_ and placement_, so it has to come before owner_ is cleared below.
    detach(c);
    unwatch(c.transform(), &c, nullptr);
    if (c.pairs_ > 0) tracker_.forget(c);
    // The false leaves the event now being delivered alone and drops just those after it.
    if (delivering_) drop_events_of(c, false);
    // The last collider fills the gap, so removal does not shift the list: taking slot 1 out of
    // four moves slot 3 into 1. It also works when the collider is itself the last.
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
    b.own_transform_ = &b.transform();
    bodies_.push_back(&b);
    watch(b.transform(), nullptr, &b);
    // An object's first body keeps the entry. A second one on the same object is registered, but
    // find_owner does not return it while the first is there.
    body_of_object_.try_emplace(&b.object(), &b);
    structure_pending_ = true;
}

void PhysicsWorld::remove(RigidBody& b) {
    if (b.physics_ != this) return;
    take_out(b);
    unwatch(b.transform(), nullptr, &b);
    // This covers triggers and meshes as well, which are not in solids_ but name the body as
    // owner. Once detached, they are placed afresh by the next update, perhaps under a body
    // further up the hierarchy.
    for (Collider* c : colliders_)
        if (c->owner_ == &b) {
            detach(*c);
            c->owner_ = nullptr;
            c->refresh_heard();
        }
    b.solids_.clear();
    // The Bullet body must let go of the compound before the reset below frees it.
    b.body_->setCollisionShape(detail::empty_shape());
    b.compound_.reset();
    RigidBody* last = bodies_.back();
    bodies_[b.slot_] = last;
    last->slot_ = b.slot_;
    bodies_.pop_back();
    b.physics_ = nullptr;
    auto it = body_of_object_.find(&b.object());
    // If this body was the one listed for its object, another body on that object takes its place.
    // By now the removed one is out of bodies_, so the search cannot find it again.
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

void PhysicsWorld::watch(Transform& t, Collider* c, RigidBody* b) {
    std::uint32_t id = 0;
    // A transform has one watch, shared by the components on it. If it already reports here, its
    // number is reused and the component is just added to the lists.
    if (t.listener() == this) {
        id = t.watch_number();
    } else {
        if (free_watches_.empty()) {
            id = static_cast<std::uint32_t>(watches_.size());
            watches_.emplace_back();
        } else {
            id = free_watches_.back();
            free_watches_.pop_back();
        }
        watches_[id].transform = &t;
        t.watch(this, id);
    }
    Watch& w = watches_[id];
    if (c) w.colliders.push_back(c);
    if (b) w.bodies.push_back(b);
}

void PhysicsWorld::unwatch(Transform& t, const Collider* c, const RigidBody* b) {
    if (t.listener() != this) return;
    const std::uint32_t id = t.watch_number();
    Watch& w = watches_[id];
    if (c) std::erase(w.colliders, c);
    if (b) std::erase(w.bodies, b);
    if (!w.colliders.empty() || !w.bodies.empty()) return;
    // The number is about to be free for another transform, so it must not stay queued: the next
    // take_moved would treat the new holder as moved.
    if (w.queued) std::erase(moved_, id);
    w = Watch{};
    t.watch(nullptr, 0);
    free_watches_.push_back(id);
}

// Called for each change of a watched transform. The flag keeps a number from being queued twice,
// so many moves between two steps cost one entry.
void PhysicsWorld::moved(std::uint32_t id) {
    Watch& w = watches_[id];
    if (w.queued) return;
    w.queued = true;
    moved_.push_back(id);
}

void PhysicsWorld::take_moved() {
    moved_colliders_.clear();
    moved_bodies_.clear();
    for (const std::uint32_t id : moved_) {
        Watch& w = watches_[id];
        // Cleared before the poses are read, so that a transform can be queued again during
        // sync_poses, which relies on that for awake root bodies.
        w.queued = false;
        for (RigidBody* b : w.bodies) moved_bodies_.push_back(b);
        for (Collider* c : w.colliders) {
            // A collider not placed yet is in neither list; its transform is read when it is
            // placed.
            if (c->placement_ == Placement::Own) moved_colliders_.push_back(c);
            // A collider moved inside its body changes the body's shape.
            else if (c->placement_ == Placement::InBody) moved_bodies_.push_back(c->owner_);
        }
    }
    moved_.clear();
    // Sorting by slot brings duplicates together for unique. A body is listed twice when, say,
    // both it and a collider on a child object moved.
    auto in_order = [](auto& list) {
        const auto by_slot = [](const auto* x, const auto* y) { return x->slot_ < y->slot_; };
        // Bodies the step moved come in order already.
        if (!std::is_sorted(list.begin(), list.end(), by_slot)) std::sort(list.begin(), list.end(), by_slot);
        list.erase(std::unique(list.begin(), list.end()), list.end());
    };
    in_order(moved_colliders_);
    in_order(moved_bodies_);
}

void PhysicsWorld::body_changed(RigidBody& b) {
    b.dirty_ = true;
    structure_pending_ = true;
}

void PhysicsWorld::component_destroyed(Component& comp) {
    // Events go first, the current one included, since the component will not exist for whatever
    // is left of the delivery.
    if (delivering_) drop_events_of(comp, true);
    if (comp.engine_kinds() & detail::ColliderKind)
        if (auto& c = static_cast<Collider&>(comp); c.physics_ == this) remove(c);
    if (comp.engine_kinds() & detail::RigidBodyKind)
        if (auto& b = static_cast<RigidBody&>(comp); b.physics_ == this) remove(b);
}

void PhysicsWorld::drop_events_of(const Component& c, bool from_current) {
    // With current_event_ at 3, the marking starts from 3 or from 4. Events are marked dead rather
    // than erased, so the positions of the others, and current_event_ itself, still hold.
    for (std::size_t i = from_current ? current_event_ : current_event_ + 1; i < events_.size(); ++i)
        if (events_[i].a == &c || events_[i].b == &c) events_[i].dead = true;
}

// ---------------------------------------------------------------- placing colliders and bodies

Collider* PhysicsWorld::collider_at(const PhysicsHandle& h, int child) {
    // An object's own collider wins, and the child index is then ignored, so a triangle index from
    // a mesh does no harm. A body with one solid needs no index either; with several, an index out
    // of range gives null.
    if (h.collider) return h.collider;
    if (!h.body) return nullptr;
    const auto& solids = h.body->solids_;
    if (solids.size() == 1) return solids.front();
    if (child >= 0 && static_cast<std::size_t>(child) < solids.size()) return solids[static_cast<std::size_t>(child)];
    return nullptr;
}

RigidBody* PhysicsWorld::find_owner(const Collider& c) const {
    if (body_of_object_.empty()) return nullptr;
    // The search starts at the collider's own object and goes up, so the nearest body owns it: one
    // on the parent is chosen before one on the grandparent.
    for (const Object* o = &c.object(); o; o = o->parent()) {
        auto it = body_of_object_.find(o);
        if (it != body_of_object_.end()) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::place_if_changed() {
    // Reparenting an object can give a collider another owner without any component being changed,
    // so the hierarchy's version is compared as well as the flag.
    if (structure_pending_ || world_.hierarchy_version() != seen_hierarchy_) update_structure();
}

void PhysicsWorld::update_structure() {
    ray_bounds_stale_ = true;
    if (matrix_changed_) {
        matrix_changed_ = false;
        // Sleeping bodies must wake, or one resting on a layer it no longer collides with would go
        // on hanging there.
        wake_all();
        for (Collider* c : colliders_)
            if (c->placement_ == Placement::Own) {
                c->handle_.collides = matrix_.collides_with(c->handle_.layers);
                bt_->world.refreshBroadphaseProxy(c->own_.get());
            }
        for (RigidBody* b : bodies_)
            if (b->in_world_) refresh_body_layers(*b);
    }
    // Colliders come before bodies: placing one can change a body's solids and mark it dirty, and
    // the loop below then rebuilds that body once, however many of its colliders changed.
    for (std::size_t i = 0; i < colliders_.size(); ++i) place(*colliders_[i]);
    for (RigidBody* b : bodies_) {
        b->root_ = !b->object().parent();
        if (b->dirty_) rebuild(*b);
    }
    // Cleared at the end, because take_out sets it again during the placing and rebuilding above.
    structure_pending_ = false;
    seen_hierarchy_ = world_.hierarchy_version();
}

void PhysicsWorld::refresh_heard_of(const RigidBody& b) {
    for (Collider* c : colliders_)
        if (c->owner_ == &b) c->refresh_heard();
}

void PhysicsWorld::place(Collider& c) {
    RigidBody* owner = find_owner(c);
    ShapeDesc desc = c.shape_desc(c.transform().lossy_scale());
    const bool trigger = c.trigger_;
    // A body's shape is made of its solid, non-mesh colliders. Triggers and meshes under a body
    // keep their own object, which then follows the body as a kinematic one.
    const Placement want = owner && !trigger && desc.kind != ShapeKind::Mesh ? Placement::InBody : Placement::Own;
    const int layer = c.object().layer();
    const bool same_shape = c.shape_.shape && desc == c.desc_;
    // This runs for every collider on each structure update, so one that has not changed must get
    // out here; going on would take its body out of the world and rebuild it.
    if (c.placement_ == want && c.owner_ == owner && same_shape && c.built_trigger_ == trigger) {
        if (layer != c.layer_) change_layer(c, layer);
        c.refresh_heard();
        return;
    }
    // Must come before the new shape and owner are stored: Bullet may still be using the old
    // shape, and detach finds the body to leave through the old owner.
    detach(c);
    if (!same_shape) {
        c.shape_ = build_shape(desc);
        c.desc_ = std::move(desc);
    }
    c.owner_ = owner;
    c.refresh_heard();
    c.built_trigger_ = trigger;
    c.layer_ = layer;
    if (want == Placement::InBody) {
        // The body leaves the world and is marked dirty, so Bullet never steps it with a shape
        // that lacks this collider.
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
        // A body outside the world needs nothing here, since rebuild works out its layers again.
        refresh_body_layers(*c.owner_);
        wake_around(*c.owner_->body_);
    }
}

void PhysicsWorld::refresh_body_layers(RigidBody& b) {
    std::uint32_t layers = 0;
    for (const Collider* s : b.solids_) layers |= Layers::bit(s->layer_);
    b.handle_.layers = layers;
    b.handle_.collides = matrix_.collides_with(layers);
    // Bullet replaces the proxy, so pairs already formed are dropped and the filter is asked about
    // the new masks.
    bt_->world.refreshBroadphaseProxy(b.body_.get());
}

void PhysicsWorld::add_own(Collider& c) {
    if (!c.own_) c.own_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.own_;
    o.setCollisionShape(c.shape_.shape.get());
    o.setFriction(c.friction_);
    // The object is kept between placements, so flags from an earlier one, such as static from
    // before it had an owner, have to be cleared first.
    int flags = o.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
    flags |= c.owner_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.built_trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    c.handle_ = PhysicsHandle{c.owner_, &c, Layers::bit(c.layer_), matrix_.collides_with(Layers::bit(c.layer_)),
                              c.built_trigger_};
    // Points at the collider's own handle_, so change_layer can edit the masks in place and
    // queries see them at once.
    o.setUserPointer(&c.handle_);
    const Transform& t = c.transform();
    // What is recorded here is what sync_poses compares with, so the first sync does not take this
    // placing for a move.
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
        // Waking comes before removal, while the bounds are still in the broadphase, so that a
        // body resting on this collider starts to fall.
        wake_around(*c.own_);
        bt_->world.removeCollisionObject(c.own_.get());
        ray_bounds_stale_ = true;
    } else if (c.placement_ == Placement::InBody) {
        RigidBody& b = *c.owner_;
        take_out(b);
        // The body is rebuilt from the solids that remain by the next update_structure.
        std::erase(b.solids_, &c);
    }
    c.placement_ = Placement::None;
}

// May be called again for a body already out: it is then just marked dirty, which is how several
// changes to its colliders end in one rebuild.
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
    // On the same object the offset is the whole answer, and skipping the arithmetic keeps
    // rounding out of it.
    if (&c.object() == &b.object()) return btTransform(btQuaternion::getIdentity(), bullet::to_bt(c.desc_.offset));
    const Transform& bt = b.transform();
    const Transform& ct = c.transform();
    const Quat inv = glm::inverse(bt.rotation());
    const Quat cq = ct.rotation();
    // The collider's centre in the body's axes: with the body at (10, 0, 0), the collider at (12,
    // 0, 0), neither turned, and an offset of (0, 1, 0), it is (2, 1, 0). Scale plays no part, as
    // the shape was built with it.
    const Vec3 p = inv * (ct.position() + cq * c.desc_.offset - bt.position());
    return bullet::pose(p, glm::normalize(inv * cq));
}

void PhysicsWorld::rebuild(RigidBody& b) {
    take_out(b);
    // Solids are appended in the order they were placed, which changes as they come and go.
    // Sorting by id gives the same children in the same order each time, and child i stays
    // solids_[i] for the queries.
    std::sort(b.solids_.begin(), b.solids_.end(), [](const Collider* x, const Collider* y) { return x->id_ < y->id_; });
    btRigidBody& body = *b.body_;
    b.compound_.reset();
    btCollisionShape* shape = detail::empty_shape();
    b.offset_ = btTransform::getIdentity();
    b.solid_apart_ = b.solids_.size() == 1 && &b.solids_.front()->object() != &b.object();
    // A lone solid is used directly, without a compound. Its offset then has to go into the body's
    // pose, so Bullet's body sits at the collider and write_back takes the offset off again.
    if (b.solids_.size() == 1) {
        shape = b.solids_.front()->shape_.shape.get();
        b.offset_ = relative_pose(b, *b.solids_.front());
    } else if (b.solids_.size() > 1) {
        // The argument turns on Bullet's tree over the children's bounds, so nine solids get one
        // and eight are checked one by one.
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
        // A body without solids keeps zero inertia, which Bullet takes as unable to turn: it can
        // fall, but contacts and torques do not spin it.
        if (!b.solids_.empty()) shape->calculateLocalInertia(b.mass_, inertia);
        body.setMassProps(b.mass_, inertia);
    }
    // Set after setMassProps, which marks a body of zero mass as static by itself. Writing the
    // flags back leaves a kinematic body marked kinematic alone.
    body.setCollisionFlags(flags);

    std::uint32_t layers = 0;
    for (const Collider* s : b.solids_) layers |= Layers::bit(s->layer_);
    b.handle_ = PhysicsHandle{&b, nullptr, layers, matrix_.collides_with(layers), false,
                              b.solids_.size() == 1 ? b.solids_.front() : nullptr, b.solids_.size() > 1};
    body.setUserPointer(&b.handle_);

    const Transform& t = b.transform();
    b.synced_position_ = t.position();
    b.synced_rotation_ = t.rotation();
    const btTransform pose = bullet::pose(b.synced_position_, b.synced_rotation_) * b.offset_;
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    // The world-space inertia depends on the rotation just set, and apply_forces reads it before
    // Bullet's next step.
    body.updateInertiaTensor();
    bt_->world.addRigidBody(&body);
    ray_bounds_stale_ = true;
    // Adding the body starts it awake with its sleep timer at zero; a kinematic one is kept from
    // sleeping at all.
    body.forceActivationState(b.kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0.0f);
    b.apply_motion_settings();
    b.in_world_ = true;
    b.dirty_ = false;
}

// ---------------------------------------------------------------- the step

bool PhysicsWorld::sync_offsets(RigidBody& b) {
    // A compound's children are moved in place, so the body's own pose stands and the result is
    // false. True means that offset_ changed, and the caller must then set the Bullet pose again
    // even if the transform did not move.
    if (b.compound_) {
        for (std::size_t i = 0; i < b.solids_.size(); ++i) {
            const Collider& s = *b.solids_[i];
            if (&s.object() == &b.object()) continue;
            const btTransform rel = relative_pose(b, s);
            const int child = static_cast<int>(i);
            // Rounding gives slightly different relative poses as a body moves; without the
            // tolerance that alone would keep waking it.
            if (near(rel, b.compound_->getChildTransform(child))) continue;
            b.compound_->updateChildTransform(child, rel, true);
            b.wake_up();  // its shape changed under it
        }
        return false;
    }
    if (!b.solid_apart_) return false;
    const btTransform rel = relative_pose(b, *b.solids_.front());
    if (near(rel, b.offset_)) return false;
    b.offset_ = rel;
    return true;
}

void PhysicsWorld::sync_poses() {
    take_moved();
    for (RigidBody* b : moved_bodies_) {
        if (!b->in_world_) continue;
        Transform& t = *b->own_transform_;
        // An awake body at the top of its hierarchy is read from its local pose (its world
        // pose) and left out of date for whoever asks next: the step moves it again anyway. It
        // stays on the list, since a transform out of date tells of no further moves.
        const bool lazy = b->root_ && !b->kinematic_ && b->body_->isActive();
        const Vec3 p = lazy ? t.local_position() : t.position();
        const Quat q = lazy ? t.local_rotation() : t.rotation();
        if (lazy) moved(t.watch_number());
        // Called before the comparison, since a lone collider can move against a body whose own
        // transform stayed put.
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
    for (Collider* c : moved_colliders_) {
        const Transform& t = c->transform();
        // The change count is a cheap first check. The pose is compared too, since a transform can
        // be written without ending up anywhere else.
        if (t.changes() == c->synced_changes_) continue;
        c->synced_changes_ = t.changes();
        const Vec3 p = t.position();
        const Quat q = t.rotation();
        if (p == c->synced_position_ && q == c->synced_rotation_) continue;
        c->synced_position_ = p;
        c->synced_rotation_ = q;
        const btTransform pose = shifted(bullet::pose(p, q), c->desc_.offset);
        // A static collider wakes its neighbours twice: here those at the old place, such as a
        // body that was standing on it, and below, once its bounds are updated, those at the new
        // place.
        if (!c->owner_) wake_around(*c->own_);
        c->own_->setWorldTransform(pose);
        c->own_->setInterpolationWorldTransform(pose);
        if (!c->owner_) {
            // Bullet's regular update passes over static objects here, as updating all bounds is
            // turned off, so a moved one is done by hand. Owned ones never sleep and are picked up
            // by that update.
            bt_->world.updateSingleAabb(c->own_.get());
            ray_bounds_stale_ = true;
            wake_around(*c->own_);
        }
    }
}

void PhysicsWorld::apply_forces(RigidBody& b, float h) {
    auto& f = b.pending_force_;
    auto& t = b.pending_torque_;
    // Pushes on a kinematic body are thrown away, not saved, so they do not burst out if it is
    // made dynamic later.
    if (b.kinematic_) {
        f = {};
        t = {};
        b.pushed_ = false;
        b.velocity_before_step_ = Vec3(0.0f);
        return;
    }
    using enum ForceMode;
    auto at = [](auto& a, ForceMode m) -> Vec3& { return a[static_cast<std::size_t>(m)]; };
    btRigidBody& body = *b.body_;
    const auto pushed = [](const std::array<Vec3, 4>& a) {
        return std::any_of(a.begin(), a.end(), [](const Vec3& v) { return v != Vec3(0.0f); });
    };
    // The sums are looked at as well as the flag, so pushes that cancel out to zero do not wake a
    // sleeping body.
    if (b.pushed_ && (pushed(f) || pushed(t))) {
        b.wake_up();
    } else if (!body.isActive()) {
        // Asleep and left alone: it stays at rest.
        b.velocity_before_step_ = Vec3(0.0f);
        return;
    }
    // Force and Impulse are divided by the mass, Force and Acceleration scaled by the step. With
    // mass 2 and a step of 0.02, a push of 10 adds 0.1 as Force, 5 as Impulse, 0.2 as Acceleration
    // and 10 as VelocityChange.
    const Vec3 dv = (at(f, Force) * h + at(f, Impulse)) / b.mass_ + at(f, Acceleration) * h + at(f, VelocityChange);
    const btVector3 dw = body.getInvInertiaTensorWorld() * bullet::to_bt(at(t, Force) * h + at(t, Impulse)) +
                         bullet::to_bt(at(t, Acceleration) * h + at(t, VelocityChange));
    // Dividing by 1 + drag * h, rather than multiplying by 1 - drag * h, slows a body without ever
    // reversing it, however large the drag: speed 10 with drag 0.5 and a step of 0.02 becomes
    // about 9.9. A factor of 0 on an axis holds the body still along it.
    const btVector3 v = (body.getLinearVelocity() + bullet::to_bt(dv)) / (1.0f + b.drag_ * h) * body.getLinearFactor();
    const btVector3 w = (body.getAngularVelocity() + dw) / (1.0f + b.angular_drag_ * h) * body.getAngularFactor();
    body.setLinearVelocity(v);
    body.setAngularVelocity(w);
    if (b.pushed_) {
        f = {};
        t = {};
        b.pushed_ = false;
    }
    // Taken before Bullet adds gravity and solves contacts.
    b.velocity_before_step_ = bullet::to_vec3(v);
}

void PhysicsWorld::write_back() {
    for (RigidBody* b : bodies_) {
        // A sleeping body has not moved.
        if (!b->in_world_ || b->kinematic_ || !b->body_->isActive()) continue;
        // Undoes the offset that rebuild and sync_poses multiplied in, giving the pose of the
        // body's object rather than of its lone collider.
        const btTransform pose = b->body_->getWorldTransform() * b->offset_.inverse();
        Transform& t = *b->own_transform_;
        if (b->root_) {
            // A body at the top of its hierarchy: its local pose is its world pose, so the
            // transform is left to work out its matrices when someone asks.
            t.set_local_position(bullet::to_vec3(pose.getOrigin()));
            // A body that did not turn gives back the rotation it was given, unless someone
            // else set one since.
            const bool turned = !b->read_basis_valid_ || !same_bits(pose.getBasis(), b->read_basis_) ||
                                !same_bits(t.local_rotation(), b->read_rotation_);
            if (turned) {
                t.set_local_rotation(bullet::to_quat(pose.getRotation()));
                b->read_basis_ = pose.getBasis();
                b->read_rotation_ = t.local_rotation();
                b->read_basis_valid_ = true;
            }
            // Read back from the transform, not copied from the Bullet pose. Writing the transform
            // queues it as moved, and sync_poses can dismiss that just when the values match
            // exactly.
            b->synced_position_ = t.local_position();
            b->synced_rotation_ = t.local_rotation();
            continue;
        }
        t.set_position(bullet::to_vec3(pose.getOrigin()));
        t.set_rotation(bullet::to_quat(pose.getRotation()));
        // World values written under a parent can come back slightly rounded, so what the
        // transform now reports is what is remembered.
        b->synced_position_ = t.position();
        b->synced_rotation_ = t.rotation();
    }
}

// The order matters: structure first, so that each body is in the world; then poses, so forces act
// on bodies where their transforms put them. Events come last, when transforms have been written
// back and the bounds marked stale, so a handler that queries sees the new state.
void PhysicsWorld::simulate(float step) {
    place_if_changed();
    sync_poses();
    for (RigidBody* b : bodies_) apply_forces(*b, step);
    // With no substeps allowed, Bullet takes one step of exactly this length and keeps no
    // remainder. A step of 0 skips the motion, but touches are still gathered and events
    // delivered.
    if (step > 0) bt_->world.stepSimulation(step, 0, step);
    write_back();
    aabbs_stale_ = true;
    moving_bounds_stale_ = true;
    gather_touches();
    tracker_.update(touches_, events_);
    deliver_events();
}

// Does what simulate does before its step, without forces, motion or events, so that queries see
// transforms moved since. Bullet's bounds are updated here at once; the ray bounds of moving
// objects are left for the next ray.
void PhysicsWorld::sync_transforms() {
    place_if_changed();
    sync_poses();
    bt_->world.updateAabbs();
    aabbs_stale_ = false;
    moving_bounds_stale_ = true;
}
}  // namespace engine
