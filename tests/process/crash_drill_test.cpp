// The crash drill: games killed with SIGKILL at random moments around the results board, one
// after the other on the same data folder. After every kill the store must pass SQLite's own
// check and hold every run the transcript had announced as stored before the game died.
//
// JOGTRAIL_DRILL_ROUNDS sets the number of killed games (50 by default).

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "game/results/leader_board.h"
#include "game/state/store_keys.h"
#include "tests/support/child_game.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testsupport::ChildGame;

int Rounds() {
    const char* given = std::getenv("JOGTRAIL_DRILL_ROUNDS");
    return given ? std::max(1, std::atoi(given)) : 50;
}

// What the transcripts have announced as stored so far: rows and steps only ever grow.
struct Announced {
    long rows = 0;
    long steps = 0;

    void Read(const std::string& line) {
        if (line.find("stored: leaderboard") != std::string::npos) rows = std::max(rows, testsupport::number_before(line, "row"));
        if (line.find("stored: ") != std::string::npos && line.find(" steps and ") != std::string::npos)
            steps = std::max(steps, testsupport::number_before(line, "steps"));
    }
};

// The store file as the next game finds it: SQLite's check, then the race's rows and the steps.
struct OnDisk {
    std::string integrity;
    long rows = -1;
    long steps = -1;
};

OnDisk ReadStore(const fs::path& file) {
    OnDisk disk;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        disk.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return disk;
    }
    sqlite3_busy_timeout(db, 2000);
    auto query = [&](const char* sql, const std::string& key, auto&& row) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return;
        if (!key.empty()) sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) row(st);
        sqlite3_finalize(st);
    };
    query("PRAGMA integrity_check", "", [&](sqlite3_stmt* st) {
        disk.integrity += reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    });
    disk.rows = 0;
    query("SELECT sval FROM kv WHERE key = ?1", StoreKeys::EventKey(4, 0, 0, StoreKeys::leaderboardTableSuffix),
          [&](sqlite3_stmt* st) {
              const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
              disk.rows = static_cast<long>(LeaderBoard::ReadTriples(text ? text : "").size());
          });
    disk.steps = 0;
    query("SELECT ival FROM kv WHERE key = ?1", StoreKeys::DifficultyKey(StoreKeys::stepsTotal, 0),
          [&](sqlite3_stmt* st) { disk.steps = static_cast<long>(sqlite3_column_int64(st, 0)); });
    sqlite3_close(db);
    return disk;
}

TEST(CrashDrill, GamesKilledAroundTheResultsBoardKeepAWholeStoreAndEveryAnnouncedRun) {
    testsupport::TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path store = data / "settings.db";
    const std::string script = testsupport::example("race_from_menu.script").string();
    auto args = [&](int round) {
        return std::vector<std::string>{"--input",        script, "--data-dir", data.string(), "--seconds", "70",
                                        "--random-start", std::to_string(round)};
    };
    Announced announced;

    // A whole game first: how long it takes to reach its results board on this machine (each game
    // killed after its board measures it again, as the machine's load changes).
    Clock::duration toBoard{};
    {
        const auto start = Clock::now();
        ChildGame game(args(0), dir.path() / "err.txt");
        ASSERT_TRUE(game.wait_for("results board: ")) << game.err();
        toBoard = Clock::now() - start;
        while (game.next_line()) {
        }
        for (const auto& line : game.lines()) announced.Read(line);
        ASSERT_EQ(game.wait(), 0) << game.err();
        ASSERT_GT(announced.rows, 0);
    }

    const unsigned startValue = std::random_device{}();
    std::mt19937 random(startValue);
    int killedBeforeBoard = 0, killedAfterBoard = 0;
    for (int round = 1; round <= Rounds(); ++round) {
        // Half the games die at a moment anywhere around the board, the other half just after
        // the board told its result.
        const bool afterBoard = round % 2 == 0;
        const auto delay = std::chrono::duration_cast<Clock::duration>(
            afterBoard ? std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random))
                       : std::chrono::duration<double>(std::uniform_real_distribution<double>(0.5, 1.5)(random) *
                                                       std::chrono::duration<double>(toBoard).count()));
        const char* when = afterBoard ? ", after the board by " : ", at ";
        SCOPED_TRACE((::testing::Message() << "round " << round << when
                                           << std::chrono::duration<double, std::milli>(delay).count()
                                           << " ms (random start value " << startValue << ")"));
        const auto start = Clock::now();
        ChildGame game(args(round), dir.path() / "err.txt");
        auto killAt = afterBoard ? start + std::chrono::seconds(60) : start + delay;
        bool sawBoard = false;
        while (Clock::now() < killAt) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now());
            auto line = game.next_line(std::max(left, std::chrono::milliseconds(1)));
            if (!line) break;
            if (afterBoard && !sawBoard && line->find("results board: ") != std::string::npos) {
                sawBoard = true;
                killAt = Clock::now() + delay;
                // The machine's pace now, for the next game killed around the board.
                toBoard = Clock::now() - start;
            }
        }
        game.signal(SIGKILL);
        const int status = game.wait();
        ASSERT_NE(status, 5) << "the killed game before it kept the folder locked";
        ASSERT_TRUE(status == -SIGKILL || status == 0) << status << game.err();
        // Whatever reached the pipe was written before the game died: it was announced.
        while (game.next_line(std::chrono::milliseconds(100))) {
        }
        bool boardTold = false;
        for (const auto& line : game.lines()) {
            announced.Read(line);
            boardTold = boardTold || line.find("results board: ") != std::string::npos;
        }
        (boardTold ? killedAfterBoard : killedBeforeBoard)++;

        const OnDisk disk = ReadStore(store);
        ASSERT_EQ(disk.integrity, "ok");
        ASSERT_GE(disk.rows, announced.rows) << "a run announced as stored was lost";
        ASSERT_GE(disk.steps, announced.steps) << "steps announced as stored were lost";
        for (const auto& e : fs::directory_iterator(data))
            ASSERT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
    }
    std::printf("crash drill: %d games killed before their results board, %d after it, no store damaged, nothing "
                "announced lost\n",
                killedBeforeBoard, killedAfterBoard);
    // The drill hit both sides of the board (each is half the rounds but for timing).
    if (Rounds() >= 10) {
        EXPECT_GT(killedBeforeBoard, 0);
        EXPECT_GT(killedAfterBoard, 0);
    }
}

}  // namespace
