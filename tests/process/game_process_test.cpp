// The game as a process of its own, as a player's shell starts and stops it.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "engine/store/folder_lock.h"
#include "engine/store/store.h"
#include "game/results/leader_board.h"
#include "game/state/store_keys.h"
#include "tests/support/child_game.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ChildGame;

// From the splash screen into free roam, then jogging in place for as long as the game runs.
constexpr const char* kFreeRoam =
    "0.5 click \"Splash: Continue\"\n2.5 click \"MainPanel: Free roam\"\n4.0 click \"FreeRoamPanel: Play\"\n"
    "5 motion jog:cadence=2.5\n";

// The world sets these on arrival, after the scene load's save: only an orderly end saves them.
TEST(GameProcess, AStopSignalInFreeRoamSavesAndEndsWithCodeZero) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        testsupport::TempDir dir;
        std::ofstream(dir.path() / "roam.script") << kFreeRoam;
        const fs::path data = dir.path() / "data";
        ChildGame game({"--seconds", "1000000", "--input", (dir.path() / "roam.script").string(), "--data-dir",
                        data.string()},
                       dir.path() / "err.txt");
        ASSERT_TRUE(game.wait_for("scene loaded: World"));
        ASSERT_TRUE(game.wait_for("music:"));
        game.signal(signal);
        EXPECT_EQ(game.wait(), app::exit_code::kPlayed) << game.err();
        bool told = false;
        while (auto line = game.next_line())
            told = told || line->find("stopped by SIG") != std::string::npos;
        EXPECT_TRUE(told);

        engine::Store store;
        ASSERT_TRUE(store.open(data / "settings.db"));
        EXPECT_TRUE(store.has_key(StoreKeys::footstepsSetting));
        EXPECT_EQ(store.get_int(StoreKeys::playedFlag, 0), 1);
        engine::FolderLock next;
        EXPECT_EQ(next.take(data), engine::FolderLock::Outcome::held) << "the ended game let go of its folder";
    }
}

// A second game on a folder in play is refused before it starts; the first plays on and keeps
// everything it announced.
TEST(GameProcess, ASecondGameOnAFolderInPlayIsRefusedAndTheFirstKeepsItsProgress) {
    testsupport::TempDir dir;
    const fs::path data = dir.path() / "data";
    ChildGame first({"--seconds", "1000000", "--input", testsupport::example("race_from_menu.script").string(), "--data-dir",
                     data.string(), "--random-start", "7"},
                    dir.path() / "err.txt");
    ASSERT_TRUE(first.wait_for("stored: leaderboard"));
    const long rows = testsupport::number_before(first.lines().back(), "row");
    ASSERT_TRUE(first.wait_for("steps and"));
    const long steps = testsupport::number_before(first.lines().back(), "steps");
    ASSERT_GT(steps, 0);

    std::ofstream(dir.path() / "quit.script") << "0.5 quit\n";
    std::ostringstream out, err;
    const int code = app::main_with_args(
        {"--input", (dir.path() / "quit.script").string(), "--data-dir", data.string()}, out, err);
    EXPECT_EQ(code, app::exit_code::kFolderInUse);
    EXPECT_NE(err.str().find("another game (process " + std::to_string(first.pid()) + ") is playing on the data folder"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(out.str(), "");

    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), app::exit_code::kPlayed) << first.err();
    engine::Store store;
    ASSERT_TRUE(store.open(data / "settings.db"));
    EXPECT_EQ(LeaderBoard::ReadTriples(store.get_string(StoreKeys::EventKey(4, 0, 0, StoreKeys::leaderboardTableSuffix)))
                  .size(),
              static_cast<std::size_t>(rows));
    EXPECT_EQ(store.get_int(StoreKeys::DifficultyKey(StoreKeys::stepsTotal, 0), 0), steps);
}

}  // namespace
