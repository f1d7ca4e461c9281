#include <gtest/gtest.h>

#include <string>

#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/results/leader_board.h"
#include "game/state/store_keys.h"
#include "tests/support/world_play.h"

namespace {

using Game = testsupport::WorldPlay;

std::string Row(Game& g, const std::string& column, int row) {
    return g.world.find("EventPanel: " + column + " " + std::to_string(row))->get_component<engine::Text>()->text();
}

// The event panel shows the chosen event's best runs and its trophy row, drawn from the store
// with the menu's own event data, and again for each new choice of area or difficulty.
TEST(MenuLeaderBoard, TheEventPanelShowsTheChosenEventsRunsAndTrophyRow) {
    Game g;
    // Two runs of the first area's race; the best beats the silver and bronze times.
    g.world.store().set_string(StoreKeys::EventKey(4, 0, 0, StoreKeys::leaderboardTableSuffix), "0,0,49.5,0,0,61,");
    g.ToMenu();
    ASSERT_TRUE(g.Click("MainPanel: Events"));
    g.Run(1.2);
    ASSERT_TRUE(g.Click("EventsPanel: Race"));
    g.Run(1.2);
    EXPECT_EQ(Row(g, "Time", 1), "00:49.50");
    EXPECT_EQ(Row(g, "Time", 2), "01:01.00");
    EXPECT_EQ(Row(g, "Time", 3), "--:--.--");
    EXPECT_FALSE(g.Shown("EventPanel: Gold trophy"));
    EXPECT_TRUE(g.Shown("EventPanel: Gold threshold"));
    EXPECT_TRUE(g.Shown("EventPanel: Silver trophy"));
    EXPECT_TRUE(g.Shown("EventPanel: Bronze trophy"));

    // The next area has no runs yet: its thresholds, no trophy.
    ASSERT_TRUE(g.Click("EventPanel: Next"));
    g.Run(0.1);
    EXPECT_EQ(Row(g, "Time", 2), "--:--.--");
    for (const char* tier : {"Gold", "Silver", "Bronze"}) {
        EXPECT_FALSE(g.Shown(std::string("EventPanel: ") + tier + " trophy")) << tier;
        EXPECT_TRUE(g.Shown(std::string("EventPanel: ") + tier + " threshold")) << tier;
    }
    EXPECT_EQ(g.Problems(), 0u);
}

}  // namespace
