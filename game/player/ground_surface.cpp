/*
 * Turns a surface kind into its name and gives that name to an avatar that touches the ground.
 */
#include "game/player/ground_surface.h"

#include "engine/core/object.h"
#include "engine/physics/collision.h"
#include "game/player/ground_zone_tracker.h"
#include "game/state/scene_names.h"

std::string_view GroundSurface::NameOf(SurfaceKind kind) { return NameOf(static_cast<int>(kind)); }

std::string_view GroundSurface::NameOf(int kind) {
    // Both ends are checked because the kind arrives as a plain int: 5 gives Ice, 8 gives the
    // fallback.
    if (kind < 0 || kind >= static_cast<int>(surfaceNames.size())) return fallbackName;
    return surfaceNames[static_cast<std::size_t>(kind)];
}

// Only the name changes: the tint stays as it is and no shade check runs.
void GroundSurface::on_collision_enter(const engine::Collision& c) {
    engine::Object& other = engine::need(c.object, "touching object");
    if (!other.compare_tag(SceneNames::avatarTag)) return;
    // The avatar's object must carry a tracker.
    other.get_component<GroundZoneTracker>()->surfaceName = std::string(GetTerrainType());
}
