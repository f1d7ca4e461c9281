#pragma once
// Merging meshes into one: every vertex of each piece in piece order, moved by the piece's matrix.

#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/mesh.h"

namespace engine {

struct CombinePiece {
    std::shared_ptr<const Mesh> mesh;
    /// The one sub-mesh of the piece whose triangles are kept.
    int sub_mesh = 0;
    Mat4 transform{1.0f};
};

/// A new mesh holding all vertices of each piece, in piece order, with positions moved by the
/// piece's matrix and normals turned by it (its inverse transpose, renormalised, so a scale does
/// not bend them). Only each piece's chosen sub-mesh's triangles are kept, offset to the merged
/// vertices: all in one sub-mesh with `merge_sub_meshes`, else one sub-mesh per piece. A list
/// (normals, uvs, colours, bone weights) is kept when some piece has it; pieces without it add
/// zero normals, zero uvs, white colours and empty weights. Bounds are recalculated; bind poses
/// and blend shapes are not merged. A piece without a mesh or with a sub-mesh it does not have
/// ends the call (engine::Missing).
Mesh combine_meshes(const std::vector<CombinePiece>& pieces, bool merge_sub_meshes = true);

}  // namespace engine
