// The world's visible shapes, made from what the world already is: every solid box (the ground,
// the walls, the decks, the obstacles) gets a box to see, coloured by what it is; every part the
// scene gave a renderer but no mesh gets one from its collider (a checkpoint ring or a flight
// hoop a ring, a gate an arch over the way, a solid part its box); and each race route's line
// gets a flat track on the ground. Only meshes, renderers and colours are added: nothing that
// moves, collides or counts changes.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/renderer.h"
#include "game/player/ground_surface.h"
#include "game/state/scene_names.h"
#include "game/state/waypoint_path.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

using engine::Color;
using engine::Vec3;
using Kind = GroundSurface::SurfaceKind;

constexpr float kPi = std::numbers::pi_v<float>;
/// How wide the track drawn along a race line is, and how far over the ground it lies.
constexpr float kTrackWidth = 3.0f;
constexpr float kTrackLift = 0.03f;
/// The thickness of a gate's posts and lintel, and of a ring's band (a share of its radius).
constexpr float kGateBar = 0.3f;
constexpr float kRingBand = 0.07f;

/// Each area's ground, in area order: meadow, harbour, mill, forest, dunes, lake, frozen falls,
/// canyon, bazaar and summit.
constexpr Color kAreaGround[kAreaCount] = {
    {0.42f, 0.64f, 0.30f, 1}, {0.55f, 0.58f, 0.56f, 1}, {0.47f, 0.60f, 0.32f, 1}, {0.27f, 0.45f, 0.22f, 1},
    {0.86f, 0.76f, 0.52f, 1}, {0.45f, 0.62f, 0.38f, 1}, {0.88f, 0.92f, 0.96f, 1}, {0.70f, 0.45f, 0.30f, 1},
    {0.32f, 0.30f, 0.34f, 1}, {0.58f, 0.62f, 0.55f, 1},
};
constexpr Color kWater{0.22f, 0.45f, 0.75f, 1};
constexpr Color kWood{0.55f, 0.38f, 0.22f, 1};
constexpr Color kIce{0.82f, 0.92f, 1.0f, 1};
constexpr Color kStone{0.62f, 0.6f, 0.56f, 1};
constexpr Color kObstacle{0.92f, 0.52f, 0.15f, 1};
constexpr Color kTrack{0.74f, 0.48f, 0.34f, 1};

/// Triangles wound as the engine's generated shapes are: the face turns where its corners'
/// normals point.
struct Shape {
    std::vector<Vec3> positions, normals;
    std::vector<int> triangles;

    int add(Vec3 p, Vec3 n) {
        positions.push_back(p);
        normals.push_back(n);
        return static_cast<int>(positions.size()) - 1;
    }
    void triangle(int a, int b, int c) {
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::length(face) < 1e-9f) return;
        if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    void quad(int a, int b, int c, int d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    /// An axis-aligned box.
    void box(Vec3 centre, Vec3 size) {
        const engine::Mesh cube = engine::make_primitive_mesh(engine::PrimitiveShape::Cube);
        const int first = static_cast<int>(positions.size());
        for (int i = 0; i < cube.vertex_count(); ++i)
            add(centre + cube.positions()[static_cast<std::size_t>(i)] * size, cube.normals()[static_cast<std::size_t>(i)]);
        for (int t : cube.triangles()) triangles.push_back(first + t);
    }
    /// A ring in the x-y plane: `radius` to the middle of its band, `band` the band's radius.
    void ring(Vec3 centre, float radius, float band) {
        constexpr int kAround = 32, kBand = 8;
        const int first = static_cast<int>(positions.size());
        for (int i = 0; i <= kAround; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / kAround;
            const Vec3 out{std::cos(a), std::sin(a), 0.0f};
            for (int j = 0; j <= kBand; ++j) {
                const float b = 2 * kPi * static_cast<float>(j) / kBand;
                const Vec3 n = out * std::cos(b) + Vec3(0, 0, 1) * std::sin(b);
                add(centre + out * radius + n * band, n);
            }
        }
        auto at = [&](int i, int j) { return first + i * (kBand + 1) + j; };
        for (int i = 0; i < kAround; ++i)
            for (int j = 0; j < kBand; ++j) quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    }
    /// Turns everything made so far about the vertical by `radians`.
    void turn(float radians) {
        const engine::Quat q = glm::angleAxis(radians, Vec3(0, 1, 0));
        for (Vec3& p : positions) p = q * p;
        for (Vec3& n : normals) n = q * n;
    }
    engine::MeshRef finish(std::string name) const {
        auto mesh = std::make_shared<engine::Mesh>(std::move(name));
        mesh->set_positions(positions);
        mesh->set_normals(normals);
        mesh->set_triangles(triangles);
        mesh->recalculate_bounds();
        return mesh;
    }
};

class ShapeMaker {
public:
    explicit ShapeMaker(WorldBuild& b) : b_(b) {}

    void Run() {
        for (engine::Object* o : b_.world.all_objects()) {
            if (o->has_component<engine::MeshFilter>() || o->layer() == engine::Layers::kInterface) continue;
            if (o->has_component<engine::MeshRenderer>()) GiveMesh(*o);
            else if (o->has_component<engine::Renderer>()) continue;
            else if (auto box = o->get_component<engine::BoxCollider>(); box && !box->is_trigger()) Solid(*o, *box);
        }
        for (engine::Object* o : b_.world.all_objects())
            if (o->tag() == SceneNames::pathTag && o->has_component<WaypointPath>() && !o->has_component<engine::Renderer>())
                Track(*o);
    }

private:
    /// A part the scene gave a renderer: a mesh of its collider's shape.
    void GiveMesh(engine::Object& o) {
        auto& filter = o.add<engine::MeshFilter>();
        if (auto box = o.get_component<engine::BoxCollider>()) {
            if (!box->is_trigger()) filter.set_shared_mesh(Box(box->centre(), box->size()));
            else if (Ringlike(o)) filter.set_shared_mesh(Ring(o, *box));
            else filter.set_shared_mesh(Arch(box->centre(), box->size()));
        } else if (auto sphere = o.get_component<engine::SphereCollider>()) {
            filter.set_shared_mesh(Box(sphere->centre(), Vec3(sphere->radius() * 2.0f)));
        } else if (auto capsule = o.get_component<engine::CapsuleCollider>()) {
            Vec3 size(capsule->radius() * 2.0f);
            size[static_cast<int>(capsule->axis())] = std::max(capsule->height(), capsule->radius() * 2.0f);
            filter.set_shared_mesh(Box(capsule->centre(), size));
        } else {
            filter.set_shared_mesh(Box(Vec3(0.0f), Vec3(1.0f)));
        }
    }

    static bool Ringlike(const engine::Object& o) {
        if (o.tag() == SceneNames::checkpointTag) return true;
        const std::string& n = o.name();
        return n.find("hoop") != std::string::npos || (o.parent() && o.parent()->name().find("ring") != std::string::npos);
    }

    /// A solid box with nothing to draw it: a box of its own colour.
    void Solid(engine::Object& o, const engine::BoxCollider& box) {
        o.add<engine::MeshFilter>().set_shared_mesh(Box(box.centre(), box.size()));
        o.add<engine::MeshRenderer>().set_shared_material(Paint(SolidColor(o)));
    }

    Color SolidColor(const engine::Object& o) const {
        for (const Area& a : b_.areas)
            if (a.ground == &o) return kAreaGround[a.index];
        if (o.layer() == engine::Layers::kWater) return kWater;
        if (o.tag() == SceneNames::obstacleTag) return kObstacle;
        if (auto surface = o.get_component<GroundSurface>()) {
            if (surface->kind == Kind::Ice) return kIce;
            if (surface->kind == Kind::Wood) return kWood;
        }
        return kStone;
    }

    /// A flat track along a route's line, round to its start again.
    void Track(engine::Object& path) {
        std::vector<Vec3> line;
        for (engine::Object* node : path.children()) line.push_back(node->transform().position());
        if (line.size() < 2) return;
        line.push_back(line.front());
        Shape s;
        const engine::Transform& t = path.transform();
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            Vec3 a = line[i], c = line[i + 1];
            a.y = c.y = kTrackLift;
            const Vec3 along = c - a;
            if (glm::length(along) < 1e-3f) continue;
            // Each leg runs half a width past its ends, so that the corners close.
            const Vec3 dir = glm::normalize(along);
            const Vec3 side = glm::normalize(glm::cross(Vec3(0, 1, 0), dir)) * (kTrackWidth / 2);
            a -= dir * (kTrackWidth / 2);
            c += dir * (kTrackWidth / 2);
            const Vec3 up = t.inverse_transform_direction(Vec3(0, 1, 0));
            const int k0 = s.add(t.inverse_transform_point(a - side), up), k1 = s.add(t.inverse_transform_point(a + side), up);
            const int k2 = s.add(t.inverse_transform_point(c + side), up), k3 = s.add(t.inverse_transform_point(c - side), up);
            s.quad(k0, k1, k2, k3);
        }
        path.add<engine::MeshFilter>().set_shared_mesh(s.finish(path.name() + " track"));
        path.add<engine::MeshRenderer>().set_shared_material(Paint(kTrack));
    }

    /// A ring across the way: facing along the route where the part is one of a route's nodes.
    engine::MeshRef Ring(const engine::Object& o, const engine::BoxCollider& box) {
        const Vec3 size = box.size();
        const float outer = std::min(size.x, size.y) / 2;
        Shape s;
        s.ring(Vec3(0.0f), outer * (1.0f - kRingBand), outer * kRingBand);
        if (const engine::Object* path = o.parent(); path && path->has_component<WaypointPath>()) {
            const auto& nodes = path->children();
            const auto at = std::find(nodes.begin(), nodes.end(), &o);
            if (at != nodes.end() && nodes.size() > 1) {
                const std::size_t i = static_cast<std::size_t>(at - nodes.begin());
                const engine::Object& next = *nodes[(i + 1) % nodes.size()];
                const engine::Object& before = *nodes[(i + nodes.size() - 1) % nodes.size()];
                const Vec3 way = o.transform().inverse_transform_direction(next.transform().position() -
                                                                           before.transform().position());
                if (glm::length(Vec3(way.x, 0, way.z)) > 1e-3f) s.turn(std::atan2(way.x, way.z));
            }
        }
        for (Vec3& p : s.positions) p += box.centre();
        return s.finish(o.name() + " ring");
    }

    /// Two posts and a lintel round the way through a gate.
    engine::MeshRef Arch(Vec3 centre, Vec3 size) {
        const auto key = std::make_tuple(1, centre.x, centre.y, centre.z, size.x, size.y, size.z);
        if (auto it = shapes_.find(key); it != shapes_.end()) return it->second;
        Shape s;
        const bool across_x = size.x >= size.z;
        const float width = across_x ? size.x : size.z, depth = std::min(kGateBar, across_x ? size.z : size.x);
        const Vec3 side = across_x ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
        const Vec3 post = across_x ? Vec3(kGateBar, size.y, depth) : Vec3(depth, size.y, kGateBar);
        const Vec3 lintel = across_x ? Vec3(width, kGateBar, depth) : Vec3(depth, kGateBar, width);
        s.box(centre - side * ((width - kGateBar) / 2), post);
        s.box(centre + side * ((width - kGateBar) / 2), post);
        s.box(centre + Vec3(0, (size.y - kGateBar) / 2, 0), lintel);
        return shapes_[key] = s.finish("gate arch");
    }

    engine::MeshRef Box(Vec3 centre, Vec3 size) {
        const auto key = std::make_tuple(0, centre.x, centre.y, centre.z, size.x, size.y, size.z);
        if (auto it = shapes_.find(key); it != shapes_.end()) return it->second;
        Shape s;
        s.box(centre, size);
        return shapes_[key] = s.finish("box");
    }

    engine::MaterialRef Paint(Color c) {
        const auto key = std::make_tuple(c.r, c.g, c.b);
        if (auto it = paints_.find(key); it != paints_.end()) return it->second;
        engine::MaterialRef m = engine::Material::make(nullptr, "world surface");
        m->set_main_color(c);
        return paints_[key] = m;
    }

    WorldBuild& b_;
    std::map<std::tuple<int, float, float, float, float, float, float>, engine::MeshRef> shapes_;
    std::map<std::tuple<float, float, float>, engine::MaterialRef> paints_;
};

}  // namespace

void BuildShapes(WorldBuild& b) { ShapeMaker(b).Run(); }

}  // namespace scenes::world
