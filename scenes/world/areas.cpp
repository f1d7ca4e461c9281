// The ten areas of the world, side by side along x: each has a root that carries its course,
// scenery (banner, props and its characters), a free-roam group, and a stretch of the one ground
// that runs under all of them, so that the player can walk from area to area.

#include <array>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/state/scene_names.h"
#include "game/state/zone_ambience.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

/// Metres from one area's origin to the next.
constexpr float kAreaSpacing = 200.0f;
constexpr float kGroundThickness = 10.0f;

}  // namespace

void BuildAreas(WorldBuild& b) {
    engine::World& w = b.world;
    // The gates carry the names the area arrival greets the player with.
    const auto& names = b.ambienceObject->get_component<ZoneAmbience>()->areaNames;
    engine::Object& ground = Make(w, "Ground");
    b.groundLevel = &ground;
    for (int i = 0; i < kAreaCount; ++i) {
        Area& a = b.areas[static_cast<std::size_t>(i)];
        a.index = i;
        a.origin = engine::Vec3(kAreaSpacing * static_cast<float>(i), 0.0f, 0.0f);
        const std::string name = "Area " + std::to_string(i);

        // The ground's top is at height 0 all over the area.
        a.ground = &StaticBox(w, name + " ground", &ground, a.origin + engine::Vec3(0.0f, -kGroundThickness / 2, 0.0f),
                              {kAreaSpacing, kGroundThickness, kAreaSpacing});

        a.scenery = &Make(w, name + " scenery", nullptr, a.origin);
        engine::Object& gate = Make(w, name + " gate", a.scenery, {0.0f, 4.0f, -20.0f});
        WorldLabel(w, name + " banner", gate, names[static_cast<std::size_t>(i)]);
        // A few props at the edge of the area: walls the avatar cannot run through.
        StaticBox(w, name + " north wall", a.scenery, {0.0f, 1.0f, kAreaSpacing / 2 - 1.0f}, {kAreaSpacing, 2.0f, 1.0f});
        StaticBox(w, name + " south wall", a.scenery, {0.0f, 1.0f, -kAreaSpacing / 2 + 1.0f}, {kAreaSpacing, 2.0f, 1.0f});

        a.freeRoamObject = &Make(w, name + " free roam", nullptr, a.origin);
        a.root = &Make(w, name, nullptr, a.origin);
        a.root->set_tag(std::string(SceneNames::eventCourseTag));
    }
    // The world's ends.
    const float west = -kAreaSpacing / 2, east = kAreaSpacing * (kAreaCount - 0.5f);
    StaticBox(w, "West end", &ground, {west, 1.0f, 0.0f}, {1.0f, 2.0f, kAreaSpacing});
    StaticBox(w, "East end", &ground, {east, 1.0f, 0.0f}, {1.0f, 2.0f, kAreaSpacing});
}

}  // namespace scenes::world
