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

void add(CapsuleContacts& out, const btVector3& normal, const btVector3& on_other, btScalar distance) {
    // The same place again (the ends of a segment of no length, or of one standing straight
    // into a face) is one point, as deep as the deeper of the two.
    for (int i = 0; i < out.count; ++i)
        if ((out.at[i].on_other - on_other).length2() <= kTouch2 && (out.at[i].normal - normal).length2() <= kTouch2) {
            out.at[i].distance = std::min(out.at[i].distance, distance);
            return;
        }
    if (out.count < 3) out.at[out.count++] = {normal, on_other, distance};
}

/// A segment end outside the box, within reach of it.
void add_end(CapsuleContacts& out, const btVector3& end, btScalar radius, const btVector3& half, btScalar reach) {
    const btVector3 q = clamp_to_box(end, half);
    const btVector3 gap = end - q;
    const btScalar d2 = gap.length2();
    if (d2 <= kTouch2) return;
    const btScalar d = std::sqrt(d2);
    if (d - radius < reach) add(out, gap / d, q, d - radius);
}

/// The segment reaches into the box: the face whose plane the capsule must move past least.
void push_out(const btVector3& a, const btVector3& b, btScalar radius, const btVector3& half, btScalar reach,
              CapsuleContacts& out) {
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
        btVector3 on_other = clamp_to_box(*end, half);
        on_other[axis] = sign * half[axis];
        add(out, normal, on_other, distance);
    }
}

/// A capsule's segment (a sphere's is its centre twice) in the other shape's frame.
struct Segment {
    btVector3 a, b;
    btScalar radius;
};

Segment capsule_in(const btCollisionShape& shape, const btTransform& pose, const btTransform& other_pose) {
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    const btTransform in_other = other_pose.inverseTimes(pose);
    btVector3 tip(0.0f, 0.0f, 0.0f);
    tip[capsule.getUpAxis()] = capsule.getHalfHeight();
    return {in_other(-tip), in_other(tip), capsule.getRadius()};
}

Segment sphere_in(const btCollisionShape& shape, const btTransform& pose, const btTransform& other_pose) {
    const btVector3 centre = other_pose.invXform(pose.getOrigin());
    return {centre, centre, static_cast<const btSphereShape&>(shape).getRadius()};
}

/// Bullet's side of it: keeps the pair's manifold and feeds it the points each step. `Core`
/// places the first shape's segment in the other's frame; `Points` gives the contacts there.
template <Segment (*Core)(const btCollisionShape&, const btTransform&, const btTransform&),
          CapsuleContacts (*Points)(const Segment&, const btCollisionShape&, btScalar)>
class CapsuleAlgorithm : public btActivatingCollisionAlgorithm {
public:
    CapsuleAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                     const btCollisionObjectWrapper* body1, bool swapped)
        : btActivatingCollisionAlgorithm(ci, body0, body1), swapped_(swapped) {
        const btCollisionObject* capsule = (swapped ? body1 : body0)->getCollisionObject();
        const btCollisionObject* other = (swapped ? body0 : body1)->getCollisionObject();
        if (m_dispatcher->needsCollision(capsule, other)) manifold_ = m_dispatcher->getNewManifold(capsule, other);
    }

    ~CapsuleAlgorithm() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!manifold_) return;
        const btCollisionObjectWrapper* capsule_side = swapped_ ? body1 : body0;
        const btCollisionObjectWrapper* other_side = swapped_ ? body0 : body1;
        const btTransform& other_pose = other_side->getWorldTransform();
        result->setPersistentManifold(manifold_);
        const Segment core = Core(*capsule_side->getCollisionShape(), capsule_side->getWorldTransform(), other_pose);
        const CapsuleContacts points =
            Points(core, *other_side->getCollisionShape(), manifold_->getContactBreakingThreshold());
        // The manifold holds the capsule first, so the points are given on the other shape.
        for (int i = 0; i < points.count; ++i)
            result->addContactPoint(other_pose.getBasis() * points.at[i].normal, other_pose * points.at[i].on_other,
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
            void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleAlgorithm));
            return new (memory) CapsuleAlgorithm(ci, body0, body1, m_swapped);
        }
    };

private:
    btPersistentManifold* manifold_ = nullptr;
    bool swapped_;
};

CapsuleContacts with_box(const Segment& s, const btCollisionShape& box, btScalar reach) {
    return capsule_box_points(s.a, s.b, s.radius, static_cast<const btBoxShape&>(box).getHalfExtentsWithMargin(),
                              reach);
}

CapsuleContacts with_sphere(const Segment& s, const btCollisionShape& sphere, btScalar reach) {
    return capsule_sphere_points(s.a, s.b, s.radius, static_cast<const btSphereShape&>(sphere).getRadius(), reach);
}

/// Registers the test for both orders of the pair of shape types.
template <class Algorithm>
void register_both(btCollisionDispatcher& dispatcher, int capsule_type, int other_type) {
    static typename Algorithm::CreateFunc capsule_first(false);
    static typename Algorithm::CreateFunc other_first(true);
    dispatcher.registerCollisionCreateFunc(capsule_type, other_type, &capsule_first);
    dispatcher.registerCollisionCreateFunc(other_type, capsule_type, &other_first);
}

}  // namespace

CapsuleContacts capsule_box_points(const btVector3& a, const btVector3& b, btScalar radius, const btVector3& half,
                                    btScalar reach) {
    CapsuleContacts out;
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

CapsuleContacts capsule_sphere_points(const btVector3& a, const btVector3& b, btScalar radius, btScalar sphere_radius,
                                       btScalar reach) {
    CapsuleContacts out;
    const btVector3 d = b - a;
    const btScalar length2 = d.length2();
    const btScalar t = length2 > kTouch2 ? std::clamp(-a.dot(d) / length2, btScalar(0), btScalar(1)) : 0.0f;
    const btVector3 p = a + d * t;
    const btScalar dist = p.length();
    // A segment through the centre: pushed out sideways from it.
    btVector3 normal(0.0f, 1.0f, 0.0f);
    if (dist * dist > kTouch2) {
        normal = p / dist;
    } else {
        btVector3 side = length2 > kTouch2 ? d.cross(btVector3(0, 1, 0)) : btVector3(0, 1, 0);
        if (side.length2() <= kTouch2) side = d.cross(btVector3(1, 0, 0));
        normal = side.normalized();
    }
    const btScalar distance = dist - radius - sphere_radius;
    if (distance < reach) add(out, normal, normal * sphere_radius, distance);
    return out;
}

void use_capsule_box_contacts(btCollisionDispatcher& dispatcher) {
    register_both<CapsuleAlgorithm<capsule_in, with_box>>(dispatcher, CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
    register_both<CapsuleAlgorithm<capsule_in, with_sphere>>(dispatcher, CAPSULE_SHAPE_PROXYTYPE,
                                                             SPHERE_SHAPE_PROXYTYPE);
    // A sphere is a capsule without length.
    register_both<CapsuleAlgorithm<sphere_in, with_box>>(dispatcher, SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
}

}  // namespace engine::detail
