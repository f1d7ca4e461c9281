/*
 * Generates the vertices and triangles of six basic shapes and can put the result on a new object.
 * Each shape fills a Builder, and finish() turns that into a Mesh. sheet() makes flat faces and
 * the cylinder's side, rings() the sphere and capsule, cap() the cylinder's ends. Vertices go in
 * with outward normals before any triangle uses them, because triangle() reads both to choose the
 * winding; shape code therefore need not care about index order.
 */
#include "engine/render/primitive_mesh.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/world.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The vertex loops run to 24 inclusive, so each ring has 25 vertices. The last repeats the first
// one's place with u = 1 instead of 0, which lets a texture close at the seam without running
// backwards.
constexpr int kAround = 24;  // segments around the y axis
constexpr int kRings = 16;    // segments from pole to pole

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct Builder {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;

    int add(const Vertex& v) {
        positions.push_back(v.position);
        normals.push_back(v.normal);
        uvs.push_back(v.uv);
        return static_cast<int>(positions.size()) - 1;
    }

    // Winds each triangle so that its face turns the way its vertices' normals point; drops
    // triangles of no area (the poles of a sphere).
    void triangle(int a, int b, int c) {
        Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // At the top pole all of ring 0 lies on one point, so of each quad there one triangle
        // collapses and is dropped while the other stays.
        if (glm::length(face) < 1e-9f) return;
        Vec3 outward = normals[a] + normals[b] + normals[c];
        // Swapping two corners reverses the face.
        if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    // A (rows+1) x (cols+1) sheet of vertices made by `at(u, v)` with u, v in [0, 1].
    void sheet(int rows, int cols, const std::function<Vertex(float, float)>& at) {
        // Indices start after the vertices already added, so several sheets can share one builder.
        const int first = static_cast<int>(positions.size());
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= cols; ++c) add(at(static_cast<float>(c) / cols, static_cast<float>(r) / rows));
        auto index = [&](int r, int c) { return first + r * (cols + 1) + c; };
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                // Each cell is split along one diagonal. A 1 x 1 sheet starting at vertex 0 gives
                // 0, 2, 3 and 0, 3, 1, before any swap.
                triangle(index(r, c), index(r + 1, c), index(r + 1, c + 1));
                triangle(index(r, c), index(r + 1, c + 1), index(r, c + 1));
            }
    }

    Mesh finish(std::string_view name) {
        Mesh m{std::string(name)};
        // Positions must be set first, since the mesh checks the other lists against them. The
        // lists are moved out, so a builder is finished once.
        m.set_positions(std::move(positions));
        m.set_normals(std::move(normals));
        m.set_uvs(std::move(uvs));
        m.set_triangles(std::move(triangles));
        m.recalculate_bounds();
        return m;
    }
};

Vec3 around(float u) { return Vec3(std::sin(u * 2 * kPi), 0.0f, std::cos(u * 2 * kPi)); }

void cube(Builder& b) {
    const Vec3 axes[6] = {kRight, kLeft, kUp, engine::kDown, kForward, kBack};
    for (const Vec3& n : axes) {
        // For the top and bottom faces the cross product with kUp would be zero, so kRight stands
        // in as the side direction.
        Vec3 s = std::abs(n.y) > 0.5f ? kRight : glm::cross(kUp, n);
        Vec3 t = glm::cross(n, s);
        // Each face has its own four vertices, 24 for the cube, so normals are not shared across
        // edges and the edges stay sharp.
        b.sheet(1, 1, [&](float u, float v) {
            return Vertex{n * 0.5f + s * (u - 0.5f) + t * (v - 0.5f), n, {u, v}};
        });
    }
}

// Rings from the top pole down; `lift(row)` raises each ring (a capsule's two halves).
void rings(Builder& b, int rows, const std::function<float(int)>& polar_of, const std::function<float(int)>& lift) {
    const int first = static_cast<int>(b.positions.size());
    for (int r = 0; r <= rows; ++r) {
        float polar = polar_of(r);
        for (int c = 0; c <= kAround; ++c) {
            float u = static_cast<float>(c) / kAround;
            // A unit direction: polar 0 gives kUp, a quarter turn gives around(u) on the equator,
            // and a half turn points down. Halved below, it puts the surface at radius 0.5.
            Vec3 n = around(u) * std::sin(polar) + kUp * std::cos(polar);
            b.add({n * 0.5f + kUp * lift(r), n, {u, 1.0f - static_cast<float>(r) / rows}});
        }
    }
    auto index = [&](int r, int c) { return first + r * (kAround + 1) + c; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kAround; ++c) {
            b.triangle(index(r, c), index(r + 1, c), index(r + 1, c + 1));
            b.triangle(index(r, c), index(r + 1, c + 1), index(r, c + 1));
        }
}

// A fan of 24 triangles around a centre vertex. The rim vertices are its own, not those of the
// cylinder's side, because they need the flat normal n. Both ends use the same index order;
// triangle() turns the one that would face inwards.
void cap(Builder& b, float y, const Vec3& n) {
    int centre = b.add({Vec3(0, y, 0), n, {0.5f, 0.5f}});
    int first = static_cast<int>(b.positions.size());
    for (int c = 0; c <= kAround; ++c) {
        Vec3 d = around(static_cast<float>(c) / kAround);
        b.add({d * 0.5f + Vec3(0, y, 0), n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f}});
    }
    for (int c = 0; c < kAround; ++c) b.triangle(centre, first + c, first + c + 1);
}

}  // namespace

std::string_view primitive_name(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Cube: return "Cube";
        case PrimitiveShape::Sphere: return "Sphere";
        case PrimitiveShape::Capsule: return "Capsule";
        case PrimitiveShape::Cylinder: return "Cylinder";
        case PrimitiveShape::Plane: return "Plane";
        case PrimitiveShape::Quad: return "Quad";
    }
    return "";
}

Mesh make_primitive_mesh(PrimitiveShape shape) {
    Builder b;
    switch (shape) {
        case PrimitiveShape::Cube: cube(b); break;
        case PrimitiveShape::Sphere:
            // Polar angles go from 0 to a half turn in 16 equal steps, with no lift, giving a
            // sphere of diameter 1.
            rings(b, kRings, [](int r) { return kPi * r / kRings; }, [](int) { return 0.0f; });
            break;
        case PrimitiveShape::Capsule: {
            // The equator ring appears twice, once per half, and the straight part joins them.
            const int half = kRings / 2;
            // Rows number 17, one more than the sphere's. Rings 8 and 9 both get a quarter turn,
            // as 8 and 9 - 1 give the same angle, but are lifted to 0.5 and -0.5. The total height
            // is 2: a straight part of 1 and two halves of radius 0.5.
            rings(
                b, kRings + 1, [half](int r) { return kPi * (r <= half ? r : r - 1) / kRings; },
                [half](int r) { return r <= half ? 0.5f : -0.5f; });
            break;
        }
        case PrimitiveShape::Cylinder:
            b.sheet(1, kAround, [](float u, float v) {
                Vec3 n = around(u);
                // v = 0 is the top edge at height 1 and v = 1 the bottom at -1; the texture
                // coordinate is flipped so that it grows upwards.
                return Vertex{n * 0.5f + kUp * (1.0f - 2.0f * v), n, {u, 1.0f - v}};
            });
            cap(b, 1.0f, kUp);
            cap(b, -1.0f, engine::kDown);
            break;
        case PrimitiveShape::Plane:
            // Spans -5 to 5 on x and z in 100 cells, with 121 vertices, all facing up.
            b.sheet(10, 10, [](float u, float v) { return Vertex{Vec3(10.0f * u - 5.0f, 0, 10.0f * v - 5.0f), kUp, {u, v}}; });
            break;
        case PrimitiveShape::Quad:
            // A unit square in the xy plane, with triangles on the kBack side alone.
            b.sheet(1, 1, [](float u, float v) { return Vertex{Vec3(u - 0.5f, v - 0.5f, 0), kBack, {u, v}}; });
            break;
    }
    return b.finish(primitive_name(shape));
}

Object& create_primitive(World& world, PrimitiveShape shape, std::string name, Object* parent) {
    Object& o = world.create(name.empty() ? std::string(primitive_name(shape)) : std::move(name), parent);
    // Each call builds a new mesh, so two objects made here do not share one.
    auto mesh = std::make_shared<Mesh>(make_primitive_mesh(shape));
    // Assigned as shared, so the filter's mesh() will copy it on first access.
    o.add<MeshFilter>([&](MeshFilter& f) { f.set_shared_mesh(mesh); });
    o.add<MeshRenderer>();
    return o;
}

}  // namespace engine
