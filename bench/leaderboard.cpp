// Recording a run into, and loading, a leaderboard that already holds many runs: both read and
// write the whole stored value, so their cost must grow linearly with the number of runs.

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/results/leader_board.h"
#include "game/state/game_state.h"

namespace {

struct Board {
    engine::World world;
    LeaderBoard* board = nullptr;
    std::string key;
    std::string stored;

    Board(int mode, int runs) {
        world.build([&] {
            engine::Object& state = world.create("GameState");
            state.set_tag(std::string(SceneNames::gameStateTag));
            state.add<GameState>([&](GameState& g) {
                g.gameMode = mode;
                g.area = 3;
            });
        });
        // A race table in order: times rising, the placeholder run of 0 last.
        LeaderBoard::Entries table;
        for (int i = 0; i < runs; ++i) table.emplace_back(0, 0, 30.0f + 0.01f * static_cast<float>(i));
        table.emplace_back(0, 0, 0.0f);
        key = LeaderBoard::TableKey(mode, 3, 0, 0);
        stored = LeaderBoard::ValueText("", table);
        world.store().set_string(key, stored);
        // Without a scene display: the component is made outside creation, as a plain table.
        engine::Object& holder = world.create("Board");
        holder.set_active(false);
        board = &holder.add<LeaderBoard>();
    }
};

void BM_Record(benchmark::State& state) {
    Board b(4, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        b.world.store().set_string(b.key, b.stored);
        state.ResumeTiming();
        b.board->Record(0, 0, 45.5f);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Record)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void BM_LoadWithoutDisplay(benchmark::State& state) {
    Board b(4, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        b.board->LoadLeaderBoardbb();
        benchmark::DoNotOptimize(b.board->entries.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadWithoutDisplay)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace

namespace {
void BM_ReadTriples(benchmark::State& state) {
    Board b(4, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(LeaderBoard::ReadTriples(b.stored));
}
BENCHMARK(BM_ReadTriples)->Arg(10000)->Unit(benchmark::kMicrosecond);
void BM_ValueText(benchmark::State& state) {
    Board b(4, static_cast<int>(state.range(0)));
    auto t = LeaderBoard::ReadTriples(b.stored);
    for (auto _ : state) benchmark::DoNotOptimize(LeaderBoard::ValueText("", t));
}
BENCHMARK(BM_ValueText)->Arg(10000)->Unit(benchmark::kMicrosecond);
}
