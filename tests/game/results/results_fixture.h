/*
 * Assembles a small world in one build call and hands tests plain pointers into it. The store is
 * filled first, then come the game state, the threshold tables and finally the leaderboard with
 * its display, because the board reads its table as it is created. The free helpers make the
 * object tree and write thresholds; the members of the scene read back what the board stored and
 * what its rows show.
 */
#pragma once
// A world scene in miniature for the results: the game state, the game manager's object with the
// event data sheet, and a leaderboard with its display.

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/data/level_data_tables.h"
#include "game/results/leader_board.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"

namespace resultstest {

// The world makes the object, so the returned reference is good only while the world lives.
inline engine::Object& Child(engine::World& world, engine::Object& parent, std::string name) {
    return world.create(std::move(name), &parent);
}

/// An object carrying a text label.
inline engine::Text& Label(engine::World& world, engine::Object* parent, std::string name) {
    return world.create(std::move(name), parent).add<engine::Text>();
}

/// A column object with `rows` child rows, each with a text label.
inline engine::Object& Column(engine::World& world, engine::Object& parent, std::string name,
                              int rows) {
    // Rows are made in index order and RowText finds them again by child index, so row 0 is the
    // first one made.
    engine::Object& column = Child(world, parent, std::move(name));
    for (int r = 0; r < rows; ++r) Label(world, &column, "Row" + std::to_string(r));
    return column;
}

/// Thresholds of tiers 1..3 at [mode][column] of one difficulty.
inline void SetThresholds(LevelDataTables& tables, int difficulty, int mode, int column, float t1,
                          float t2, float t3) {
    // The first index is the difficulty and the second is the tier less one. With difficulty 1,
    // mode 4 and column 2, t2 goes to thresholdsD1T2[4][2]. The difficulty must be 0 to 2, as
    // nothing checks it here.
    LevelDataTables::ThresholdGrid* grids[3][3] = {
        {&tables.thresholdsD0T1, &tables.thresholdsD0T2, &tables.thresholdsD0T3},
        {&tables.thresholdsD1T1, &tables.thresholdsD1T2, &tables.thresholdsD1T3},
        {&tables.thresholdsD2T1, &tables.thresholdsD2T2, &tables.thresholdsD2T3}};
    const float t[3] = {t1, t2, t3};
    for (int k = 0; k < 3; ++k)
        (*grids[difficulty][k])[static_cast<std::size_t>(mode)][static_cast<std::size_t>(column)] =
            t[k];
}

// The pointers do not own what they point to; the world beside them does, and the constructor
// fills them all.
struct Scene {
    engine::World world;
    GameState* state = nullptr;
    engine::Object* gameManager = nullptr;
    LevelDataTables* tables = nullptr;
    LeaderBoard* board = nullptr;

    /// Builds the scene with the game state at (mode, area, stage); the leaderboard loads its
    /// table at creation as in the world scene.
    explicit Scene(int mode, int area = 0, int stage = 0, int difficulty = 0,
                   const std::vector<std::pair<std::string, std::string>>& stored = {}) {
        // The store has to be filled before the build, or the board would load its table without
        // these entries. For a stored table to be found, its key must match the mode, area, stage
        // and difficulty given here.
        world.store().set_int(StoreKeys::difficulty, difficulty);
        for (const auto& [key, value] : stored) world.store().set_string(key, value);
        world.build([&] {
            engine::Object& gs = world.create("GameState");
            gs.set_tag(std::string(SceneNames::gameStateTag));
            // The state gets its mode, area and stage before the board is added, since those
            // numbers are part of the table's key.
            state = &gs.add<GameState>([&](GameState& g) {
                g.gameMode = mode;
                g.area = area;
                g.stage = stage;
            });
            gameManager = &world.create("GameManager");
            tables = &gameManager->add<LevelDataTables>();
            board = &gameManager->add<LeaderBoard>([&](LeaderBoard& b) {
                b.levelDataTables = tables;
                engine::Object& display = Child(world, *gameManager, "BoardDisplay");
                // Ten rows in each column limit RowText to rows 0 to 9.
                b.scoreColumn = &Column(world, display, "Scores", 10);
                b.secondScoreColumn = &Column(world, display, "SecondScores", 10);
                b.timeColumn = &Column(world, display, "Times", 10);
                // Names count from 1 and the array from 0, so entry 0 holds Trophy1.
                for (int k = 0; k < 3; ++k)
                    b.trophyObjects[static_cast<std::size_t>(k)] =
                        &Child(world, display, "Trophy" + std::to_string(k + 1));
                b.tier1ThresholdLabel = &Label(world, &display, "Tier1Label");
                b.tier2ThresholdLabel = &Label(world, &display, "Tier2Label");
                b.tier3ThresholdLabel = &Label(world, &display, "Tier3Label");
            });
        });
    }

    engine::Store& store() { return world.store(); }
    // The key is worked out anew on each call, so a test that changes the state or the stored
    // difficulty looks at another table from then on.
    std::string Key() {
        return LeaderBoard::TableKey(state->gameMode, state->area, state->stage,
                                     store().get_int(StoreKeys::difficulty, 0));
    }
    // The fallback text tells a table that was never written from one stored as empty text.
    std::string Stored() { return store().get_string(Key(), "<none>"); }

    void SetThresholds(int difficulty, int mode, int column, float t1, float t2, float t3) {
        // The qualification is needed: inside the struct the plain name finds this member, which
        // takes no tables argument.
        resultstest::SetThresholds(*tables, difficulty, mode, column, t1, t2, t3);
    }

    std::string RowText(const LeaderBoard::ObjectRef& column, int row) {
        return column->child(row).get_component<engine::Text>()->text();
    }
};

}  // namespace resultstest
