#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/data/level_data_tables.h"
#include "game/state/game_state.h"

namespace {

// The sheet as its scene makes it: filled at creation from the game state's mode.
LevelDataTables& sheet_in_scene(engine::World& w, std::optional<int> mode) {
    LevelDataTables* sheet = nullptr;
    w.build([&] {
        if (mode) {
            engine::Object& gs = w.create("GameState");
            gs.set_tag(std::string(SceneNames::gameStateTag));
            gs.add<GameState>([&](GameState& g) { g.gameMode = *mode; });
        }
        sheet = &w.create("LevelData").add<LevelDataTables>();
    });
    return *sheet;
}

TEST(LevelDataScene, TimeLimitsFollowTheModeAtCreationOnly) {
    engine::World w;
    auto& s = sheet_in_scene(w, 16);
    for (int a = 0; a < 10; ++a) EXPECT_EQ(s.TimeLimit(a), 40);
    // An event started later in the same scene leaves the limits as they were.
    CurrentGameState(w).gameMode = 11;
    w.step(0.02);
    EXPECT_EQ(s.TimeLimit(3), 40);
}

TEST(LevelDataScene, NoGameStateLeavesModeTablesAtZeroButFillsTheRest) {
    engine::World w;
    auto& s = sheet_in_scene(w, std::nullopt);
    EXPECT_EQ(s.TimeLimit(0), 0);
    EXPECT_FALSE(s.DialogLine(0).empty());
    EXPECT_GT(s.Threshold(0, 1, 4, 0), 0.0f);
}

}  // namespace
