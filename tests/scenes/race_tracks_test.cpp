// The race tracks of every area: as long as the data sheet's times ask, inside the area's east
// side, with lanes, gates and obstacle places that the runners can use.

#include "scenes/world/race_tracks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "game/data/level_data_tables.h"
#include "game/state/game_mode.h"
#include "game/state/scene_names.h"
#include "game/state/waypoint_path.h"
#include "tests/support/world_play.h"

namespace {

using engine::Vec3;
using scenes::world::RaceTrack;

constexpr int kRaceModes[] = {GameMode::ObstacleRace,         GameMode::Race,         GameMode::CheckpointRace,
                              GameMode::ObstacleRaceReversed, GameMode::RaceReversed, GameMode::CheckpointRaceReversed};

// Reversed modes lie 16 above their forward ones, and the test for "reversed" relies on
// ObstacleRaceReversed being the lowest of them. The gold times are looked up by forward mode, so
// both directions of a race are held to the same time.
int ForwardOf(int mode) { return mode >= GameMode::ObstacleRaceReversed ? mode - 16 : mode; }

TEST(RaceTracks, EachIsAsLongAsASteadyJogRunsInTheGoldTimeWithItsCornersAndStaysInItsArea) {
    for (int mode : kRaceModes)
        for (int area = 0; area < 10; ++area) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " area " + std::to_string(area));
            const RaceTrack track = RaceTrack::Of(mode, area);
            const std::vector<Vec3> line = track.Nodes(0.0f);
            // Every node is a corner, the closing one at the start included, so a line of 20 nodes
            // has 20 corner cuts taken off its lap length.
            const float corners = static_cast<float>(line.size());
            const float gold = LevelDataTables::SheetThreshold(0, 1, ForwardOf(mode), area);
            const float run = track.LapLength() - corners * RaceTrack::cornerCut;
            // The shortened lap at the steady jogging speed must take the set share of the gold
            // time, to within half a second. Changing a track's line, the corner cut or the speed
            // therefore shifts this balance for the areas it touches.
            EXPECT_NEAR(run / RaceTrack::steadyJogSpeed, RaceTrack::steadyShareOfGold * gold, 0.5f);
            // A lap ends where it began.
            EXPECT_LT(glm::length(line.back() - track.Start(0.0f, 0.0f).at), 1e-3f);
            // All four lanes are checked, since an outer lane can leave the area where the middle
            // line does not. The limits are in the area's own coordinates, before the world moves
            // the area to its place.
            for (int route = 0; route < 4; ++route)
                for (const Vec3& n : track.Nodes(RaceTrack::RouteOffset(route))) {
                    EXPECT_GE(n.x, 45.0f);
                    EXPECT_LE(n.x, 97.0f);
                    EXPECT_GE(n.z, -92.0f);
                    EXPECT_LE(n.z, 95.0f);
                }
        }
}

TEST(RaceTracks, LanesTurnWithTheLineGatesStandOnEveryLegAndObstaclesOnLongOnes) {
    for (int mode : {GameMode::ObstacleRace, GameMode::ObstacleRaceReversed})
        for (int area : {0, 3, 9}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " area " + std::to_string(area));
            const RaceTrack track = RaceTrack::Of(mode, area);
            const std::vector<Vec3> line = track.Nodes(0.0f);
            // Each lane keeps its offset from the line at every corner: the right angle's miter.
            for (int route = 1; route < 4; ++route) {
                const std::vector<Vec3> lane = track.Nodes(RaceTrack::RouteOffset(route));
                // Stops the test before the loop below could index past the shorter list.
                ASSERT_EQ(lane.size(), line.size());
                // At a right angle a lane is shifted by its offset along both legs, so its corner
                // lies offset times the root of two away: an offset of 2 gives about 2.83. Offsets
                // may have either sign, hence the absolute value.
                for (std::size_t i = 0; i < lane.size(); ++i)
                    EXPECT_NEAR(glm::length(lane[i] - line[i]), std::abs(RaceTrack::RouteOffset(route)) * std::sqrt(2.0f),
                                1e-3f);
            }
            // One gate half-way along every leg, in running order.
            const auto gates = track.Gates();
            ASSERT_EQ(gates.size(), line.size());
            for (std::size_t i = 0; i < gates.size(); ++i) {
                // Gate i stands on the leg that ends at node i. The line is closed and its last
                // node is the start, so gate 0 lies between the last node and the first.
                const Vec3 from = i == 0 ? line.back() : line[i - 1];
                EXPECT_LT(glm::length(gates[i].at - (from + line[i]) * 0.5f), 1e-3f) << i;
            }
            // Obstacles lie on legs at least ten metres from either end, facing along the way.
            for (const auto& place : track.ObstaclePlaces()) {
                // Starts above any real distance, so the first corner replaces it. A leg shorter
                // than 20 metres can hold no obstacle, as even its middle is less than 10 from an
                // end.
                float nearest = 1e9f;
                for (const Vec3& corner : line) nearest = std::min(nearest, glm::length(place.at - corner));
                EXPECT_GE(nearest, 10.0f);
            }
        }
    // A reversed race runs the same line the other way round from the same start.
    for (int area = 0; area < 10; ++area) {
        std::vector<Vec3> forward = RaceTrack::Of(GameMode::Race, area).Nodes(0.0f);
        std::vector<Vec3> reversed = RaceTrack::Of(GameMode::RaceReversed, area).Nodes(0.0f);
        ASSERT_EQ(forward.size(), reversed.size());
        // The last node is the shared start and stays in place; only those before it change order.
        // Forward A, B, C, S becomes C, B, A, S, which is the reversed race's list.
        std::reverse(forward.begin(), forward.end() - 1);
        for (std::size_t i = 0; i < forward.size(); ++i) EXPECT_LT(glm::length(forward[i] - reversed[i]), 1e-3f);
    }
}

TEST(RaceTracks, ALongCheckpointLapGoesRoundItsLineSeveralTimesWithARingAtEveryCorner) {
    const RaceTrack short_ = RaceTrack::Of(GameMode::CheckpointRace, 0);
    const RaceTrack long_ = RaceTrack::Of(GameMode::CheckpointRace, 9);
    EXPECT_GT(long_.Circuits(), short_.Circuits());
    EXPECT_GE(long_.Circuits(), 5);
    const std::vector<Vec3> rings = long_.Nodes(0.0f);
    // Nodes per circuit: 15 rings in 5 circuits would give 3, and ring 3 must then lie on ring 0.
    // The comparison starts at the second circuit, so i - round never falls below zero.
    const std::size_t round = rings.size() / static_cast<std::size_t>(long_.Circuits());
    for (std::size_t i = round; i < rings.size(); ++i) EXPECT_LT(glm::length(rings[i] - rings[i - round]), 1e-3f);
}

TEST(RaceTracks, TheWorldLaysEachAreasRaceOnItsTrack) {
    testsupport::WorldPlay g;
    g.IntoEvent("EventsPanel", "Race", 3);
    std::vector<engine::Object*> routes = g.world.find_all_with_tag(SceneNames::pathTag);
    ASSERT_EQ(routes.size(), 4u);
    const RaceTrack track = RaceTrack::Of(GameMode::Race, 3);
    // Areas stand 200 apart along x, so area 3 begins at 600; track nodes are local and need this
    // added before they are compared with world positions.
    const Vec3 origin(200.0f * 3, 0.0f, 0.0f);
    for (engine::Object* route : routes) {
        const WaypointPath& path = *route->get_component<WaypointPath>();
        bool matched = false;
        // The tagged routes may come in any order, so each is tried against the four lanes until
        // one fits.
        for (int r = 0; r < 4 && !matched; ++r) {
            const std::vector<Vec3> nodes = track.Nodes(RaceTrack::RouteOffset(r));
            // A different node count rules the lane out and keeps the indexing below within the
            // list.
            if (static_cast<int>(nodes.size()) != path.NodeCount()) continue;
            // Assumed true, then cleared by the first node that is a millimetre or more off; the
            // next lane is tried after that.
            matched = true;
            for (int i = 0; i < path.NodeCount(); ++i)
                matched = matched && glm::length(path.Node(i).transform().position() - (origin + nodes[i])) < 1e-3f;
        }
        EXPECT_TRUE(matched) << route->name();
    }
    // The runner must wait where the lap closes. The allowance here is 0.2, far wider than the one
    // for the path nodes.
    EXPECT_LT(glm::length(g.Runner().transform().position() - (origin + track.Start(0.0f, 0.0f).at)), 0.2f);
}

}  // namespace
