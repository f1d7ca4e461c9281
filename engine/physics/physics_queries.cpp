// The physics world's queries: rays, against the ray candidates' bounds with the simple shapes
// tested directly, and sphere overlaps.

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_candidates.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simple_shapes.h"

namespace engine {

using detail::PhysicsHandle;

namespace {

/// Hits this close to a ray's start are the ray starting inside the shape.
constexpr btScalar kStartFraction = 1e-6f;

/// A ray's tests of the objects whose bounds meet it, with boxes, spheres and capsules (alone or
/// in a compound) tested directly and every other shape left to Bullet.
class RayWalk {
public:
    // Keeps a reference to the callback, not a copy, so the callback has to outlive the walk. Hits
    // go straight into it and the walk returns nothing.
    RayWalk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& out)
        : from_(from), to_(to), out_(out) {}

    /// Looks at every object whose bounds meet the ray's.
    void walk(const detail::RayCandidates& candidates) {
        // The box round the whole ray, taken per axis so that a ray running backwards works too:
        // from z = 5 to z = -5 it spans -5 to 5. A slanted ray fills little of its box, so this
        // just narrows the candidates.
        btVector3 lo = from_, hi = from_;
        lo.setMin(to_);
        hi.setMax(to_);
        candidates.visit(lo, hi, [this](btBroadphaseProxy* p) { process(p); });
    }

    // The callback's filter runs before the shape is looked at, so an object on an unwanted layer
    // costs no shape test. The -1 says that no compound child has been entered yet.
    void process(btBroadphaseProxy* proxy) {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (out_.needsCollision(proxy)) test(*o, *o->getCollisionShape(), o->getWorldTransform(), -1);
    }

private:
    void test(const btCollisionObject& o, const btCollisionShape& shape, const btTransform& pose, int child) {
        if (detail::is_simple(shape)) {
            // The ray is taken into the shape's own space rather than the shape into the world's.
            // A pose has no scale, so the fraction along the ray is the same in both; the normal
            // must be turned back, by the basis alone.
            const auto hit = detail::ray_entry(shape, pose.invXform(from_), pose.invXform(to_));
            if (!hit) return;
            // The child's index travels in the triangle index field, where the collector looks for
            // it. A shape outside a compound sends no info at all, which the collector reads as
            // -1. The info lives on the stack, so it is good just for the length of the call.
            btCollisionWorld::LocalShapeInfo info{-1, child};
            btCollisionWorld::LocalRayResult r(&o, child >= 0 ? &info : nullptr, pose.getBasis() * hit->normal,
                                               hit->fraction);
            out_.addSingleResult(r, true);
        } else if (shape.isCompound()) {
            // Each child is tested as a shape by itself, at the body's pose times its own pose in
            // the compound. The object stays the same, so the index is what tells one child's hits
            // from another's.
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i)
                test(o, *compound.getChildShape(i), pose * compound.getChildTransform(i), i);
        } else {
            // Bullet takes the ends of a ray as transforms. A ray has no orientation, so the
            // origins are all that matters.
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

bool PhysicsWorld::hit_triggers(QueryTriggers t) const {
    return t == QueryTriggers::UseGlobal ? queries_hit_triggers_ : t == QueryTriggers::Collide;
}

// Placing comes first, since it can add objects whose bounds are then needed. Transforms moved
// since the last step or sync_transforms are not read here: an overlap query sees colliders
// already placed where they were then.
void PhysicsWorld::prepare_queries() {
    place_if_changed();
    if (aabbs_stale_) {
        bt_->world.updateAabbs();
        aabbs_stale_ = false;
    }
}

// Leaves the hits in ray_found_, nearest first, and returns the length their fractions are
// measured against. A refused ray returns 0 with the list empty; the list is overwritten by the
// next cast.
float PhysicsWorld::cast_ray(const Vec3& origin, const Vec3& direction, float max_distance, std::uint32_t layer_mask,
                             QueryTriggers triggers) {
    ray_found_.clear();
    const float len = glm::length(direction);
    // The comparisons are written negated so that NaN fails them as well. An infinite max_distance
    // passes and is cut to kMaxRayLength below.
    if (!(len > 0.0f) || !std::isfinite(len) || !(max_distance > 0.0f)) return 0.0f;
    // Rays keep bounds of their own, so Bullet's need not be brought up to date for them.
    place_if_changed();
    const float reach = std::min(max_distance, kMaxRayLength);
    const btVector3 from = bullet::to_bt(origin);
    // Dividing by the length makes reach a world distance whatever the direction's size: (0, 0, 4)
    // with a reach of 10 ends 10 units away, not 40.
    const btVector3 to = bullet::to_bt(origin + direction / len * reach);

    struct Collector : btCollisionWorld::RayResultCallback {
        std::uint32_t mask;
        bool triggers;
        std::vector<RayFound>* found;
        // A first pass over whole objects. A body's mask joins the layers of its solids, so a body
        // with solids on layers 2 and 5 passes a query for layer 5; addSingleResult then drops the
        // solid on layer 2.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const PhysicsHandle* h = detail::handle_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return h && (h->layers & mask) && (triggers || !h->trigger);
        }
        // The return value tells Bullet how far along the ray to go on looking. Giving back
        // m_closestHitFraction untouched, for hits kept and dropped alike, leaves the ray at full
        // length, so hits behind the first are still reported.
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
    // A rebuild takes in moving objects as well, so it clears both flags. When objects have merely
    // moved with a step, refreshing the moving ones is enough.
    if (ray_bounds_stale_) {
        ray_candidates_->rebuild(bt_->world.getCollisionObjectArray());
        ray_bounds_stale_ = false;
        moving_bounds_stale_ = false;
    } else if (moving_bounds_stale_) {
        ray_candidates_->refresh_moving();
        moving_bounds_stale_ = false;
    }
    RayWalk(from, to, collector).walk(*ray_candidates_);

    // Equal fractions fall back on the collider's id, so two surfaces at the same distance come
    // out in the same order whatever order the walk met them in.
    std::sort(ray_found_.begin(), ray_found_.end(), [](const RayFound& x, const RayFound& y) {
        return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->id_ < y.collider->id_;
    });
    return reach;
}

RaycastHit PhysicsWorld::ray_hit(const RayFound& f, const Vec3& origin, const Vec3& direction, float reach) const {
    RaycastHit h;
    // The fraction is of the clipped ray: 0.25 with a reach of 40 is a distance of 10. The
    // direction can be normalised below because cast_ray records no hits for one of zero length.
    h.distance = static_cast<float>(f.fraction) * reach;
    h.point = origin + glm::normalize(direction) * h.distance;
    // A normal too short to normalise becomes zero instead of a division by almost nothing.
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
        // A mesh can be hit once per triangle the ray crosses. The hits are sorted, so the one
        // kept for a collider is its nearest.
        if (std::any_of(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == f.collider; })) continue;
        hits.push_back(ray_hit(f, origin, direction, reach));
    }
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float max_distance,
                                                std::uint32_t layer_mask, QueryTriggers triggers) {
    const float reach = cast_ray(origin, direction, max_distance, layer_mask, triggers);
    // Covers a refused ray as well as one that met nothing.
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
    // A radius of zero is allowed and asks what holds the point; negative, NaN and infinite ones
    // find nothing.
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
    // The box holds more than the sphere: for radius 2 its corners lie about 3.46 from the centre.
    // The distance test in consider throws out what is found there.
    bt_->broadphase.aabbTest(c - r, c + r, candidates);
    const bool with_triggers = hit_triggers(triggers);
    auto consider = [&](Collider& col, const btTransform& pose) {
        if (!(Layers::bit(col.layer_) & layer_mask) || (col.built_trigger_ && !with_triggers)) return;
        if (nearest_point(*col.shape_.shape, pose, centre, radius).distance <= radius) out.push_back(&col);
    };
    for (const btCollisionObject* o : candidates.objects) {
        const PhysicsHandle* h = detail::handle_of(o);
        if (!h) continue;
        // An object with a collider of its own is tested directly. In a compound, solids_[i] is
        // child i, as rebuild adds them in that order. A lone solid needs no child pose, because
        // its body's Bullet pose already includes the offset. A body without solids matches none
        // of these.
        if (h->collider) {
            consider(*h->collider, o->getWorldTransform());
        } else if (h->body && h->body->compound_) {
            for (std::size_t i = 0; i < h->body->solids_.size(); ++i)
                consider(*h->body->solids_[i], o->getWorldTransform() * h->body->compound_->getChildTransform(static_cast<int>(i)));
        } else if (h->body && h->body->solids_.size() == 1) {
            consider(*h->body->solids_.front(), o->getWorldTransform());
        }
    }
    // Ids are given out in order of registration, so the result does not depend on the
    // broadphase's order.
    std::sort(out.begin(), out.end(), [](const Collider* x, const Collider* y) { return x->id_ < y->id_; });
    return out;
}

}  // namespace engine
