// What a settings flush costs: a handful of changed keys in a full store, and the leaderboard text;
// and what a save costs the game's own thread when it hands the changes to the saving thread.

#include "engine/store/store.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int changed_keys = 20;
constexpr int leaderboard_runs = 10000;

// A folder for one benchmark, removed afterwards.
class Folder {
public:
    Folder() {
        std::string name = (fs::temp_directory_path() / "jogtrail-bench-XXXXXX").string();
        if (::mkdtemp(name.data())) path_ = name;
    }
    ~Folder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

bool attach(engine::Store& store, const Folder& dir, benchmark::State& state) {
    if (!dir.path().empty() && store.open(dir.path() / "settings.db")) return true;
    state.SkipWithError("no store file");
    return false;
}

std::string key_name(int i) { return "setting." + std::to_string(i); }

// A store holding `stored_keys` values of the three kinds, on disk.
void fill(engine::Store& store, int stored_keys) {
    for (int i = 0; i < stored_keys; ++i) {
        switch (i % 3) {
            case 0: store.set_int(key_name(i), i); break;
            case 1: store.set_float(key_name(i), static_cast<float>(i) * 0.25f); break;
            default: store.set_string(key_name(i), "value " + std::to_string(i)); break;
        }
    }
    store.flush();
}

std::vector<std::string> changed(int stored_keys) {
    std::vector<std::string> keys;
    for (int i = 0; i < changed_keys; ++i) keys.push_back(key_name(i * (stored_keys / changed_keys)));
    return keys;
}

// Twenty changed keys among range(0) stored ones, round after round, each round ended by
// `finish` (false: it failed).
template <class Finish>
void change_twenty(benchmark::State& state, Finish finish) {
    Folder dir;
    engine::Store store;
    if (!attach(store, dir, state)) return;
    const int stored_keys = static_cast<int>(state.range(0));
    fill(store, stored_keys);
    const std::vector<std::string> keys = changed(stored_keys);
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const auto& k : keys) store.set_int(k, round);
        if (!finish(store)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

// The whole flush, written and confirmed.
void BM_FlushTwentyChanged(benchmark::State& state) {
    change_twenty(state, [](engine::Store& store) { return store.flush(); });
}
BENCHMARK(BM_FlushTwentyChanged)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// What the game's thread spends on a save (a scene load or a results board): the changes are
// handed over, the writing is not waited for.
void BM_SaveHandOverTwentyChanged(benchmark::State& state) {
    change_twenty(state, [&state](engine::Store& store) {
        const bool handed = store.save();
        state.PauseTiming();
        const bool written = store.settle();
        state.ResumeTiming();
        return handed && written;
    });
}
BENCHMARK(BM_SaveHandOverTwentyChanged)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_FlushLeaderboardText(benchmark::State& state) {
    Folder dir;
    engine::Store store;
    if (!attach(store, dir, state)) return;
    std::string board;
    for (int i = 0; i < leaderboard_runs; ++i)
        board += "runner-" + std::to_string(i) + ";" + std::to_string(100000 + i * 7) + ";" +
                 std::to_string(i % 10) + ";2024-05-01|";
    store.set_string("leaderboard", board);
    store.flush();

    int round = 0;
    for (auto _ : state) {
        const std::string stamp = std::to_string(++round);
        board.replace(0, stamp.size(), stamp);
        store.set_string("leaderboard", board);
        if (!store.flush()) {
            state.SkipWithError("flush failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(board.size()));
}
BENCHMARK(BM_FlushLeaderboardText)->Unit(benchmark::kMicrosecond);

}  // namespace
