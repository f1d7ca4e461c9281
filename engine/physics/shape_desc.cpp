/*
 * Builds the Bullet shape for a collider description and finds the point of a placed shape nearest
 * to a given point. A mesh shape reads the vertex and index arrays stored beside it in its
 * BuiltShape, so those must live as long as the shape does. The query picks the cheapest way that
 * fits: direct formulas for boxes, spheres and capsules, one GJK run for other convex shapes, and
 * one per triangle in reach for concave ones. Points go in and come out in world space.
 */
#include "engine/physics/shape_desc.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/simple_shapes.h"

namespace engine {

namespace {

// Bullet keeps a thin skin inside box corners for stable contacts; small boxes get a thinner one.
constexpr btScalar kBoxMargin = 0.04f;

// Bullet keeps a box's outer size when its margin changes, so the margin only shrinks the inner
// core. A smallest half extent of 0.1 gives a margin of 0.02; from 0.2 up it stays at 0.04.
std::unique_ptr<btCollisionShape> make_box(const Vec3& half) {
    auto box = std::make_unique<btBoxShape>(bullet::to_bt(half));
    float smallest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(kBoxMargin, 0.2f * std::max(0.0f, smallest)));
    return box;
}

std::unique_ptr<btCollisionShape> make_capsule(float radius, float half_height, int axis) {
    float h = 2.0f * half_height;
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, h);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, h);
    return std::make_unique<btCapsuleShape>(radius, h);
}

void build_mesh(const ShapeDesc& desc, BuiltShape& out) {
    const TriangleMesh* mesh = desc.mesh.get();
    if (mesh) {
        out.vertices.reserve(mesh->vertices.size() * 3);
        for (const Vec3& v : mesh->vertices) {
            Vec3 s = v * desc.mesh_scale;
            out.vertices.insert(out.vertices.end(), {s.x, s.y, s.z});
        }
        const std::size_t n = mesh->vertices.size();
        // Stops before an incomplete last triple: 7 indices give two triangles and the seventh is
        // dropped.
        for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
            std::uint32_t a = mesh->indices[t], b = mesh->indices[t + 1], c = mesh->indices[t + 2];
            // Bullet does not check indices, so one past the vertices would make it read outside
            // the array.
            if (a >= n || b >= n || c >= n) continue;
            out.indices.insert(out.indices.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
        }
    }
    // Reached with no mesh, or with no valid triangle in it; nearest_point then finds no triangle
    // and answers an infinite distance.
    if (out.indices.empty()) {
        out.shape = std::make_unique<btEmptyShape>();
        return;
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(out.indices.size() / 3);
    // Bullet keeps these pointers and copies nothing, so both arrays must be complete by now and
    // must not grow later. Moving the BuiltShape is fine, since a moved vector keeps its buffer.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(out.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(out.vertices.size() / 3);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(out.vertices.data());
    part.m_vertexStride = 3 * sizeof(btScalar);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    out.triangles = std::make_unique<btTriangleIndexVertexArray>();
    out.triangles->addIndexedMesh(part, PHY_INTEGER);
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true);
}

/// GJK between a point and a convex shape: the nearest surface point, or a negative distance.
bool convex_nearest(const btConvexShape& shape, const btTransform& pose, const btVector3& p, btVector3& on_shape,
                    btScalar& distance) {
    static const btSphereShape point_shape(0.0f);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver epa;
    // The detector reports the point on its second shape, so the queried shape must come second
    // and the point, a sphere of radius zero, first.
    btGjkPairDetector gjk(&point_shape, &shape, &simplex, &epa);
    btGjkPairDetector::ClosestPointInput in;
    in.m_transformA.setIdentity();
    in.m_transformA.setOrigin(p);
    in.m_transformB = pose;
    btPointCollector result;
    gjk.getClosestPoints(in, result, nullptr);
    if (!result.m_hasResult) return false;
    on_shape = result.m_pointInWorld;
    distance = result.m_distance;
    return true;
}

// Keeps the nearest triangle seen so far; p must be set first, in the mesh's own frame. On equal
// distances the earlier triangle stays.
struct NearestTriangle : btTriangleCallback {
    btVector3 p;
    btVector3 best_point{0, 0, 0};
    btScalar best = std::numeric_limits<btScalar>::infinity();
    void processTriangle(btVector3* tri, int, int) override {
        btTriangleShape shape(tri[0], tri[1], tri[2]);
        // With Bullet's default margin the triangle would count as thicker, and distances would
        // come out too short.
        shape.setMargin(0.0f);
        btVector3 q;
        btScalar d;
        btTransform identity;
        identity.setIdentity();
        if (!convex_nearest(shape, identity, p, q, d)) return;
        d = std::max<btScalar>(d, 0.0f);
        if (d < best) {
            best = d;
            best_point = d > 0 ? q : p;
        }
    }
};

}  // namespace

// Sizes lose their sign, and a negative capsule half height becomes 0, which leaves a sphere. The
// offset is not applied here.
BuiltShape build_shape(const ShapeDesc& desc) {
    BuiltShape out;
    switch (desc.kind) {
        case ShapeKind::Box: out.shape = make_box(glm::abs(desc.size)); break;
        case ShapeKind::Sphere: out.shape = std::make_unique<btSphereShape>(std::abs(desc.size.x)); break;
        case ShapeKind::Capsule:
            out.shape = make_capsule(std::abs(desc.size.x), std::max(0.0f, desc.size.y), desc.axis);
            break;
        case ShapeKind::Mesh: build_mesh(desc, out); break;
    }
    return out;
}

PointOnShape nearest_point(const btCollisionShape& shape, const btTransform& pose, const Vec3& p, float search_radius) {
    const btVector3 bp = bullet::to_bt(p);
    if (detail::is_simple(shape)) {
        bool inside = false;
        const btVector3 q = pose * detail::nearest_on(shape, pose.invXform(bp), inside);
        // Gives back p itself, free of the rounding from the trip into the shape's frame and back.
        if (inside) return {p, 0.0f};
        return {bullet::to_vec3(q), static_cast<float>((q - bp).length())};
    }
    if (shape.isConvex()) {
        btVector3 q;
        btScalar d;
        // Deep inside, GJK hands over to EPA; a point it cannot place counts as inside.
        if (!convex_nearest(static_cast<const btConvexShape&>(shape), pose, bp, q, d) || d <= 0) return {p, 0.0f};
        return {bullet::to_vec3(q), static_cast<float>(d)};
    }
    const PointOnShape none{p, std::numeric_limits<float>::infinity()};
    if (!shape.isConcave()) return none;
    const btTransform inv = pose.inverse();
    NearestTriangle search;
    // Triangles are visited in the mesh's frame; the pose only turns and shifts, so distances
    // found there hold in the world.
    search.p = inv * bp;
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    if (std::isfinite(search_radius)) {
        // The range is a cube around the point, cut to the mesh's bounds, so a triangle near a
        // corner of the cube can be found beyond the radius.
        btVector3 r(search_radius, search_radius, search_radius);
        lo.setMax(search.p - r);
        hi.setMin(search.p + r);
    }
    static_cast<const btConcaveShape&>(shape).processAllTriangles(&search, lo, hi);
    if (!std::isfinite(search.best)) return none;
    return {bullet::to_vec3(pose * search.best_point), static_cast<float>(search.best)};
}

}  // namespace engine
