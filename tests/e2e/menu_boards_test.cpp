#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"

namespace {

using e2e::Game;

/// The text after `head` on the first line that starts with it at or after `from`, or "".
std::string After(const e2e::Run& r, const std::string& head, std::size_t from = 0) {
    const std::size_t at = r.out.find("] " + head, from);
    if (at == std::string::npos) return {};
    const std::size_t start = at + 2 + head.size();
    return r.out.substr(start, r.out.find('\n', start) - start);
}

// After a race the menu's boards show it: the trophy board its best time and trophies, the
// statistics its steps; the ring flight's panel opens the flight's board; and a race whose area
// is not won yet cannot be started.
TEST(MenuBoards, AfterARaceTheBoardsShowItAndALockedRaceCannotStart) {
    Game g;
    const e2e::Run r = g.Play("menu_boards.script");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(r.Says("warning:")) << r.out;
    const std::string time = After(r, "  Time: ");
    ASSERT_NE(time, "") << r.out;
    ASSERT_TRUE(r.Says("results board: You won!")) << r.out;

    const std::size_t board = r.out.find("trophy board: Race, Area 1, Difficulty: Easy");
    ASSERT_NE(board, std::string::npos) << r.out;
    EXPECT_EQ(After(r, "  Best time: ", board), time);
    EXPECT_EQ(After(r, "  trophies: ", board), "Gold trophy won, Silver trophy won, Bronze trophy won");
    // The next area: nothing won there, each trophy with its time to beat.
    const std::size_t next = r.out.find("trophy board: Race, Area 2", board);
    ASSERT_NE(next, std::string::npos) << r.out;
    EXPECT_EQ(After(r, "  Best time: ", next), "00:00.00");
    EXPECT_EQ(After(r, "  trophies: ", next).rfind("Gold trophy 0", 0), 0u) << r.out;

    const std::size_t statistics = r.out.find("statistics (Easy)");
    ASSERT_NE(statistics, std::string::npos) << r.out;
    ASSERT_GT(g.Steps(), 50);
    EXPECT_EQ(After(r, "  Steps: ", statistics), std::to_string(g.Steps()));
    EXPECT_EQ(After(r, "  Races: ", statistics), "1");
    EXPECT_EQ(After(r, "  Gold trophies: ", statistics), "1");
    EXPECT_EQ(After(r, "  Race areas won: ", statistics), "1");

    // The ring flight's panel opens the flight's own board, at the area the menu holds.
    const std::size_t flight = r.out.find("trophy board: Ring flight, Area 2", statistics);
    ASSERT_NE(flight, std::string::npos) << r.out;
    const std::size_t heading = r.out.find('\n', flight) + 1 + 11;  // the next line, after its time
    EXPECT_EQ(r.out.substr(heading, r.out.find('\n', heading) - heading), "  The flight's trophies");

    EXPECT_TRUE(r.Says("selected: Race - Area 3, Easy")) << r.out;
    EXPECT_TRUE(r.Says("Event: Play (locked)")) << r.out;

    // The next run: a press on the locked start leaves the player in the menu.
    const e2e::Run press = g.PlayScript(
        "0.5  click \"Splash: Continue\"\n"
        "2.5  click \"MainPanel: Events\"\n"
        "4.0  click \"EventsPanel: Race\"\n"
        "5.0  click \"EventPanel: Next\"\n"
        "5.5  click \"EventPanel: Next\"\n"
        "7.0  click \"EventPanel: Play\"\n"
        "9.0  quit\n");
    EXPECT_NE(press.code, 0);
    EXPECT_NE(press.err.find("'click' failed: nothing to click named 'EventPanel: Play'"), std::string::npos)
        << press.err;
    EXPECT_FALSE(press.Says("scene loaded: World")) << press.out;
}

}  // namespace

namespace {

// The options' daytime and weather steppers draw the sky behind the menu at once: each step
// reads on the options screen and the sky follows it, the random choice drawing one anew.
TEST(MenuBoards, TheDaytimeAndWeatherStepsShowInTheMenusSky) {
    Game g;
    const e2e::Run r = g.PlayScript(
        "0.5  click \"Splash: Continue\"\n"
        "2.5  click \"MainPanel: Options\"\n"
        "4.0  click \"OptionsPanel: Weather +\"\n"
        "4.2  click \"OptionsPanel: Weather +\"\n"
        "4.4  click \"OptionsPanel: Weather +\"\n"
        "4.6  click \"OptionsPanel: Daytime +\"\n"
        "4.8  click \"OptionsPanel: Weather +\"\n"
        "5.0  click \"OptionsPanel: Weather -\"\n"
        "5.2  click \"OptionsPanel: Weather -\"\n"
        "5.4  click \"OptionsPanel: Weather -\"\n"
        "5.6  click \"OptionsPanel: Weather -\"\n"
        "6.0  quit\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(r.Says("warning:")) << r.out;
    // The menu opens on the stored look, which is not told again.
    EXPECT_GT(r.out.find("menu sky:"), r.out.find("Options: Weather: Cloudy"));
    const char* steps[][2] = {
        {"Options: Weather: Cloudy", "menu sky: day, sun, "},
        {"Options: Weather: Hazy", "menu sky: day, sun, 6 of 6 clouds"},
        {"Options: Weather: Rain", "menu sky: day, 6 of 6 clouds, rain"},
        {"Options: Daytime: Night", "menu sky: night, 6 of 6 clouds, rain"},
        {"Options: Weather: Storm", "menu sky: night, 6 of 6 clouds, storm"},
        {"Options: Weather: Rain", "menu sky: night, 6 of 6 clouds, rain"},
        {"Options: Weather: Hazy", "menu sky: night, stars, "},
        {"Options: Weather: Cloudy", "menu sky: night, stars, "},
        {"Options: Weather: Clear", "menu sky: night, stars, no clouds"},
    };
    std::size_t at = 0;
    for (const auto& [option, sky] : steps) {
        SCOPED_TRACE(option);
        at = r.out.find(option, at);
        ASSERT_NE(at, std::string::npos) << r.out;
        // The sky's line follows its step's at the same moment.
        const std::size_t line = r.out.find('\n', at) + 1;
        EXPECT_EQ(r.out.compare(line + 11, std::string_view(sky).size(), sky), 0) << r.out.substr(line, 80);
        at = line;
    }
}

}  // namespace
