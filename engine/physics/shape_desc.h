#pragma once
// The shape of a collider in world scale, built as a Bullet shape, and the point query on it.

#include <btBulletCollisionCommon.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/triangle_mesh.h"

namespace engine {

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

/// Everything a collider's Bullet shape is made from; equal descriptions give equal shapes.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vec3 offset{0.0f};  ///< the shape's centre in its object's frame, scaled but not rotated
    /// Box: half extents. Sphere: x is the radius. Capsule: x is the radius, y half the distance
    /// between the centres of the two caps.
    Vec3 size{0.0f};
    int axis = 1;  ///< the capsule's long axis: 0 x, 1 y, 2 z
    std::shared_ptr<const TriangleMesh> mesh;
    Vec3 mesh_scale{1.0f};
    bool operator==(const ShapeDesc&) const = default;
};

/// A Bullet shape with the triangle data it refers to.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
};

/// Builds the shape; a mesh keeps only its valid triangles (none gives an empty shape).
BuiltShape build_shape(const ShapeDesc& desc);

struct PointOnShape {
    Vec3 point{0.0f};
    float distance = std::numeric_limits<float>::infinity();  ///< 0 when inside
};

/// The point of `shape` (placed at `pose`) nearest to `p`; `p` itself when it is inside a solid
/// shape. Triangles further than `search_radius` are not looked at; with none in reach (or an
/// empty mesh) the distance is infinite.
PointOnShape nearest_point(const btCollisionShape& shape, const btTransform& pose, const Vec3& p,
                           float search_radius = std::numeric_limits<float>::infinity());

}  // namespace engine
