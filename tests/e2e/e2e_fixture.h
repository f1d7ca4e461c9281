#pragma once
// Whole runs of the jogtrail executable's game on the examples: each run is a fresh game with
// its own world, reading and writing the settings store in the test's folder, as a new process
// would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/store/store.h"
#include "game/results/leader_board.h"
#include "game/results/lock_board.h"
#include "game/state/store_keys.h"
#include "tests/support/temp_dir.h"

namespace e2e {

namespace fs = std::filesystem;

struct Run {
    int code = 0;
    std::string out, err;

    bool Says(const std::string& text) const { return out.find(text) != std::string::npos; }
    /// The transcript's line that starts (after its time) with `head`, or "".
    std::string Line(const std::string& head) const {
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.size() > 11 && line.compare(11, head.size(), head) == 0) return line.substr(11);
        return {};
    }
};

inline fs::path Example(const std::string& name) {
    const char* source = std::getenv("JOGTRAIL_SOURCE_DIR");
    return fs::path(source ? source : ".") / "examples" / name;
}

struct Game {
    testsupport::TempDir dir;

    Run Play(const std::string& example, std::vector<std::string> extra = {}) const {
        return PlayFile(Example(example), std::move(extra));
    }
    /// Plays a script written by the test.
    Run PlayScript(const std::string& script, std::vector<std::string> extra = {}) const {
        const fs::path file = dir.path() / "play.script";
        std::ofstream(file) << script;
        return PlayFile(file, std::move(extra));
    }
    Run PlayFile(const fs::path& script, std::vector<std::string> extra = {}) const {
        std::vector<std::string> args = {"--input", script.string(), "--data-dir", dir.path().string(),
                                         "--random-start", "7"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out, err;
        Run r;
        r.code = app::main_with_args(args, out, err);
        r.out = out.str();
        r.err = err.str();
        return r;
    }
    /// Writes a value for the next run to find in the store.
    void Store(std::string_view key, int value) const {
        engine::Store store;
        store.open(dir.path() / "settings.db");
        store.set_int(key, value);
        store.flush();
    }
    /// The player has found the items that open every challenge.
    void FindEveryItem() const { Store(StoreKeys::collectiblesFoundCount, LockBoard::challengeThresholds.back()); }
    /// Values as the next run will find them in the store.
    int StoredInt(const std::string& key) const {
        engine::Store store;
        store.open(dir.path() / "settings.db");
        return store.get_int(key, 0);
    }
    std::string StoredText(const std::string& key) const {
        engine::Store store;
        store.open(dir.path() / "settings.db");
        return store.get_string(key, "");
    }
    std::size_t BoardRows(int mode, int area, int difficulty = 0) const {
        return LeaderBoard::ReadTriples(
                   StoredText(StoreKeys::EventKey(mode, area, difficulty, StoreKeys::leaderboardTableSuffix)))
            .size();
    }
    int Steps(int difficulty = 0) const { return StoredInt(StoreKeys::DifficultyKey(StoreKeys::stepsTotal, difficulty)); }
};

}  // namespace e2e
