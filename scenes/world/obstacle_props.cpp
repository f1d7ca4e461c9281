// The obstacle races' verge: beside the track's south side, outside every lane, stand seven
// barrier groups that show one of two layouts each run, and seven tyre stacks that are spread over
// seven places along the verge, never two on one place. A stack whose place was taken is cleared
// away; one left unplaced stays in the pile by the start.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/state/event_course.h"
#include "game/state/game_mode.h"
#include "game/world/obstacle_variant_switcher.h"
#include "game/world/random_spawn_placer.h"
#include "scenes/world/race_tracks.h"
#include "scenes/world/world_build.h"

namespace scenes::world {

namespace {

using engine::Vec3;
using Ref = engine::Ref<engine::Object>;

/// The verge runs this far south of the track's line: the outermost lane keeps 2.4 m off the
/// line, and a racer's side rays reach 1.7 m beyond it, so nothing on the verge turns a racer.
constexpr float kVergeOffset = 6.0f;
/// A barrier group's two layouts: its pair of barriers hard by the verge, or set back from it.
constexpr float kSetBack = 2.0f;
constexpr float kBarrierGap = 1.2f;
const Vec3 kBarrier{1.0f, 0.8f, 0.3f};
const Vec3 kStack{0.8f, 0.9f, 0.8f};
/// The pile by the start: west of the track's south-west corner, a stack every this many metres.
constexpr float kPileSpacing = 1.5f;

struct Extent {
    float west, east, south;
};

/// The track's extent on the ground, from its line.
Extent ExtentOf(const RaceTrack& track) {
    const std::vector<Vec3> line = track.Nodes(0.0f);
    Extent e{line.front().x, line.front().x, line.front().z};
    for (const Vec3& p : line) {
        e.west = std::min(e.west, p.x);
        e.east = std::max(e.east, p.x);
        e.south = std::min(e.south, p.z);
    }
    return e;
}

engine::Object& Piece(WorldBuild& b, const std::string& name, engine::Object& parent, Vec3 at, Vec3 size) {
    engine::Object& o = StaticBox(b.world, name, &parent, at + Vec3(0.0f, size.y / 2, 0.0f), size);
    o.add<engine::MeshRenderer>();
    return o;
}

void Verge(WorldBuild& b, Area& a, int mode) {
    engine::Object& course = a.course->object().child(EventCourse::LayoutIndex(mode)).child(0);
    const Extent e = ExtentOf(RaceTrack::Of(mode, a.index));
    const std::string prefix = "Area " + std::to_string(a.index) + " mode " + std::to_string(mode);
    const float verge = e.south - kVergeOffset;
    // Fourteen stations along the verge: the barrier groups on the even ones, the stacks' places
    // on the odd ones.
    constexpr int kStations = 2 * ObstacleVariantSwitcher::groupCount;
    const float spacing = (e.east - e.west) / static_cast<float>(kStations - 1);
    auto station = [&](int i) { return Vec3(e.west + spacing * static_cast<float>(i), 0.0f, verge); };

    engine::Object& barriers = Make(b.world, prefix + " verge barriers", &course);
    auto& switcher = barriers.add<ObstacleVariantSwitcher>();
    for (int g = 1; g <= ObstacleVariantSwitcher::groupCount; ++g) {
        const Vec3 at = station(2 * (g - 1));
        ObstacleVariantSwitcher::Group& group = switcher.GroupAt(g);
        for (int i = 0; i < 4; ++i) {
            const float side = i % 2 == 0 ? -kBarrierGap : kBarrierGap;
            const float back = i < 2 ? 0.0f : kSetBack;
            group[static_cast<std::size_t>(i)] = Ref(&Piece(
                b, prefix + " barrier " + std::to_string(g) + "." + std::to_string(i), barriers,
                at + Vec3(side, 0.0f, -back), kBarrier));
        }
    }

    engine::Object& stacks = Make(b.world, prefix + " verge stacks", &course);
    auto& placer = stacks.add<RandomSpawnPlacer>();
    for (int i = 0; i < RandomSpawnPlacer::usedPoints; ++i) {
        placer.spawnPoints.emplace_back(
            &Make(b.world, prefix + " stack place " + std::to_string(i), &stacks,
                  station(2 * i + 1) + Vec3(0.0f, kStack.y / 2, 0.0f)));
        placer.pointTaken.push_back(0);
        const Vec3 pile(e.west - kVergeOffset, 0.0f, verge + kPileSpacing * static_cast<float>(i));
        placer.placedObjects.emplace_back(&Piece(b, prefix + " tyre stack " + std::to_string(i), stacks, pile, kStack));
    }
}

}  // namespace

void BuildObstacleProps(WorldBuild& b) {
    for (Area& a : b.areas)
        for (int mode : {GameMode::ObstacleRace, GameMode::ObstacleRaceReversed}) Verge(b, a, mode);
}

}  // namespace scenes::world
