/*
 * Exercises the key-value store against real SQLite files. Changes gather in memory and reach the
 * disk through flush, which writes before it returns, or through save, which hands them to a
 * thread whose result settle reports. The fixture opens a store in a temporary folder and reopens
 * it to see what was really written, while a separate raw connection plays another program that
 * edits, damages or locks the file. Further tests cover files that are corrupt, partly unreadable
 * or not permitted, the fallback to memory, and the choice of the default path.
 */
#include "engine/store/store.h"

#include "engine/core/log.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Store;

// Binary mode keeps the bytes as they are, so two results can be compared to prove a file was not
// altered. A file that cannot be opened reads as an empty string.
std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held; the stream closes on return, so the bytes are there for the
// next open.
void write_bytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// A connection of its own on the file, as another program would see it.
class Sql {
public:
    // SQLite creates the database when the file does not exist, which the corrupt file cases use
    // to build databases of the wrong shape.
    explicit Sql(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~Sql() { sqlite3_close(db_); }
    // Returns void because ASSERT_EQ needs it. A failed statement ends only this function; the
    // calling test goes on with the failure recorded.
    void run(const char* sql) {
        char* err = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "") << " in " << sql;
    }

private:
    sqlite3* db_ = nullptr;
};

// Compares floats by their bits: a NaN never equals itself, and -0.0f equals 0.0f, so a plain
// comparison would fail the first and miss a lost sign in the second.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// A store on a file in a folder of its own; `restart()` drops the store unflushed and opens a
// new one on the same file, as the next run of the game would.
class StoreFile : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    engine::Log log;
    fs::path file = dir.path() / "settings.db";
    // Declared last because its initializer uses the log and the file path above it; being
    // destroyed first, it also closes before the log and the folder go.
    std::unique_ptr<Store> store = opened();

    std::unique_ptr<Store> opened() {
        auto s = std::make_unique<Store>(&log);
        EXPECT_TRUE(s->open(file));
        return s;
    }
    void restart() {
        // Closes the old store before the new one opens. The assignment alone would build the new
        // store while the old one was still on the file.
        store.reset();
        store = opened();
    }
    std::vector<fs::path> kept_aside() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().starts_with("settings.db.corrupt-")) found.push_back(e.path());
        // Directory iteration has no fixed order, so sorting gives the callers a stable one.
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(StoreFile, ValuesSurviveARestartExactly) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"minus", -1}, {"lowest", std::numeric_limits<int>::min()}, {"highest", std::numeric_limits<int>::max()}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},
        {"minus zero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"largest", FLT_MAX},
        {"below", -std::numeric_limits<float>::infinity()},
        {"nan with payload", std::bit_cast<float>(std::uint32_t{0x7fc12345})}};
    // The explicit length of 3 keeps the text past its zero byte. The last pair carries SQL in
    // both key and value and must come back as plain text.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"nul inside", std::string("a\0b", 3)},
        {"utf-8", "L\xc3\xa4ufer \xe2\x9c\x93"},
        {"it's ?1; DROP TABLE kv", "' OR 1=1 --"}};
    for (const auto& [k, v] : ints) store->set_int(k, v);
    for (const auto& [k, v] : floats) store->set_float(k, v);
    for (const auto& [k, v] : texts) store->set_string(k, v);
    ASSERT_TRUE(store->flush());
    EXPECT_FALSE(store->dirty());

    restart();
    // 4 ints, 6 floats and 4 texts make 14 keys, so none was dropped or merged with another.
    EXPECT_EQ(store->size(), ints.size() + floats.size() + texts.size());
    EXPECT_FALSE(store->dirty());
    // The defaults asked for here differ from every stored value, so a key lost on the way shows
    // up as a mismatch.
    for (const auto& [k, v] : ints) EXPECT_EQ(store->get_int(k, 7), v) << k;
    for (const auto& [k, v] : floats) EXPECT_EQ(bits(store->get_float(k, 7.0f)), bits(v)) << k;
    for (const auto& [k, v] : texts) EXPECT_EQ(store->get_string(k, "default"), v) << k;
    EXPECT_FALSE(log.contains(LogLevel::Warning, "")) << "clean file, no warnings";
}

TEST_F(StoreFile, UnflushedChangesAreNotOnDisk) {
    store->set_int("coins", 1);
    store->set_string("name", "runner");
    ASSERT_TRUE(store->flush());

    // One change of each sort, an overwrite, a delete and a new key; the restart has to undo all
    // three.
    store->set_int("coins", 2);
    store->delete_key("name");
    store->set_float("volume", 0.5f);
    EXPECT_TRUE(store->dirty());
    restart();

    EXPECT_EQ(store->get_int("coins"), 1);
    EXPECT_EQ(store->get_string("name"), "runner");
    EXPECT_FALSE(store->has_key("volume"));
}

TEST_F(StoreFile, FlushWritesOnlyWhatChanged) {
    store->set_int("kept", 1);
    store->set_int("changed", 1);
    store->set_int("deleted", 1);
    ASSERT_TRUE(store->flush());
    // Another writer touches a key this store leaves alone: the next flush must not undo it.
    Sql(file).run("UPDATE kv SET ival = 99 WHERE key = 'kept'");

    store->set_int("kept", 1);  // the same value again is no change
    EXPECT_FALSE(store->dirty());
    store->set_string("changed", "now a text");
    store->delete_key("deleted");
    store->delete_key("never there");
    ASSERT_TRUE(store->flush());
    restart();

    // The 99 written by the other connection survives because this key was not pending; a flush
    // that rewrote the whole table would have put 1 back.
    EXPECT_EQ(store->get_int("kept"), 99);
    EXPECT_EQ(store->get_string("changed"), "now a text");
    EXPECT_FALSE(store->has_key("deleted"));
    EXPECT_EQ(store->size(), 2u);
}

TEST(Store, TypeMismatchAndMissingKeysReadTheDefault) {
    Store s;
    s.set_int("i", 5);
    s.set_float("f", 2.5f);
    s.set_string("s", "text");
    struct Case {
        const char* key;
        bool int_reads, float_reads, string_reads;
    };
    for (const Case& c : {Case{"i", true, false, false}, Case{"f", false, true, false}, Case{"s", false, false, true},
                          Case{"missing", false, false, false}}) {
        // The default doubles as the sign of a miss, since no stored value equals it: key "i" read
        // as an int gives 5, which is not -3, while read as a float it gives -3.0f.
        EXPECT_EQ(s.get_int(c.key, -3) != -3, c.int_reads) << c.key;
        EXPECT_EQ(s.get_float(c.key, -3.0f) != -3.0f, c.float_reads) << c.key;
        EXPECT_EQ(s.get_string(c.key, "def") != "def", c.string_reads) << c.key;
        // Asks whether the key exists whatever its type, which is true exactly when one of the
        // three getters could read it.
        EXPECT_EQ(s.has_key(c.key), c.int_reads || c.float_reads || c.string_reads) << c.key;
    }
    // A set of another type replaces the value and its type.
    s.set_string("i", "was an int");
    EXPECT_EQ(s.get_int("i", -3), -3);
    EXPECT_EQ(s.get_string("i"), "was an int");
    EXPECT_EQ(s.size(), 3u);
}

TEST_F(StoreFile, DeleteAllEmptiesTheFileAtFlush) {
    for (int i = 0; i < 50; ++i) store->set_int("key " + std::to_string(i), i);
    ASSERT_TRUE(store->flush());

    store->delete_all();
    EXPECT_EQ(store->size(), 0u);
    EXPECT_TRUE(store->dirty());
    // Dropping the store here throws the pending clearing away, so all 50 keys come back from the
    // file.
    restart();
    EXPECT_EQ(store->size(), 50u) << "delete_all is not on disk before a flush";

    store->delete_all();
    ASSERT_TRUE(store->flush());
    restart();
    EXPECT_EQ(store->size(), 0u);

    store->set_int("key 1", 1);
    ASSERT_TRUE(store->flush());
    // Clearing and a later set go out in one flush and must be applied in that order: "key 1"
    // goes, "after" stays.
    store->delete_all();
    store->set_int("after", 2);
    ASSERT_TRUE(store->flush());
    restart();
    EXPECT_EQ(store->size(), 1u);
    EXPECT_EQ(store->get_int("after"), 2);
}

TEST_F(StoreFile, CorruptFilesAreKeptAsideAndTheStoreStartsAfresh) {
    struct Case {
        const char* what;
        // Builds the bad file at the given path; the loop has removed the previous one, so each
        // case starts from nothing.
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"garbage bytes",
         [](const fs::path& f) { write_bytes(f, std::string(4096, '\x5a') + "not settings at all"); },
         "not a database"},
        {"a database of other tables",
         [](const fs::path& f) { Sql(f).run("CREATE TABLE scores(name TEXT, time REAL)"); },
         "no kv table (it holds: scores)"},
        {"a kv table of another shape",
         [](const fs::path& f) { Sql(f).run("CREATE TABLE kv(key TEXT, value TEXT)"); },
         "other columns"},
    };
    // Eight digits, six digits and an optional trailing number after the fixed prefix.
    const std::regex aside_name(R"(settings\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's store must let go of the file before it is deleted. Files set aside by the
        // previous case go too, or the count of one below would not hold, and the log is cleared
        // so that old errors cannot satisfy the checks.
        store.reset();
        fs::remove(file);
        for (const auto& p : kept_aside()) fs::remove(p);
        log.clear();
        c.make(file);
        // Taken before the open, to prove afterwards that the file was moved aside byte for byte.
        const std::string bytes = read_bytes(file);

        Store s(&log);
        EXPECT_FALSE(s.open(file));
        EXPECT_TRUE(log.contains(LogLevel::Error, file.string())) << "the error names the file";
        EXPECT_TRUE(log.contains(LogLevel::Error, c.reason));
        const auto aside = kept_aside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(std::regex_match(aside[0].filename().string(), aside_name)) << aside[0];
        EXPECT_EQ(read_bytes(aside[0]), bytes);
        EXPECT_TRUE(log.contains(LogLevel::Error, aside[0].string())) << "the error says where it went";

        // A false result from open does not mean memory only here: the path is still set, and the
        // store writes to a new file in the old place.
        EXPECT_EQ(s.path(), file);
        EXPECT_EQ(s.size(), 0u);
        s.set_int("after", 3);
        EXPECT_TRUE(s.flush());
        // Opens beside the first store, which is still alive, so the value must already be in the
        // file and not just in that store's memory.
        Store again(&log);
        EXPECT_TRUE(again.open(file));
        EXPECT_EQ(again.get_int("after"), 3);
    }
}

TEST_F(StoreFile, EachCorruptFileGetsANameOfItsOwn) {
    store.reset();
    // Two bad files follow each other at once under the same path; the second must not overwrite
    // the first one's copy.
    for (const char* bytes : {"first broken file, long enough to be a page....", "second broken file..........."}) {
        write_bytes(file, std::string(bytes) + std::string(1000, '!'));
        Store s(&log);
        EXPECT_FALSE(s.open(file));
    }
    const auto aside = kept_aside();
    ASSERT_EQ(aside.size(), 2u);
    // Five letters are enough to tell the two apart. They are sorted because the names need not
    // follow the order in which the files were set aside.
    std::vector<std::string> contents = {read_bytes(aside[0]).substr(0, 5), read_bytes(aside[1]).substr(0, 5)};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "secon"}));
}

TEST_F(StoreFile, UnreadableRowsAreSkippedAndTheRestLoads) {
    store->set_int("good int", 4);
    store->set_string("good text", "ok");
    ASSERT_TRUE(store->flush());
    store.reset();
    // Each row breaks one rule. Kinds 0, 1 and 2 take their value from ival, fval and sval, so 7
    // is unknown and a NULL in the matching column is no value. 1099511627776 is 2 to the 40th,
    // too large for a 32-bit int, and 1e300 is beyond the largest float.
    Sql(file).run(
        "INSERT INTO kv(key, kind, ival, fval, sval) VALUES"
        "('unknown kind', 7, 1, NULL, NULL),"
        "('int without value', 0, NULL, NULL, NULL),"
        "('int as text', 0, 'twelve', NULL, NULL),"
        "('int too large', 0, 1099511627776, NULL, NULL),"
        "('float without value', 1, NULL, NULL, NULL),"
        "('float too large', 1, NULL, 1e300, NULL),"
        "('text without value', 2, NULL, NULL, NULL)");

    store = opened();
    EXPECT_EQ(store->size(), 2u);
    EXPECT_EQ(store->get_int("good int"), 4);
    EXPECT_EQ(store->get_string("good text"), "ok");
    for (const char* bad : {"unknown kind", "int without value", "int as text", "int too large", "float without value",
                            "float too large", "text without value"}) {
        EXPECT_FALSE(store->has_key(bad)) << bad;
        // The warning quotes the key, so each skipped row can be found by name.
        EXPECT_TRUE(log.contains(LogLevel::Warning, "'" + std::string(bad) + "'")) << bad;
    }
    EXPECT_FALSE(log.contains(LogLevel::Error, ""));
    // Bad rows alone do not make a file corrupt: it stays in use, with no copy set aside.
    EXPECT_TRUE(kept_aside().empty());
}

TEST(StoreLocation, AnUnusablePlaceIsReportedAndTheStoreWorksInMemory) {
    testsupport::TempDir dir;
    engine::Log log;
    write_bytes(dir.path() / "plain", "a file, not a folder");
    const fs::path file = dir.path() / "plain" / "settings.db";

    Store s(&log);
    EXPECT_FALSE(s.open(file));
    EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));
    EXPECT_TRUE(log.contains(LogLevel::Error, "memory"));
    // An empty path is how the store shows that it has no file and works in memory.
    EXPECT_TRUE(s.path().empty());

    s.set_int("coins", 8);
    EXPECT_EQ(s.get_int("coins"), 8);
    // Flush returns true here although nothing reached a disk, so its result alone does not prove
    // a save; dirty still tells.
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(s.dirty()) << "nothing was written, the change is still pending";
    EXPECT_EQ(read_bytes(dir.path() / "plain"), "a file, not a folder");
}

// Only a file that opens and fails SQLite's own checks is corrupt: one the game may not open is
// the player's progress all the same, so it stays where it is, as it is, and the game plays on in
// memory, saying so.
TEST(StorePermission, AStoreThatMayNotBeOpenedIsLeftInPlaceAndUntouched) {
    testsupport::TempDir dir;
    // The folder is open to all: moving the file aside would work, and must not happen.
    fs::permissions(dir.path(), fs::perms::all);
    const fs::path file = dir.path() / "settings.db";
    {
        // Closed before the bytes are read: the last SQLite connection to close folds the
        // write-ahead log into the file and removes it, so the file is complete and stands alone
        // in the folder.
        Store s;
        ASSERT_TRUE(s.open(file));
        s.set_int("coins", 42);
        ASSERT_TRUE(s.flush());
    }
    const std::string bytes = read_bytes(file);
    fs::permissions(file, fs::perms::none);

    // The function packs what it saw into one text, a first line with the three states and then
    // the error lines, and the checks run on that text afterwards.
    const auto said = testsupport::as_other_user([&] {
        engine::Log log;
        Store s(&log);
        const bool opened = s.open(file);
        s.set_int("coins", 1);
        const bool flushed = s.flush();
        std::string errors;
        for (const auto& line : log.lines())
            if (line.level == LogLevel::Error) errors += line.text + "\n";
        // "unsaved" needs both a flush that returned true and a store that says it is not saved,
        // as with any store in memory.
        return std::string(opened ? "opened" : "refused") + (s.path().empty() ? " in memory" : " on a file") +
               (flushed && !s.saved() ? " unsaved" : " saved") + "\n" + errors;
    });
    // An empty result means the other user was not available, so there is nothing to judge.
    if (!said) GTEST_SKIP() << "no user without rights to the test's files";
    EXPECT_EQ(said->substr(0, said->find('\n')), "refused in memory unsaved");
    EXPECT_NE(said->find("cannot open '" + file.string() + "'"), std::string::npos) << *said;
    EXPECT_NE(said->find("Permission denied"), std::string::npos) << *said;
    EXPECT_NE(said->find("left it where it is"), std::string::npos) << *said;
    EXPECT_NE(said->find("in memory"), std::string::npos) << *said;

    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::none);
    EXPECT_EQ(read_bytes(file), bytes);
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path(), file) << "nothing was made or moved beside it";
}

TEST_F(StoreFile, ParentFoldersAreMade) {
    // Neither "a" nor "b" exists yet, so open has to make more than one level.
    const fs::path deep = dir.path() / "a" / "b" / "settings.db";
    Store s(&log);
    EXPECT_TRUE(s.open(deep));
    s.set_int("x", 1);
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(fs::is_regular_file(deep));
}

TEST_F(StoreFile, ChangesMadeBeforeOpenStayOnTopOfTheFile) {
    store->set_int("from file", 1);
    store->set_int("overridden", 1);
    ASSERT_TRUE(store->flush());
    store.reset();

    Store s(&log);
    s.set_int("overridden", 2);
    s.set_int("new", 3);
    // Loading fills in only the keys not already changed: "from file" reads 1, while "overridden"
    // keeps its 2. The store is dirty afterwards because the two earlier sets are not on disk yet.
    EXPECT_TRUE(s.open(file));
    EXPECT_EQ(s.get_int("from file"), 1);
    EXPECT_EQ(s.get_int("overridden"), 2);
    EXPECT_EQ(s.get_int("new"), 3);
    EXPECT_TRUE(s.dirty());
}

TEST_F(StoreFile, LeaderboardSizedTextRoundTrips) {
    std::string board;
    for (int i = 0; i < 10000; ++i)
        board += "runner-" + std::to_string(i) + ";" + std::to_string(100000 + i * 7) + ";" +
                 std::to_string(i % 10) + ";2024-05-01|";
    // Guards the test itself against a shrunken text. The records run from 29 to 32 bytes, 318890
    // in all.
    ASSERT_GT(board.size(), 300000u);
    store->set_string("leaderboard", board);
    ASSERT_TRUE(store->flush());
    restart();
    EXPECT_EQ(store->get_string("leaderboard"), board);
}

TEST_F(StoreFile, AFailedFlushKeepsTheChangesPending) {
    store->set_int("coins", 1);
    ASSERT_TRUE(store->flush());
    {
        Sql other(file);
        // Holds SQLite's write lock, so the flush cannot start its own write until the rollback.
        other.run("BEGIN EXCLUSIVE");
        store->set_int("coins", 2);
        EXPECT_FALSE(store->flush());
        EXPECT_TRUE(log.contains(LogLevel::Error, "could not save to '" + file.string() + "'"));
        EXPECT_TRUE(store->dirty());
        EXPECT_TRUE(store->save_failed());
        EXPECT_FALSE(store->saved());
        // Memory keeps the newer value; the failure only means that the file is behind.
        EXPECT_EQ(store->get_int("coins"), 2);
        other.run("ROLLBACK");
    }
    // No new set is needed: the change that failed before is still pending and goes out now.
    EXPECT_TRUE(store->flush());
    EXPECT_FALSE(store->dirty());
    EXPECT_FALSE(store->save_failed());
    EXPECT_TRUE(store->saved());
    restart();
    EXPECT_EQ(store->get_int("coins"), 2);
}

// Saves handed to the saving thread one after another reach the file in the order given, deletes
// and a clearing of every key among them; a store closed while they are still being written waits
// for them.
TEST_F(StoreFile, SavesHandedOverReachTheFileInOrder) {
    store->set_int("coins", 1);
    store->set_int("old", 7);
    ASSERT_TRUE(store->save());
    store->set_int("coins", 2);
    store->delete_key("old");
    ASSERT_TRUE(store->save());
    // The order shows here: this clearing must remove the coins written by the two saves before
    // it, but not the name set after it or the coins set to 3 in the next save.
    store->delete_all();
    store->set_string("name", "Runner");
    ASSERT_TRUE(store->save());
    store->set_int("coins", 3);
    ASSERT_TRUE(store->save());
    // Waits for the saves handed over so far and returns whether they were written.
    EXPECT_TRUE(store->settle());
    EXPECT_TRUE(store->saved());
    EXPECT_FALSE(store->dirty());

    store->set_int("laps", 4);
    ASSERT_TRUE(store->save());
    // No settle before this restart, so "laps" reaches the file only if closing the store waits
    // for the thread.
    restart();
    EXPECT_EQ(store->get_int("coins"), 3);
    EXPECT_EQ(store->get_string("name"), "Runner");
    EXPECT_EQ(store->get_int("laps"), 4);
    EXPECT_FALSE(store->has_key("old"));
    // The name, coins and laps remain; "old" was deleted and then cleared.
    EXPECT_EQ(store->size(), 3u);
}

// The file keeps a write-ahead journal, so that a save appends and a game killed at any moment
// leaves either the old or the new settings.
TEST_F(StoreFile, TheFileKeepsAWriteAheadJournal) {
    store->set_int("coins", 1);
    ASSERT_TRUE(store->flush());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    // The text compared above belongs to the statement, so this comes after the check, and before
    // the close, which SQLite refuses while a statement is open.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// A save the saving thread could not write is reported when the store settles, its changes are
// pending again, and the next save writes them; a failed clearing of every key writes the file
// whole again, so that a key deleted by it does not come back.
TEST_F(StoreFile, AFailedSaveIsHandedOverAgain) {
    for (const bool clearing : {false, true}) {
        SCOPED_TRACE(clearing ? "clearing every key" : "changing a key");
        // Starts each round from the same two keys, whatever the round before left in the file.
        store->delete_all();
        store->set_int("coins", 1);
        store->set_int("gone", 1);
        ASSERT_TRUE(store->flush());
        log.clear();
        {
            Sql other(file);
            other.run("BEGIN EXCLUSIVE");
            if (clearing) store->delete_all();
            store->set_int("coins", 2);
            // The result is not checked here, as the write happens on the thread; settle below
            // gives the outcome.
            store->save();
            EXPECT_FALSE(store->settle());
            EXPECT_TRUE(log.contains(LogLevel::Error, "could not save to '" + file.string() + "'"));
            EXPECT_TRUE(store->dirty());
            EXPECT_TRUE(store->save_failed());
            EXPECT_FALSE(store->saved());
            other.run("ROLLBACK");
        }
        // The first save after the failure returns false even though its own write succeeds, as
        // settle shows next.
        EXPECT_FALSE(store->save());
        EXPECT_TRUE(store->settle());
        EXPECT_TRUE(store->saved());
        EXPECT_FALSE(store->save_failed());
        restart();
        EXPECT_EQ(store->get_int("coins"), 2);
        // Without clearing, "gone" was never touched and stays. With clearing, it must be absent
        // although the clearing itself failed the first time.
        EXPECT_EQ(store->has_key("gone"), !clearing);
    }
}

// Sets or clears environment variables for one test and puts them back afterwards.
class EnvGuard {
public:
    void set(const char* name, const char* value) {
        // Only the first call for a name records the old value, so setting it twice still restores
        // what was there before the guard. No value recorded means the variable was unset.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard() {
        // Every name is already in the map, so set adds nothing to it while this loop walks it. A
        // null value unsets the variable again.
        for (const auto& [name, value] : saved_) set(name.c_str(), value ? value->c_str() : nullptr);
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(StoreDefaultFile, OverrideThenEnvironmentThenUserDataFolder) {
    struct Case {
        const char* override_dir;
        const char* data_dir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The first usable entry wins from left to right, and an empty one counts as not given. In the
    // fourth row both folders are empty and the third entry is relative, so it is passed over and
    // the path is built from the home folder. With nothing set, the bare file name is left.
    const Case cases[] = {
        {"/opt/override", "/env/data", "/xdg", "/users/runner", "/opt/override/settings.db"},
        {"", "/env/data", "/xdg", "/users/runner", "/env/data/settings.db"},
        {"", nullptr, "/xdg", "/users/runner", "/xdg/jogtrail/settings.db"},
        {"", "", "relative/xdg", "/users/runner", "/users/runner/.local/share/jogtrail/settings.db"},
        {"", nullptr, nullptr, "/users/runner", "/users/runner/.local/share/jogtrail/settings.db"},
        {"", nullptr, nullptr, nullptr, "settings.db"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so the environment is put back before the next one sets its
        // own.
        EnvGuard env;
        env.set("JOGTRAIL_DATA_DIR", c.data_dir);
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        EXPECT_EQ(Store::default_file(c.override_dir), fs::path(c.expected)) << c.expected;
    }
}

}  // namespace
