/*
 * Passes the mesh on with the scale beside it, its vertices left untouched.
 */
#include "engine/physics/mesh_collider.h"

namespace engine {

ShapeDesc MeshCollider::shape_desc(const Vec3& scale) const {
    ShapeDesc s;
    s.kind = ShapeKind::Mesh;
    s.mesh = mesh_;
    s.mesh_scale = scale;
    return s;
}

}  // namespace engine
