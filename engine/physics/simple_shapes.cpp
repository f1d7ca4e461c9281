/*
 * Solves ray entry and nearest point for boxes, spheres and capsules by formula, in the shape's
 * own frame. Both public queries switch on the Bullet shape type and pass plain sizes to the
 * helpers. Rays are a start o and an unnormalised step d, so a hit parameter from 0 to 1 is
 * directly the fraction of the way. Each ray helper first rejects a start inside or on the
 * surface, and the later steps count on that.
 */
#include "engine/physics/simple_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

// Compared with a single direction component for boxes, but with a squared length in sphere_root.
constexpr btScalar kParallel = 1e-12f;

btVector3 clamp_to_box(const btVector3& p, const btVector3& half) {
    return btVector3(std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
                     std::clamp(p.z(), -half.z(), half.z()));
}

// Cuts the ray with the three pairs of faces; it is in the box from the last entry to the first
// exit. With half extents 1, o = (-3, 0, 0) and d = (4, 0, 0), x gives 0.5 to 1, so it enters at
// 0.5 with normal (-1, 0, 0).
std::optional<RayEntry> ray_box(const btVector3& o, const btVector3& d, const btVector3& half) {
    if (clamp_to_box(o, half) == o) return std::nullopt;
    btScalar enter = -std::numeric_limits<btScalar>::infinity();
    btScalar leave = std::numeric_limits<btScalar>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Dividing by a component this small is useless: the ray stays between these two faces all
        // along, or never gets there.
        if (std::abs(d[i]) < kParallel) {
            if (std::abs(o[i]) > half[i]) return std::nullopt;
            continue;
        }
        btScalar t0 = (-half[i] - o[i]) / d[i];
        btScalar t1 = (half[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        // Strictly greater, so a ray that hits an edge exactly takes the normal of the lower axis.
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        leave = std::min(leave, t1);
    }
    // An entry after the exit is a miss; one below 0 lies behind the start, one above 1 past the
    // end.
    if (axis < 0 || enter > leave || enter < 0.0f || enter > 1.0f) return std::nullopt;
    btVector3 normal(0.0f, 0.0f, 0.0f);
    normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    return RayEntry{enter, normal};
}

/// The smaller root of |o + t·d|² = r², if the ray starts outside.
std::optional<btScalar> sphere_root(const btVector3& o, const btVector3& d, btScalar r) {
    const btScalar c = o.length2() - r * r;
    if (c <= 0.0f) return std::nullopt;
    const btScalar a = d.length2();
    // Half the usual linear term, which removes the factors 2 and 4 from the formula. For o = (-3,
    // 0, 0), d = (4, 0, 0), r = 1: c = 8, a = 16, b = -12, disc = 16, so t = (12 - 4) / 16 = 0.5.
    const btScalar b = o.dot(d);
    const btScalar disc = b * b - a * c;
    if (a < kParallel || disc < 0.0f) return std::nullopt;
    const btScalar t = (-b - std::sqrt(disc)) / a;
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    return t;
}

std::optional<RayEntry> ray_sphere(const btVector3& o, const btVector3& d, btScalar r) {
    const auto t = sphere_root(o, d, r);
    if (!t) return std::nullopt;
    return RayEntry{*t, (o + d * *t).normalized()};
}

btVector3 on_segment(const btVector3& p, int axis, btScalar half_height) {
    btVector3 s(0.0f, 0.0f, 0.0f);
    s[axis] = std::clamp(p[axis], -half_height, half_height);
    return s;
}

// Tries the side and both caps and keeps the earliest hit.
std::optional<RayEntry> ray_capsule(const btVector3& o, const btVector3& d, btScalar r, btScalar h, int axis) {
    if ((o - on_segment(o, axis, h)).length2() <= r * r) return std::nullopt;
    std::optional<RayEntry> best;
    auto keep = [&](btScalar t, const btVector3& normal) {
        if (!best || t < best->fraction) best = RayEntry{t, normal};
    };
    // The side: the cylinder around the axis, between the caps.
    btVector3 o_side = o, d_side = d;
    // Without the axis component this is a circle test. A start beyond an end but within the
    // radius counts as inside here, as does a ray along the axis, and the caps answer instead.
    o_side[axis] = 0.0f;
    d_side[axis] = 0.0f;
    if (const auto t = sphere_root(o_side, d_side, r); t && std::abs(o[axis] + d[axis] * *t) <= h)
        keep(*t, (o_side + d_side * *t).normalized());
    // The caps: half spheres beyond each end.
    for (const btScalar end : {-h, h}) {
        btVector3 centre(0.0f, 0.0f, 0.0f);
        centre[axis] = end;
        const btVector3 rel = o - centre;
        // Only the half facing away from the middle counts. With h = 0 the product is 0, so the
        // whole sphere passes.
        if (const auto t = sphere_root(rel, d, r); t && (rel[axis] + d[axis] * *t) * end >= 0.0f)
            keep(*t, (rel + d * *t).normalized());
    }
    return best;
}

}  // namespace

// Must name just the types handled below: for others nearest_on returns p with inside false, which
// reads as distance 0.
bool is_simple(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

std::optional<RayEntry> ray_entry(const btCollisionShape& shape, const btVector3& from, const btVector3& to) {
    const btVector3 d = to - from;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // Bullet stores the box shrunk by its margin; this adds it back to give the true
            // faces.
            return ray_box(from, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
        case SPHERE_SHAPE_PROXYTYPE: return ray_sphere(from, d, static_cast<const btSphereShape&>(shape).getRadius());
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(shape);
            return ray_capsule(from, d, c.getRadius(), c.getHalfHeight(), c.getUpAxis());
        }
        default: return std::nullopt;
    }
}

btVector3 nearest_on(const btCollisionShape& shape, const btVector3& p, bool& inside) {
    inside = false;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 q = clamp_to_box(p, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
            inside = q == p;
            return q;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
            const btScalar len = p.length();
            inside = len <= r;
            // A zero len always counts as inside, so the division is never by zero.
            return inside ? p : p * (r / len);
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(shape);
            const btVector3 s = on_segment(p, c.getUpAxis(), c.getHalfHeight());
            const btVector3 v = p - s;
            const btScalar len = v.length();
            inside = len <= c.getRadius();
            return inside ? p : s + v * (c.getRadius() / len);
        }
        default: return p;
    }
}

}  // namespace engine::detail
