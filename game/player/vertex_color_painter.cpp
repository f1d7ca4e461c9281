/*
 * Builds a whole colour list, one entry per vertex, and hands it to the mesh in one go. on_start
 * gives a static mesh a uniform topColor, which stays until SetzColor replaces it.
 */
#include "game/player/vertex_color_painter.h"

#include <algorithm>
#include <vector>

#include "engine/core/missing.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace {

engine::Color Blend(const engine::Color& from, const engine::Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

void VertexColorPainter::on_start() {
    // A skinned mesh is shared, so painting it here would recolour every character that wears it.
    if (meshKind != staticMesh) return;
    engine::Mesh& mesh = engine::need(get_component<engine::MeshFilter>()->mesh().get(), "mesh");
    mesh.set_colors(std::vector<engine::Color>(mesh.positions().size(), topColor));
}

void VertexColorPainter::SetzColor(const engine::Color& color) {
    std::vector<engine::Color> colors;
    engine::Mesh* mesh = nullptr;
    if (meshKind == staticMesh) {
        mesh = &engine::need(get_component<engine::MeshFilter>()->mesh().get(), "mesh");
        colors.reserve(mesh->positions().size());
        // At height 0.25 a red of 1 blending to a topColor red of 0 gives 0.75; heights below 0
        // count as 0.
        for (const engine::Vec3& p : mesh->positions()) colors.push_back(Blend(color, topColor, std::clamp(p.y, 0.0f, 1.0f)));
    } else if (meshKind == skinnedMesh) {
        mesh = &engine::need(get_component<engine::SkinnedMeshRenderer>()->shared_mesh.get(), "skinned mesh");
        colors.assign(mesh->positions().size(), color);
    } else {
        return;
    }
    mesh->set_colors(std::move(colors));
}
