// The ground underfoot: each area's stretch of the one ground, tagged with its area, road or
// gravel, and the surfaces some areas have besides, south of the player's first spawn: the
// harbour's boardwalk and water, the mill's floor and pond, the forest's footbridge over its
// stream, the lake's jetty and shallows, and the band of ice of the frozen pond under the falls.
//
// The ground probe knows wood and ice by their surface marker and water by its layer. Wood keeps
// its area's tag; ice and water carry tags of their own, so that stepping onto them (and off
// again) runs the probe's zone check, which starts and stops the slide on ice and gives water
// its own colour grading.

#include <string>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/player/ground_surface.h"
#include "game/state/scene_names.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

using Kind = GroundSurface::SurfaceKind;

constexpr const char* kWaterTag = "Water";
constexpr const char* kIceTag = "Ice";
constexpr float kPatchThickness = 0.2f;
/// Ice hardly grips: an avatar keeps the pace it came onto the ice with.
constexpr float kIceFriction = 0.02f;

enum class Ground { Wood, Ice, Water };

/// One surface on top of an area's ground: its centre and size across the ground (x, z) and the
/// height of its top. Overlapping surfaces: the higher one is underfoot.
struct Patch {
    int area;
    const char* name;
    Ground ground;
    float x, z, width, length, top;
};

constexpr float kWaterTop = 0.02f;
constexpr float kDeckTop = 0.05f;

constexpr Patch kPatches[] = {
    {1, "boardwalk", Ground::Wood, 0.0f, -66.0f, 6.0f, 28.0f, kDeckTop},
    {1, "harbour water", Ground::Water, 0.0f, -89.0f, 60.0f, 18.0f, kWaterTop},
    {2, "mill floor", Ground::Wood, 0.0f, -61.0f, 12.0f, 12.0f, kDeckTop},
    {2, "mill pond", Ground::Water, 0.0f, -84.0f, 30.0f, 24.0f, kWaterTop},
    {3, "footbridge", Ground::Wood, 0.0f, -75.0f, 3.0f, 40.0f, kDeckTop},
    {3, "forest stream", Ground::Water, 0.0f, -75.0f, 80.0f, 10.0f, kWaterTop},
    {5, "jetty", Ground::Wood, 0.0f, -70.0f, 4.0f, 30.0f, kDeckTop},
    {5, "lake shallows", Ground::Water, 0.0f, -79.0f, 60.0f, 38.0f, kWaterTop},
    {6, "frozen pond", Ground::Ice, 0.0f, -66.0f, 40.0f, 8.0f, kWaterTop},
};

void Place(WorldBuild& b, const Patch& p) {
    const Area& a = b.areas[static_cast<std::size_t>(p.area)];
    const engine::Vec3 centre = a.origin + engine::Vec3(p.x, p.top - kPatchThickness / 2, p.z);
    engine::Object& o = StaticBox(b.world, "Area " + std::to_string(p.area) + " " + p.name, b.groundLevel, centre,
                                  {p.width, kPatchThickness, p.length});
    switch (p.ground) {
        case Ground::Wood:
            o.set_tag(std::string(SceneNames::zoneTags[static_cast<std::size_t>(p.area)]));
            o.add<GroundSurface>().kind = Kind::Wood;
            break;
        case Ground::Ice:
            o.set_tag(kIceTag);
            o.get_component<engine::BoxCollider>()->set_friction(kIceFriction);
            o.add<GroundSurface>().kind = Kind::Ice;
            break;
        case Ground::Water:
            o.set_tag(kWaterTag);
            o.set_layer(engine::Layers::kWater);
            break;
    }
}

}  // namespace

void BuildGrounds(WorldBuild& b) {
    for (const Area& a : b.areas) {
        a.ground->set_tag(std::string(SceneNames::zoneTags[static_cast<std::size_t>(a.index)]));
        a.ground->add<GroundSurface>().kind = a.index % 2 == 0 ? Kind::Road : Kind::Gravel;
    }
    for (const Patch& p : kPatches) Place(b, p);
}

}  // namespace scenes::world
