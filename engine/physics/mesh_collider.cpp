#include "engine/physics/mesh_collider.h"

namespace engine {

void MeshCollider::set_mesh(std::shared_ptr<const TriangleMesh> mesh) {
    mesh_ = std::move(mesh);
    shape_changed();
}

ShapeSpec MeshCollider::shape_spec(const Vec3& scale) const {
    ShapeSpec s;
    s.kind = ShapeKind::Mesh;
    s.mesh = mesh_;
    s.mesh_scale = scale;
    return s;
}

}  // namespace engine
