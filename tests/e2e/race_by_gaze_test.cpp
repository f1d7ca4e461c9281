#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e_fixture.h"
#include "game/state/game_mode.h"

namespace {

using e2e::Game;

// The commands of a script, one per line that is not a comment.
std::vector<std::string> Commands(const std::string& example) {
    std::ifstream in(e2e::Example(example));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string time, command;
        if (words >> time >> command && time[0] != '#') out.push_back(command);
    }
    return out;
}

// The race from the menu played by looking alone: every control from the splash screen to the
// results board is pressed by gaze and dwell, and the run ends as the race clicked from the menu
// does.
TEST(RaceByGaze, PressesEveryControlByLookingAndEndsAsTheClickedRace) {
    const std::vector<std::string> commands = Commands("race_by_gaze.script");
    ASSERT_FALSE(commands.empty());
    for (const std::string& c : commands) EXPECT_NE(c, "click");

    Game g;
    const e2e::Run r = g.Play("race_by_gaze.script");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(r.Says("warning:")) << r.out;
    for (const char* control : {"Splash: Continue", "MainPanel: Events", "EventsPanel: Race", "EventPanel: Play",
                                "Intro: Start", "Board: Main menu"}) {
        EXPECT_TRUE(r.Says(std::string("looking at: ") + control)) << control << "\n" << r.out;
        EXPECT_TRUE(r.Says(std::string("pressed by looking: ") + control)) << control << "\n" << r.out;
    }
    // Nothing else was pressed on the way.
    std::size_t presses = 0;
    for (std::size_t at = r.out.find("pressed by looking: "); at != std::string::npos;
         at = r.out.find("pressed by looking: ", at + 1))
        ++presses;
    EXPECT_EQ(presses, 6u) << r.out;

    Game clicked;
    const e2e::Run reference = clicked.Play("race_from_menu.script");
    ASSERT_EQ(reference.code, 0) << reference.err;
    EXPECT_TRUE(r.Says("results board: You won!")) << r.out;
    EXPECT_EQ(r.Line("  Place: "), reference.Line("  Place: "));
    EXPECT_EQ(r.Line("  trophy: "), reference.Line("  trophy: "));
    EXPECT_NE(r.Line("  Time: 00:"), "") << r.out;
    EXPECT_GT(r.out.rfind("scene loaded: Menu"), r.out.find("results board:"));

    EXPECT_EQ(g.BoardRows(GameMode::Race, 0), clicked.BoardRows(GameMode::Race, 0));
    EXPECT_EQ(g.StoredInt(StoreKeys::TrophyTierKey(3, GameMode::Race, 0, 0)),
              clicked.StoredInt(StoreKeys::TrophyTierKey(3, GameMode::Race, 0, 0)));
    EXPECT_GT(g.Steps(), 50);
}

}  // namespace
