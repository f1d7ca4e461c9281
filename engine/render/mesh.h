#pragma once
// A mesh with its data on the CPU: positions, normals, texture coordinates, colours, four bone
// weights per vertex, bind poses, sub-meshes of triangle indices, blend shapes and bounds.
//
// Every per-vertex list is either empty or as long as the positions. Setting a list of another
// length, or a triangle index outside the vertices, ends the call (engine::Missing). Setting
// positions of a new count drops the per-vertex lists, blend shapes and sub-meshes that no
// longer fit.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {

/// Up to four bones moving one vertex, by bone index and weight.
struct BoneWeight {
    std::array<int, 4> bone{0, 0, 0, 0};
    std::array<float, 4> weight{0.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const BoneWeight&) const = default;
};

class Mesh {
public:
    /// An axis-aligned box, as centre and half-size.
    struct Bounds {
        Vec3 center{0.0f};
        Vec3 extents{0.0f};
        Vec3 min() const { return center - extents; }
        Vec3 max() const { return center + extents; }
        Vec3 size() const { return extents * 2.0f; }
    };
    struct BlendShape {
        std::string name;
        std::vector<Vec3> position_deltas;
    };

    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    int vertex_count() const { return static_cast<int>(positions_.size()); }
    const std::vector<Vec3>& positions() const { return positions_; }
    void set_positions(std::vector<Vec3> positions);
    const std::vector<Vec3>& normals() const { return normals_; }
    void set_normals(std::vector<Vec3> normals);
    const std::vector<Vec2>& uvs() const { return uvs_; }
    void set_uvs(std::vector<Vec2> uvs);
    const std::vector<Color>& colors() const { return colors_; }
    /// Replaces the whole colour list.
    void set_colors(std::vector<Color> colors);
    const std::vector<BoneWeight>& bone_weights() const { return bone_weights_; }
    void set_bone_weights(std::vector<BoneWeight> weights);
    /// One matrix per bone: the bone's world-to-local times the mesh root's local-to-world.
    const std::vector<Mat4>& bind_poses() const { return bind_poses_; }
    void set_bind_poses(std::vector<Mat4> poses) { bind_poses_ = std::move(poses); }

    int sub_mesh_count() const { return static_cast<int>(sub_meshes_.size()); }
    /// Sets how many sub-meshes there are; new ones are empty, dropped ones go away.
    void set_sub_mesh_count(int count);
    /// The triangle indices of a sub-mesh (three per triangle).
    const std::vector<int>& triangles(int sub_mesh = 0) const;
    /// Sets a sub-mesh's triangles, adding sub-meshes up to `sub_mesh` when needed.
    void set_triangles(std::vector<int> indices, int sub_mesh = 0);
    /// Every sub-mesh's triangles, one after the other.
    std::vector<int> all_triangles() const;

    int blend_shape_count() const { return static_cast<int>(blend_shapes_.size()); }
    /// Adds a shape of one position offset per vertex; returns its index.
    int add_blend_shape(std::string name, std::vector<Vec3> position_deltas);
    const BlendShape& blend_shape(int index) const;
    /// The index of the shape of that name, or -1.
    int blend_shape_index(std::string_view name) const;

    const Bounds& bounds() const { return bounds_; }
    void set_bounds(const Bounds& b) { bounds_ = b; }
    /// Bounds from the positions (a zero box at the origin for no vertices).
    void recalculate_bounds();
    /// Smooth normals from the triangles (area-weighted, per vertex).
    void recalculate_normals();

    /// Drops every vertex, list, shape and sub-mesh; keeps the name.
    void clear();

private:
    template <class T>
    void check_length(const std::vector<T>& v, const char* what) const;

    std::string name_;
    std::vector<Vec3> positions_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uvs_;
    std::vector<Color> colors_;
    std::vector<BoneWeight> bone_weights_;
    std::vector<Mat4> bind_poses_;
    std::vector<std::vector<int>> sub_meshes_;
    std::vector<BlendShape> blend_shapes_;
    Bounds bounds_;
};

using MeshRef = std::shared_ptr<Mesh>;

}  // namespace engine
