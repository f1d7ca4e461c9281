#include "app/transcript_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/results/results_fixture.h"

namespace {

using app::BoardView;
using Rows = std::vector<std::string>;

// A leaderboard display reads as its filled rows, the empty ones counted, and the trophy row:
// a reached tier won, a missed one with the threshold it asks for.
TEST(LeaderBoardView, ReadsTheRowsAndTheTrophyRowAsShown) {
    const struct {
        const char* what;
        int mode;
        const char* stored;
        float t1, t2, t3;
        BoardView view;
    } cases[] = {
        {"race", 4, "0,0,70,0,0,95.5,0,0,130,", 60, 75, 90,
         {"Race - Area 2 (Easy)", {"1. 01:10.00", "2. 01:35.50", "3. 02:10.00"}, 7,
          "Gold trophy 01:00, Silver trophy won, Bronze trophy won"}},
        {"duel", 6, "25,10,0,8,12,0,", 30, 20, 10,
         {"Jump Duel - Area 2 (Easy)", {"1. 25 - 10", "2. 8 - 12"}, 8,
          "Gold trophy 30, Silver trophy won, Bronze trophy won"}},
        {"no run yet", 4, nullptr, 60, 75, 90,
         {"Race - Area 2 (Easy)", {"1. 00:00.00"}, 9, "Gold trophy 01:00, Silver trophy 01:15, Bronze trophy 01:30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::string, std::string>> stored;
        if (c.stored) stored.emplace_back(LeaderBoard::TableKey(c.mode, 1, 0, 0), c.stored);
        resultstest::Scene scene(c.mode, 1, 0, 0, stored);
        scene.SetThresholds(0, c.mode, 1, c.t1, c.t2, c.t3);
        scene.board->LoadLeaderBoard();
        EXPECT_EQ(app::ReadLeaderBoard(*scene.board), c.view);
    }
}

// The board is told when it shows and again when a load changes what it shows, not each frame.
TEST(LeaderBoardView, IsToldWhenItShowsAndWhenItChanges) {
    resultstest::Scene scene(4, 1, 0, 0, {{LeaderBoard::TableKey(4, 1, 0, 0), "0,0,70,"}});
    scene.SetThresholds(0, 4, 1, 60, 75, 90);
    scene.board->LoadLeaderBoard();
    app::MenuWatch watch;
    watch.reset(scene.world);
    Rows told;
    const app::Say say = [&](const app::Line& line, app::Detail) { told.push_back(line.text()); };
    watch.after_frame(scene.world, say);
    EXPECT_EQ(told, (Rows{"leaderboard: Race - Area 2 (Easy)", "  1. 01:10.00", "  (9 empty rows)",
                          "  trophy row: Gold trophy 01:00, Silver trophy won, Bronze trophy won"}));
    told.clear();
    scene.world.step(0.1);
    watch.after_frame(scene.world, say);
    EXPECT_EQ(told, Rows{});
    scene.store().set_string(scene.Key(), "0,0,65,0,0,70,");
    scene.board->LoadLeaderBoard();
    watch.after_frame(scene.world, say);
    ASSERT_EQ(told.size(), 5u);
    EXPECT_EQ(told[1], "  1. 01:05.00");
    // Hidden, it is not told; shown again, it is.
    told.clear();
    scene.board->timeColumn->parent()->set_active(false);
    watch.after_frame(scene.world, say);
    EXPECT_EQ(told, Rows{});
    scene.board->timeColumn->parent()->set_active(true);
    watch.after_frame(scene.world, say);
    EXPECT_EQ(told.size(), 5u);
}

}  // namespace
