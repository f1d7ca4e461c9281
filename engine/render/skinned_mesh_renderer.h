#pragma once
// Draws a mesh bent by bones: the shared mesh, the bone objects in the order of the mesh's bone
// indices and bind poses, the root bone, and the weights of the mesh's blend shapes.

#include <vector>

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr float kMaxBlendWeight = 100.0f;

    MeshRef shared_mesh;
    std::vector<Ref<Object>> bones;
    Ref<Object> root_bone;
    bool update_when_offscreen = false;

    /// Sets a blend shape's weight, kept within 0..100 (a non-finite weight is ignored). An index
    /// the shared mesh has no shape for, or no mesh, ends the call (engine::Missing).
    void set_blend_shape_weight(int index, float weight);
    /// A blend shape's weight (0 until set); the index is checked as for setting.
    float blend_shape_weight(int index) const;

private:
    void check_shape(int index) const;
    std::vector<float> weights_;
};

}  // namespace engine
