/*
 * Guards the mesh's lists as they are set, and derives bounds and normals from them. Positions
 * come first: the other per-vertex setters check their length against them, and set_triangles()
 * checks its indices against their count. The setters check before they store, so a throw leaves
 * the mesh as it was. Bounds and normals are not refreshed by a change of positions or triangles;
 * the caller asks for that with the recalculate calls.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/missing.h"

namespace engine {

template <class T>
void Mesh::check_length(const std::vector<T>& v, const char* what) const {
    // An empty list passes at any vertex count, which is how a caller removes normals, uvs,
    // colours or weights.
    if (!v.empty() && v.size() != positions_.size())
        throw Missing(std::string(what) + ": " + std::to_string(v.size()) + " values for " +
                      std::to_string(positions_.size()) + " vertices");
}

void Mesh::set_positions(std::vector<Vec3> positions) {
    const bool same_count = positions.size() == positions_.size();
    positions_ = std::move(positions);
    // With the count unchanged, every list and index still fits, so moving vertices about keeps
    // them all.
    if (same_count) return;
    const std::size_t n = positions_.size();
    auto fits = [n](const auto& v) { return v.empty() || v.size() == n; };
    if (!fits(normals_)) normals_.clear();
    if (!fits(uvs_)) uvs_.clear();
    if (!fits(colors_)) colors_.clear();
    if (!fits(bone_weights_)) bone_weights_.clear();
    std::erase_if(blend_shapes_, [n](const BlendShape& s) { return s.position_deltas.size() != n; });
    // A sub-mesh with even one index past the end is emptied whole but keeps its slot, so the
    // numbers of the others do not shift. Going from 8 to 4 vertices, {0, 1, 2} stays and {0, 1,
    // 5} becomes empty.
    for (auto& sub : sub_meshes_)
        if (std::any_of(sub.begin(), sub.end(), [n](int i) { return i < 0 || static_cast<std::size_t>(i) >= n; }))
            sub.clear();
}

void Mesh::set_normals(std::vector<Vec3> normals) {
    check_length(normals, "normals");
    normals_ = std::move(normals);
}

void Mesh::set_uvs(std::vector<Vec2> uvs) {
    check_length(uvs, "uvs");
    uvs_ = std::move(uvs);
}

void Mesh::set_colors(std::vector<Color> colors) {
    check_length(colors, "colours");
    colors_ = std::move(colors);
}

void Mesh::set_bone_weights(std::vector<BoneWeight> weights) {
    check_length(weights, "bone weights");
    bone_weights_ = std::move(weights);
}

void Mesh::set_sub_mesh_count(int count) { sub_meshes_.resize(static_cast<std::size_t>(std::max(0, count))); }

const std::vector<int>& Mesh::triangles(int sub_mesh) const { return at(sub_meshes_, sub_mesh); }

void Mesh::set_triangles(std::vector<int> indices, int sub_mesh) {
    if (sub_mesh < 0) throw Missing("sub-mesh " + std::to_string(sub_mesh));
    if (indices.size() % 3 != 0)
        throw Missing("triangle list of " + std::to_string(indices.size()) + " indices is not whole triangles");
    for (int i : indices)
        if (i < 0 || i >= vertex_count())
            throw Missing("triangle index " + std::to_string(i) + " outside 0.." + std::to_string(vertex_count()));
    // Setting sub-mesh 2 on a mesh that has none also creates 0 and 1, both empty.
    if (sub_mesh >= sub_mesh_count()) set_sub_mesh_count(sub_mesh + 1);
    sub_meshes_[static_cast<std::size_t>(sub_mesh)] = std::move(indices);
}

std::vector<int> Mesh::all_triangles() const {
    std::vector<int> out;
    for (const auto& sub : sub_meshes_) out.insert(out.end(), sub.begin(), sub.end());
    return out;
}

int Mesh::add_blend_shape(std::string name, std::vector<Vec3> position_deltas) {
    if (position_deltas.size() != positions_.size())
        throw Missing("blend shape " + name + ": " + std::to_string(position_deltas.size()) + " offsets for " +
                      std::to_string(positions_.size()) + " vertices");
    blend_shapes_.push_back({std::move(name), std::move(position_deltas)});
    return blend_shape_count() - 1;
}

const Mesh::BlendShape& Mesh::blend_shape(int index) const { return at(blend_shapes_, index); }

int Mesh::blend_shape_index(std::string_view name) const {
    for (std::size_t i = 0; i < blend_shapes_.size(); ++i)
        if (blend_shapes_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Mesh::recalculate_bounds() {
    if (positions_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex, not zero, so a mesh far from the origin does not get a box
    // stretched to reach it.
    Vec3 lo = positions_.front(), hi = positions_.front();
    for (const Vec3& p : positions_) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // With x running from -1 to 3, the centre is 1 and the half-size 2.
    bounds_.center = (lo + hi) * 0.5f;
    bounds_.extents = (hi - lo) * 0.5f;
}

void Mesh::recalculate_normals() {
    std::vector<Vec3> sum(positions_.size(), Vec3(0.0f));
    for (const auto& sub : sub_meshes_)
        for (std::size_t t = 0; t + 2 < sub.size(); t += 3) {
            const Vec3& a = positions_[sub[t]];
            const Vec3& b = positions_[sub[t + 1]];
            const Vec3& c = positions_[sub[t + 2]];
            // Clockwise triangles face the viewer in our left-handed axes.
            Vec3 n = glm::cross(b - a, c - a);
            // The cross product is added unnormalised: its length is twice the triangle's area,
            // which gives larger triangles more say. For a (0,0,0), b (0,1,0), c (1,0,0) it is
            // (0,0,-1).
            for (int k = 0; k < 3; ++k) sum[sub[t + k]] += n;
        }
    for (Vec3& n : sum) {
        // Vertices in no triangle, or whose faces cancel out, get a zero normal instead of a
        // division by zero.
        float len = glm::length(n);
        n = len > 1e-12f ? n / len : Vec3(0.0f);
    }
    normals_ = std::move(sum);
}

void Mesh::clear() {
    positions_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    bone_weights_.clear();
    bind_poses_.clear();
    sub_meshes_.clear();
    blend_shapes_.clear();
    bounds_ = {};
}

}  // namespace engine
