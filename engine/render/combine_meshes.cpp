/*
 * Joins pieces of several meshes into one, in two passes. The first adds up sizes and notes which
 * vertex attributes occur; the second moves vertices by each piece's transform and shifts its
 * indices to match.
 */
#include "engine/render/combine_meshes.h"

#include <cmath>

#include "engine/core/missing.h"

namespace engine {

namespace {

// The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 scales a
// normal's x by 0.5. A flattening transform has no inverse, so its linear part is used as it is.
glm::mat3 normal_matrix(const Mat4& m) {
    glm::mat3 linear(m);
    float det = glm::determinant(linear);
    if (std::abs(det) < 1e-12f || !std::isfinite(det)) return linear;
    return glm::transpose(glm::inverse(linear));
}

template <class T>
void append(std::vector<T>& out, const std::vector<T>& in, std::size_t count, const T& fill) {
    // Any length other than the vertex count is replaced by fill, keeping the attribute arrays in
    // step with the positions.
    if (in.size() == count) out.insert(out.end(), in.begin(), in.end());
    else out.insert(out.end(), count, fill);
}

}  // namespace

Mesh combine_meshes(const std::vector<CombinePiece>& pieces, bool merge_sub_meshes) {
    // One piece with an attribute is enough for the result to have it; pieces without it are
    // padded.
    bool any_normals = false, any_uvs = false, any_colors = false, any_weights = false;
    std::size_t vertices = 0, indices = 0;
    for (const CombinePiece& p : pieces) {
        // The second pass dereferences p.mesh with no check of its own and relies on this one.
        const Mesh& m = need(p.mesh.get(), "mesh of a combined piece");
        indices += m.triangles(p.sub_mesh).size();
        vertices += m.positions().size();
        any_normals = any_normals || !m.normals().empty();
        any_uvs = any_uvs || !m.uvs().empty();
        any_colors = any_colors || !m.colors().empty();
        any_weights = any_weights || !m.bone_weights().empty();
    }

    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<BoneWeight> weights;
    std::vector<std::vector<int>> subs;
    positions.reserve(vertices);
    if (any_normals) normals.reserve(vertices);
    if (any_uvs) uvs.reserve(vertices);
    if (any_colors) colors.reserve(vertices);
    if (any_weights) weights.reserve(vertices);
    if (merge_sub_meshes) subs.emplace_back().reserve(indices);
    for (const CombinePiece& p : pieces) {
        const Mesh& m = *p.mesh;
        // After a first piece of 4 vertices, index 2 of the second becomes 6. A piece brings all
        // its mesh's vertices, even those its sub-mesh does not use.
        const int base = static_cast<int>(positions.size());
        const std::size_t n = m.positions().size();
        for (const Vec3& v : m.positions()) positions.push_back(Vec3(p.transform * Vec4(v, 1.0f)));
        if (any_normals) {
            const glm::mat3 turn = normal_matrix(p.transform);
            if (m.normals().size() == n) {
                for (const Vec3& v : m.normals()) {
                    Vec3 t = turn * v;
                    float len = glm::length(t);
                    // A normal of no length stays zero, as dividing would give NaN.
                    normals.push_back(len > 1e-12f ? t / len : Vec3(0.0f));
                }
            } else {
                normals.insert(normals.end(), n, Vec3(0.0f));
            }
        }
        if (any_uvs) append(uvs, m.uvs(), n, Vec2(0.0f));
        if (any_colors) append(colors, m.colors(), n, Color{});
        if (any_weights) append(weights, m.bone_weights(), n, BoneWeight{});
        if (!merge_sub_meshes) subs.emplace_back();
        for (int i : m.triangles(p.sub_mesh)) subs.back().push_back(base + i);
    }

    Mesh out;
    out.set_positions(std::move(positions));
    out.set_normals(std::move(normals));
    out.set_uvs(std::move(uvs));
    out.set_colors(std::move(colors));
    out.set_bone_weights(std::move(weights));
    // A merge without any indices is treated like an empty list of pieces, and the result still
    // gets one sub-mesh.
    if (merge_sub_meshes && subs.front().empty()) subs.clear();
    for (std::size_t s = 0; s < subs.size(); ++s) out.set_triangles(std::move(subs[s]), static_cast<int>(s));
    if (subs.empty()) out.set_sub_mesh_count(1);
    out.recalculate_bounds();
    return out;
}

}  // namespace engine
