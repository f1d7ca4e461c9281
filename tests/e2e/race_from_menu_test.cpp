#include <gtest/gtest.h>

#include "e2e_fixture.h"
#include "game/state/game_mode.h"

namespace {

using e2e::Game;

// The README's main job: from the splash screen through the menu to a race, its results board
// and back to the menu, with a store that keeps the run.
TEST(RaceFromTheMenu, ReachesItsResultsBoardAndComesBackToTheMenu) {
    Game g;
    const e2e::Run r = g.Play("race_from_menu.script");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char* step : {"scene loaded: Splash", "scene loaded: Menu", "scene loaded: World",
                             "countdown: 3", "countdown: go!", "banner: FINISH", "results board: You won!"})
        EXPECT_TRUE(r.Says(step)) << step << "\n" << r.out;
    EXPECT_NE(r.Line("  Time: 00:"), "") << r.out;
    EXPECT_NE(r.Line("  trophy: "), "  trophy: none") << r.out;
    // Back in the menu after the board.
    EXPECT_GT(r.out.rfind("scene loaded: Menu"), r.out.find("results board:"));
    EXPECT_FALSE(r.Says("warning:")) << r.out;

    EXPECT_EQ(g.BoardRows(GameMode::Race, 0), 2u);  // the fresh table's empty row and this run
    EXPECT_EQ(g.StoredInt(StoreKeys::TrophyTierKey(3, GameMode::Race, 0, 0)), 1);
    EXPECT_GT(g.Steps(), 50);
}

TEST(RaceFromTheMenu, ASecondRunAddsARowAndTheStoreOutlivesTheProcess) {
    Game g;
    ASSERT_EQ(g.Play("race_from_menu.script").code, 0);
    const int steps = g.Steps();
    const e2e::Run second = g.Play("race_from_menu.script");
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(g.BoardRows(GameMode::Race, 0), 3u);
    EXPECT_TRUE(second.Says("stored: leaderboard of mode 4 area 0 difficulty 0: 3 rows")) << second.out;
    EXPECT_GT(g.Steps(), steps);  // the second run's steps add to the first's
}

TEST(RaceFromTheMenu, QuietTellsOnlyTheResults) {
    Game g;
    const e2e::Run r = g.Play("race_from_menu.script", {"--quiet"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.Says("results board: You won!"));
    EXPECT_FALSE(r.Says("countdown:"));
    EXPECT_FALSE(r.Says("scene loaded:"));
}

}  // namespace
