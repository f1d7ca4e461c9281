/*
 * Holds blend shape weights in a list that grows only as they are set; each access first checks
 * the index against the current shared mesh.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/missing.h"

namespace engine {

void SkinnedMeshRenderer::check_shape(int index) const {
    const Mesh& m = need(shared_mesh.get(), "mesh of a skinned renderer");
    if (index < 0 || index >= m.blend_shape_count())
        throw Missing("blend shape " + std::to_string(index) + " outside 0.." + std::to_string(m.blend_shape_count()));
}

void SkinnedMeshRenderer::set_blend_shape_weight(int index, float weight) {
    check_shape(index);
    // NaN would pass through the clamp below unchanged.
    if (!std::isfinite(weight)) return;
    // Setting index 3 in an empty list makes four entries, the first three 0.
    if (weights_.size() <= static_cast<std::size_t>(index)) weights_.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    weights_[static_cast<std::size_t>(index)] = std::clamp(weight, 0.0f, kMaxBlendWeight);
}

float SkinnedMeshRenderer::blend_shape_weight(int index) const {
    check_shape(index);
    // The list may be shorter than the mesh's shape count.
    return static_cast<std::size_t>(index) < weights_.size() ? weights_[static_cast<std::size_t>(index)] : 0.0f;
}

}  // namespace engine
