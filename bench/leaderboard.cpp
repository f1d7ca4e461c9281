// Recording a run into, and loading, a leaderboard that already holds many runs: both read and
// write the whole stored value, so their cost must grow linearly with the number of runs.
// Target: a record on 10,000 runs under 1 ms.

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/data/level_data_tables.h"
#include "game/results/leader_board.h"
#include "game/state/game_state.h"

namespace {

// A world whose store already holds a table of the given length, with or without the labels that
// show it. The key and the stored text are kept so that a benchmark can put the table back as it
// was.
struct Board {
    engine::World world;
    LeaderBoard* board = nullptr;
    std::string key;
    std::string stored;

    Board(int runs, bool display) {
        // A race table in order: times rising, the placeholder run of 0 last.
        LeaderBoard::Entries table;
        // Times rise by a hundredth from 30 seconds: 100 runs end at 30.99 and 10,000 at 129.99.
        // With the placeholder the table has one entry more than runs.
        for (int i = 0; i < runs; ++i)
            table.emplace_back(0, 0, 30.0f + 0.01f * static_cast<float>(i));
        table.emplace_back(0, 0, 0.0f);
        // The 4 and 3 are the gameMode and area given to the GameState below; change them
        // together, or the stored table and the game's state no longer name the same race.
        key = LeaderBoard::TableKey(4, 3, 0, 0);
        stored = LeaderBoard::ValueText("", table);
        // Stored before the build, so the table is already there when the components come up.
        world.store().set_string(key, stored);
        world.build([&] {
            engine::Object& state = world.create("GameState");
            state.set_tag(std::string(SceneNames::gameStateTag));
            state.add<GameState>([&](GameState& g) {
                g.gameMode = 4;
                g.area = 3;
            });
            engine::Object& manager = world.create("GameManager");
            auto& tables = manager.add<LevelDataTables>();
            board = &manager.add<LeaderBoard>([&](LeaderBoard& b) {
                // Without display the column, trophies and threshold labels are left unset, and
                // the level tables are not linked either.
                if (!display) return;
                b.levelDataTables = &tables;
                engine::Object& column = world.create("Times", &manager);
                for (int r = 0; r < 10; ++r) world.create("Row", &column).add<engine::Text>();
                b.timeColumn = &column;
                for (auto& trophy : b.trophyObjects) trophy = &world.create("Trophy", &manager);
                // The list holds the addresses of the label fields, so writing through label fills
                // the board's own pointers.
                for (auto* label :
                     {&b.tier1ThresholdLabel, &b.tier2ThresholdLabel, &b.tier3ThresholdLabel})
                    *label = &world.create("Label", &manager).add<engine::Text>();
            });
        });
    }
};

void BM_Record(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        state.PauseTiming();
        // Put back outside the timing before every record; otherwise each iteration could leave a
        // longer table for the next, and the time would no longer belong to the given number of
        // runs.
        b.world.store().set_string(b.key, b.stored);
        state.ResumeTiming();
        // 45.5 is slower than all of the 100 or 1,000 stored runs, but falls near index 1,550 of
        // 10,000.
        b.board->Record(0, 0, 45.5f);
    }
    state.SetComplexityN(state.range(0));
}
// The range gives 100, 1,000 and 10,000 runs, to which a linear cost is fitted.
BENCHMARK(BM_Record)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

void BM_LoadWithoutDisplay(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        // This is a different method from the one timed with the display below, so the gap between
        // the two results is not purely the cost of the labels.
        b.board->LoadLeaderBoardbb();
        benchmark::DoNotOptimize(b.board->entries.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadWithoutDisplay)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The display has ten rows however many runs are stored, so the number of labels stays fixed while
// the table grows.
void BM_LoadWithDisplay(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        b.board->LoadLeaderBoard();
        benchmark::DoNotOptimize(b.board->entries.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadWithDisplay)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
