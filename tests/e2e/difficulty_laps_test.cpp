// The harder difficulties run the races over more laps, and their trophy times grow with them:
// a steady jog, steered, still runs every lap ahead of the rivals and within the Gold time.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/data/level_data_tables.h"
#include "game/results/result_texts.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "scenes/world/world_scene.h"
#include "tests/support/world_play.h"

namespace {

using N = scenes::WorldNames;

struct Case {
    const char* difficulty;
    int level;  // the stored difficulty the menu's choice gives
    const char* event;
    int mode;
};

std::string BoardText(testsupport::WorldPlay& g, const char* name) {
    return g.world.find(name)->get_component<engine::Text>()->text();
}

// Under the sanitizers a game runs many times slower: there only Normal is played, whose two laps
// take the same code as Hard's three.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kHighestLevel = 1;
#else
constexpr int kHighestLevel = 2;
#endif

double Seconds(const std::string& mmss) { return std::stoi(mmss.substr(0, 2)) * 60.0 + std::stod(mmss.substr(3)); }

TEST(DifficultyLaps, ASteadyJogWinsEveryLapOfTheFirstAreasRacesInTheGoldTimeOfEachDifficulty) {
    const Case cases[] = {
        {"Normal", 1, "Race", GameMode::Race},
        {"Hard", 2, "Obstacle race reversed", GameMode::ObstacleRaceReversed},
        {"Normal", 1, "Checkpoint race", GameMode::CheckpointRace},
        {"Hard", 2, "Checkpoint race reversed", GameMode::CheckpointRaceReversed},
    };
    for (const Case& c : cases) {
        if (c.level > kHighestLevel) continue;
        SCOPED_TRACE(std::string(c.difficulty) + " " + c.event);
        testsupport::WorldPlay g;
        g.Motion("rest");
        g.ToMenu();
        ASSERT_TRUE(g.Click("MainPanel: Difficulty"));
        g.Run(1.2);
        ASSERT_TRUE(g.Click(std::string("DifficultyPanel: ") + c.difficulty));
        g.Run(1.2);
        g.IntoEvent("EventsPanel", c.event);
        ASSERT_EQ(g.State().gameMode, c.mode);
        ASSERT_EQ(g.Events().lastRound, c.level);

        g.Steer(true);
        g.StartFromIntro();
        g.Motion("jog:cadence=2.5");
        const double gold = LevelDataTables::SheetThreshold(c.level, 1, c.mode, 0);
        int lastLap = 0;
        for (double t = 0; t < gold + 30 && !g.Shown(N::resultBoard); t += 0.5) {
            // The break of a long run: the player takes it and goes on.
            if (g.Shown(N::pausePanel)) g.Click(N::pauseResume);
            g.Run(0.5);
            if (g.Events().eventRunning || g.Events().countdownRunning) lastLap = std::max(lastLap, g.Events().round);
        }
        g.Motion("rest");
        g.Steer(false);
        ASSERT_TRUE(g.Shown(N::resultBoard));
        g.Run(1.0);  // the board judges 0.9 s after the end

        EXPECT_EQ(lastLap, c.level);
        EXPECT_EQ(BoardText(g, N::boardTitle), ResultTexts::winTitle);
        const double time = Seconds(BoardText(g, N::boardSecondValue));
        EXPECT_LE(time, gold);
        // Every lap was run: more than the easiest difficulty's slowest trophy time per lap.
        EXPECT_GT(time, c.level * LevelDataTables::SheetThreshold(0, 3, c.mode, 0));
        EXPECT_EQ(g.Problems(), 0u);
    }
}

}  // namespace
