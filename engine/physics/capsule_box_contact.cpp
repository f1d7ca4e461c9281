#include "engine/physics/capsule_box_contact.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

/// Squared lengths below this are a point touching or inside the box.
constexpr btScalar kTouch2 = 1e-12f;
/// A segment end this close (along the segment, 0..1) to the nearest point adds nothing new.
constexpr btScalar kSameEnd = 1e-3f;

btVector3 clamp_to_box(const btVector3& p, const btVector3& half) {
    return btVector3(std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
                     std::clamp(p.z(), -half.z(), half.z()));
}

btScalar box_distance2(const btVector3& p, const btVector3& half) { return (p - clamp_to_box(p, half)).length2(); }

/// The point a + t·d (t in [0, 1]) nearest the box. The squared distance along the segment is
/// quadratic between the places where the segment crosses a face plane; each piece's minimum is
/// found in closed form.
btScalar nearest_along(const btVector3& a, const btVector3& d, const btVector3& half) {
    btScalar cuts[8];
    int n = 0;
    cuts[n++] = 0.0f;
    cuts[n++] = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < std::numeric_limits<btScalar>::epsilon()) continue;
        for (const btScalar side : {-half[i], half[i]}) {
            const btScalar t = (side - a[i]) / d[i];
            if (t > 0.0f && t < 1.0f) cuts[n++] = t;
        }
    }
    for (int i = 1; i < n; ++i)  // a handful of values: insertion sort
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
    btScalar best_t = 0.0f;
    btScalar best = std::numeric_limits<btScalar>::infinity();
    for (int k = 0; k + 1 < n; ++k) {
        const btScalar t0 = cuts[k], t1 = cuts[k + 1];
        const btScalar mid = 0.5f * (t0 + t1);
        btScalar slope = 0.0f, curve = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const btScalar x = a[i] + mid * d[i];
            const btScalar face = x > half[i] ? half[i] : x < -half[i] ? -half[i] : x;
            if (face == x) continue;  // inside the slab along this axis
            slope += d[i] * (a[i] - face);
            curve += d[i] * d[i];
        }
        const btScalar t = curve > 0.0f ? std::clamp(-slope / curve, t0, t1) : t0;
        const btScalar d2 = box_distance2(a + d * t, half);
        if (d2 < best) {
            best = d2;
            best_t = t;
        }
    }
    return best_t;
}

void add(CapsuleBoxPoints& out, const btVector3& normal, const btVector3& on_box, btScalar distance) {
    // The same place again (the ends of a segment of no length, or of one standing straight
    // into a face) is one point, as deep as the deeper of the two.
    for (int i = 0; i < out.count; ++i)
        if ((out.at[i].on_box - on_box).length2() <= kTouch2 && (out.at[i].normal - normal).length2() <= kTouch2) {
            out.at[i].distance = std::min(out.at[i].distance, distance);
            return;
        }
    if (out.count < 3) out.at[out.count++] = {normal, on_box, distance};
}

/// A segment end outside the box, within reach of it.
void add_end(CapsuleBoxPoints& out, const btVector3& end, btScalar radius, const btVector3& half, btScalar reach) {
    const btVector3 q = clamp_to_box(end, half);
    const btVector3 gap = end - q;
    const btScalar d2 = gap.length2();
    if (d2 <= kTouch2) return;
    const btScalar d = std::sqrt(d2);
    if (d - radius < reach) add(out, gap / d, q, d - radius);
}

/// The segment reaches into the box: the face whose plane the capsule must move past least.
void push_out(const btVector3& a, const btVector3& b, btScalar radius, const btVector3& half, btScalar reach,
              CapsuleBoxPoints& out) {
    int axis = 0;
    btScalar sign = 1.0f;
    btScalar move = std::numeric_limits<btScalar>::infinity();
    for (int i = 0; i < 3; ++i) {
        const btScalar up = half[i] + radius - std::min(a[i], b[i]);
        const btScalar down = std::max(a[i], b[i]) + half[i] + radius;
        if (up < move) move = up, axis = i, sign = 1.0f;
        if (down < move) move = down, axis = i, sign = -1.0f;
    }
    btVector3 normal(0.0f, 0.0f, 0.0f);
    normal[axis] = sign;
    for (const btVector3* end : {&a, &b}) {
        const btScalar distance = sign * (*end)[axis] - radius - half[axis];
        if (distance >= reach) continue;
        btVector3 on_box = clamp_to_box(*end, half);
        on_box[axis] = sign * half[axis];
        add(out, normal, on_box, distance);
    }
}

/// Bullet's side of it: keeps the pair's manifold and feeds it the points each step.
class CapsuleBoxAlgorithm : public btActivatingCollisionAlgorithm {
public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool swapped)
        : btActivatingCollisionAlgorithm(ci, body0, body1), swapped_(swapped) {
        const btCollisionObject* capsule = (swapped ? body1 : body0)->getCollisionObject();
        const btCollisionObject* box = (swapped ? body0 : body1)->getCollisionObject();
        if (m_dispatcher->needsCollision(capsule, box)) manifold_ = m_dispatcher->getNewManifold(capsule, box);
    }

    ~CapsuleBoxAlgorithm() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!manifold_) return;
        const btCollisionObjectWrapper* capsule_side = swapped_ ? body1 : body0;
        const btCollisionObjectWrapper* box_side = swapped_ ? body0 : body1;
        const auto* capsule = static_cast<const btCapsuleShape*>(capsule_side->getCollisionShape());
        const auto* box = static_cast<const btBoxShape*>(box_side->getCollisionShape());
        const btTransform& box_pose = box_side->getWorldTransform();
        const btTransform in_box = box_pose.inverseTimes(capsule_side->getWorldTransform());
        btVector3 tip(0.0f, 0.0f, 0.0f);
        tip[capsule->getUpAxis()] = capsule->getHalfHeight();

        result->setPersistentManifold(manifold_);
        const CapsuleBoxPoints points = capsule_box_points(in_box(-tip), in_box(tip), capsule->getRadius(),
                                                           box->getHalfExtentsWithMargin(),
                                                           manifold_->getContactBreakingThreshold());
        // The manifold holds the capsule first, so the points are given on the box.
        for (int i = 0; i < points.count; ++i)
            result->addContactPoint(box_pose.getBasis() * points.at[i].normal, box_pose * points.at[i].on_box,
                                    points.at[i].distance);
        if (manifold_->getNumContacts() > 0) result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        explicit CreateFunc(bool swapped) { m_swapped = swapped; }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override {
            void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
            return new (memory) CapsuleBoxAlgorithm(ci, body0, body1, m_swapped);
        }
    };

private:
    btPersistentManifold* manifold_ = nullptr;
    bool swapped_;
};

}  // namespace

CapsuleBoxPoints capsule_box_points(const btVector3& a, const btVector3& b, btScalar radius, const btVector3& half,
                                    btScalar reach) {
    CapsuleBoxPoints out;
    const btVector3 d = b - a;
    const btScalar t = nearest_along(a, d, half);
    const btVector3 p = a + d * t;
    const btVector3 q = clamp_to_box(p, half);
    const btScalar d2 = (p - q).length2();
    if (d2 <= kTouch2) {
        push_out(a, b, radius, half, reach, out);
        return out;
    }
    const btScalar dist = std::sqrt(d2);
    if (dist - radius < reach) add(out, (p - q) / dist, q, dist - radius);
    if (t > kSameEnd) add_end(out, a, radius, half, reach);
    if (t < 1.0f - kSameEnd) add_end(out, b, radius, half, reach);
    return out;
}

void use_capsule_box_contacts(btCollisionDispatcher& dispatcher) {
    static CapsuleBoxAlgorithm::CreateFunc capsule_first(false);
    static CapsuleBoxAlgorithm::CreateFunc box_first(true);
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsule_first);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &box_first);
}

}  // namespace engine::detail
