#pragma once
// A triangle-mesh collider, for ground and other fixed surfaces. It is hollow: a point between
// its triangles is not inside it. On a rigid body it moves with the body but adds nothing to
// the body's own motion.

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/triangle_mesh.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;

    const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
    /// Triangles with an index outside the vertex list are left out.
    void set_mesh(std::shared_ptr<const TriangleMesh> mesh) { set_shape_setting(mesh_, mesh); }

    ShapeDesc shape_desc(const Vec3& scale) const override;

private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine
