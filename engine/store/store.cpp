/*
 * Holds typed settings in memory and keeps them in an SQLite file that a background thread writes.
 * Getters and setters work on values_ alone, while changed_ and cleared_ record what the file does
 * not have yet. save() copies those changes into a Batch for the Saver thread, and collect()
 * brings the keys of failed batches back, so that a later save writes them again. Opening a file
 * checks it, loads its rows and lays unsaved changes over them; a corrupt file is renamed and a
 * new one started. The database handle is shared with the thread, so close_file() waits for the
 * thread and ends it before closing.
 */
#include "engine/store/store.h"

#include "engine/core/log.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <bit>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

// Where the file lives.
constexpr std::string_view file_name = "settings.db";
constexpr std::string_view app_folder = "jogtrail";
constexpr std::string_view home_data_folder = ".local/share";
constexpr const char* data_dir_env = "JOGTRAIL_DATA_DIR";
constexpr const char* xdg_data_env = "XDG_DATA_HOME";
constexpr const char* home_env = "HOME";

// Keeping an unusable file aside: "<name>.corrupt-<stamp>[-N]", with SQLite's side files.
constexpr std::string_view aside_tag = ".corrupt-";
constexpr const char* aside_stamp = "%Y%m%d-%H%M%S";
constexpr int aside_tries = 1000;
// SQLite finds these files by the database's name plus the suffix, so they have to move together
// with it.
constexpr std::string_view side_files[] = {"-journal", "-wal", "-shm"};

// How long a flush or an open waits for another process holding the file.
constexpr int busy_wait_ms = 500;
// Skipped rows are named one by one up to this many, then only counted.
constexpr int named_skips = 10;

// The kind column says which value column holds a row's value. A float lives in fval (a double
// holds every float exactly), except those SQLite's REAL would change (a NaN becomes NULL, minus
// zero is kept as the integer 0): they live in ival as their bits.
constexpr int kind_int = 0;
// The kind numbers are stored in the rows: giving one a new meaning would make existing files read
// wrongly.
constexpr int kind_float = 1;
constexpr int kind_text = 2;

constexpr const char* table_name = "kv";
struct Column {
    std::string_view name;
    std::string_view type;
    bool key;
};
// check_shape() compares an existing table with this list, so it has to agree with sql_create. If
// the two differed, a file made in one run would be judged corrupt and moved aside in the next.
constexpr Column kv_columns[] = {{"key", "TEXT", true},
                                 {"kind", "INTEGER", false},
                                 {"ival", "INTEGER", false},
                                 {"fval", "REAL", false},
                                 {"sval", "TEXT", false}};

constexpr const char* sql_create =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT)";
// An underscore in LIKE matches any character, so it is escaped to match only itself. SQLite's own
// tables, such as sqlite_stat1, are left out and do not make an otherwise empty file look like a
// foreign one.
constexpr const char* sql_tables =
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
constexpr const char* sql_columns = "PRAGMA table_info(kv)";
constexpr const char* sql_integrity = "PRAGMA integrity_check";
// A write-ahead journal: a save appends to it and a crash of the game loses nothing committed.
constexpr const char* sql_journal = "PRAGMA journal_mode = WAL";
constexpr const char* sql_synchronous = "PRAGMA synchronous = NORMAL";
constexpr const char* sql_select = "SELECT key, kind, ival, fval, sval FROM kv";
// The parameter numbers are the ones bind_value() uses. An update sets all the value columns, so a
// key that turns from text to integer gets NULL in sval and keeps no trace of the old text.
constexpr const char* sql_upsert =
    "INSERT INTO kv(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, "
    "fval = excluded.fval, sval = excluded.sval";
constexpr const char* sql_erase = "DELETE FROM kv WHERE key = ?1";
constexpr const char* sql_erase_all = "DELETE FROM kv";
// Takes the write lock at the start, so a file held by another writer shows up here and not
// halfway through the rows.
constexpr const char* sql_begin = "BEGIN IMMEDIATE";
constexpr const char* sql_commit = "COMMIT";
constexpr const char* sql_rollback = "ROLLBACK";

constexpr std::string_view in_memory_only = "keeping settings in memory only";

// A statement used once, finalized on every way out.
class Query {
public:
    // Finalizing a null statement does nothing, so this also holds when prepare() failed or was
    // not called.
    ~Query() { sqlite3_finalize(stmt_); }
    int prepare(sqlite3* db, const char* sql) { return sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    int step() { return sqlite3_step(stmt_); }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// The length comes from SQLite and not from a terminating zero, so a text with zero bytes inside
// is read whole. The byte count is asked after the text because fetching the text may convert the
// value. A NULL column gives an empty string.
std::string column_string(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
}

// Compares without regard to letter case, as SQLite does for table and column names: "KV" and "kv"
// are the same table.
bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Decides whether a set is a change. The type counts, so integer 1 and float 1.0 differ. Floats
// are compared by their bits: setting the same NaN again is no change, although NaN == NaN is
// false, and going from 0.0 to minus zero is one, although the two compare equal.
bool same_value(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// One row of the table as a value, or the reason it cannot be used.
bool read_row(sqlite3_stmt* st, std::string& key, Value& value, std::string& problem) {
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT) {
        problem = "the key is not a text";
        return false;
    }
    key = column_string(st, 0);
    if (sqlite3_column_type(st, 1) != SQLITE_INTEGER) {
        problem = "its kind is missing";
        return false;
    }
    const auto kind = sqlite3_column_int64(st, 1);
    const int ival_type = sqlite3_column_type(st, 2);
    const int fval_type = sqlite3_column_type(st, 3);
    switch (kind) {
        case kind_int: {
            if (ival_type != SQLITE_INTEGER) {
                problem = "its integer value is missing";
                return false;
            }
            const auto v = sqlite3_column_int64(st, 2);
            // SQLite integers have 64 bits. With a 32-bit int, 2147483648 is refused here instead
            // of being cut down to another number.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                problem = "its integer value is out of range";
                return false;
            }
            value = static_cast<int>(v);
            return true;
        }
        case kind_float: {
            if (fval_type == SQLITE_FLOAT || fval_type == SQLITE_INTEGER) {
                const double d = sqlite3_column_double(st, 3);
                // A finite double beyond the float range, such as 1e39, has no float to become and
                // is refused. Infinity is a valid float and passes.
                if (std::isfinite(d) && std::fabs(d) > static_cast<double>(FLT_MAX)) {
                    problem = "its float value is out of range";
                    return false;
                }
                value = static_cast<float>(d);
                return true;
            }
            // No number in fval means that the float was stored as bits. Minus zero, for example,
            // has the bits 0x80000000 and is written to ival as 2147483648. That is more than a
            // signed 32-bit integer holds, hence the 64-bit read and the check against the
            // unsigned range.
            if (ival_type == SQLITE_INTEGER) {
                const auto bits = sqlite3_column_int64(st, 2);
                if (bits >= 0 && bits <= std::numeric_limits<std::uint32_t>::max()) {
                    value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
                    return true;
                }
            }
            problem = "its float value is missing";
            return false;
        }
        case kind_text:
            if (sqlite3_column_type(st, 4) != SQLITE_TEXT) {
                problem = "its text value is missing";
                return false;
            }
            value = column_string(st, 4);
            return true;
        default: problem = fmt::format("its kind {} is unknown", kind); return false;
    }
}

// Tells which floats can go into the REAL column unchanged; bind_value() sends the others to ival
// as bits.
bool real_keeps(float f) { return !std::isnan(f) && !(f == 0.0f && std::signbit(f)); }

// SQLITE_STATIC means that SQLite keeps the pointer and makes no copy. The text has to stay alive
// and unchanged until the statement has run and its bindings are cleared; in Saver::write() the
// batch keeps it alive that long.
int bind_text(sqlite3_stmt* st, int col, const std::string& text) {
    return sqlite3_bind_text64(st, col, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Fills the parameters of sql_upsert and returns the first error code, after which nothing more is
// bound. Value columns that do not belong to the type are left unbound and so become NULL; this
// relies on the bindings of the row before having been cleared.
int bind_value(sqlite3_stmt* st, const std::string& key, const Value& value) {
    int rc = bind_text(st, 1, key);
    if (const int* i = std::get_if<int>(&value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(st, 2, kind_int);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(st, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(st, 2, kind_float);
        if (rc == SQLITE_OK)
            rc = real_keeps(*f) ? sqlite3_bind_double(st, 4, static_cast<double>(*f))
                                : sqlite3_bind_int64(st, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(st, 2, kind_text);
        if (rc == SQLITE_OK) rc = bind_text(st, 5, std::get<std::string>(value));
    }
    return rc;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::string now_stamp() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32] = {};
    std::strftime(buf, sizeof buf, aside_stamp, &tm);
    return buf;
}

// Looks at the name itself without following a symbolic link, so a link whose target is gone still
// counts as present and its name is not taken as free.
bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path with_suffix(fs::path p, std::string_view suffix) {
    p += suffix;
    return p;
}

// Renames `file` (and its side files) to a free "<name>.corrupt-<stamp>[-N]"; the error, if any.
std::string keep_aside(const fs::path& file, fs::path& aside) {
    const fs::path base = with_suffix(file, std::string(aside_tag) + now_stamp());
    aside = base;
    // Tries the plain stamped name first, then "-1" up to "-999", which makes 1000 names, and
    // gives up when n reaches aside_tries. The number is needed when files are put aside within
    // the same second.
    for (int n = 1; present(aside); ++n) {
        if (n >= aside_tries) return "no free name to move it to";
        aside = with_suffix(base, "-" + std::to_string(n));
    }
    std::error_code ec;
    // The main file goes first: when this rename fails, nothing has been moved and the caller can
    // leave all as it was.
    fs::rename(file, aside, ec);
    if (ec) return ec.message();
    // A journal left beside the old file must not be played into the new one.
    for (auto suffix : side_files) {
        const fs::path side = with_suffix(file, suffix);
        if (!present(side)) continue;
        // The side file gets the new name plus its own suffix, so SQLite still finds it next to
        // the file kept aside. Only when the rename fails is it removed.
        fs::rename(side, with_suffix(aside, suffix), ec);
        if (ec) fs::remove(side, ec);
    }
    return {};
}

// Formatting or logging may throw too. The exception is swallowed here because the function is
// noexcept and called from noexcept ones, where letting it out would end the program.
void note_failure(Log* log, std::string_view where, const char* what) noexcept {
    try {
        if (log) log->error(fmt::format("settings store: {} failed: {}", where, what));
    } catch (...) {
    }
}

// Runs `body`, turning any exception into an error line and `fallback`.
template <class R, class F>
R shielded(Log* log, std::string_view where, R fallback, F&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& e) {
        note_failure(log, where, e.what());
    } catch (...) {
        note_failure(log, where, "unknown failure");
    }
    return fallback;
}

// The same guard for a body with no result. What the body changed before it threw is not undone,
// so bodies have to order their steps with that in mind.
template <class F>
void shielded(Log* log, std::string_view where, F&& body) noexcept {
    try {
        body();
    } catch (const std::exception& e) {
        note_failure(log, where, e.what());
    } catch (...) {
        note_failure(log, where, "unknown failure");
    }
}

}  // namespace

// The changes of one save, copied out of the values as they were when it was handed over.
struct Batch {
    // When set, the whole table is erased before the rows are written.
    bool cleared = false;
    std::vector<std::pair<std::string, std::optional<Value>>> rows;  // no value: the key was deleted
};

// The saving thread: writes the handed-over batches in order, each in one transaction, and keeps
// what failed for the calling thread to hand over again and report.
struct Store::Saver {
    // The handle and the statements belong to the Store, which has to destroy this object before
    // it finalizes or closes them.
    sqlite3* db;
    sqlite3_stmt* upsert;
    sqlite3_stmt* erase;
    sqlite3_stmt* erase_all;
    std::filesystem::path path;

    // Guards the queue, the flags and the failure records below. The database is used outside it,
    // by the saving thread alone while that thread exists.
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Batch> queue;
    // True while a batch is off the queue but still being written; an empty queue alone does not
    // mean that the work is done.
    bool busy = false;
    bool stop = false;
    // What the failed batches held, until the calling thread takes it back.
    std::set<std::string, std::less<>> failed_keys;
    bool failed_clear = false;
    std::vector<std::string> errors;
    // The outcome of the latest batch only: a success after a failure sets it back to false, while
    // failed_keys keeps what the earlier batch held.
    bool last_failed = false;
    // Declared last because members are constructed in this order and the thread starts running at
    // once: the mutex, the queue and the flags have to exist by then.
    std::thread thread;

    Saver(sqlite3* d, sqlite3_stmt* u, sqlite3_stmt* e, sqlite3_stmt* ea, std::filesystem::path p)
        : db(d), upsert(u), erase(e), erase_all(ea), path(std::move(p)), thread([this] { run(); }) {}

    // Stopping does not drop work: run() leaves its loop only when the queue is empty, so join()
    // waits until the batches already handed over have been tried.
    ~Saver() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        thread.join();
    }

    void hand_over(Batch batch) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(batch));
        }
        wake.notify_one();
    }

    void wait_idle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [&] { return queue.empty() && !busy; });
    }

    // Failed keys count until collect() has taken them, so a failure stays visible even when the
    // thread has nothing left to do.
    bool in_flight_or_failed() {
        std::lock_guard lock(mutex);
        return !queue.empty() || busy || !failed_keys.empty() || failed_clear;
    }

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stop || !queue.empty(); });
            // An empty queue after the wait can only mean stop. With batches still queued the loop
            // goes on writing, even after stop was set.
            if (queue.empty()) return;
            Batch batch = std::move(queue.front());
            queue.pop_front();
            busy = true;
            // The lock is let go during the write, so the calling thread can hand over more
            // changes without waiting for the disk or for another process.
            lock.unlock();
            std::string reason;
            bool ok = false;
            // An exception that left the thread's function would end the program, so it is turned
            // into a failed batch with a reason.
            try {
                ok = write(batch, reason);
            } catch (const std::exception& e) {
                reason = e.what();
            } catch (...) {
                reason = "unknown failure";
            }
            lock.lock();
            busy = false;
            last_failed = !ok;
            if (!ok) {
                failed_clear = failed_clear || batch.cleared;
                // Only the keys are kept, not the values. The next save reads the current values,
                // so an old value from this batch cannot overwrite a newer one.
                for (auto& row : batch.rows) failed_keys.insert(std::move(row.first));
                errors.push_back(fmt::format("settings store: could not save to {}: {}; {} changes stay in memory",
                                             quoted(path), reason, batch.rows.size() + (batch.cleared ? 1 : 0)));
            }
            if (queue.empty()) idle.notify_all();
        }
    }

    // Writes one batch as a single transaction, so the file gets either all of its changes or
    // none. Each step runs only when the ones before it succeeded, and reason keeps the message of
    // the step that failed.
    bool write(const Batch& batch, std::string& reason) {
        auto step = [&](sqlite3_stmt* st, int bound) {
            bool ok = bound == SQLITE_OK;
            if (!ok) reason = sqlite3_errstr(bound);
            if (ok && sqlite3_step(st) != SQLITE_DONE) {
                ok = false;
                reason = sqlite3_errmsg(db);
            }
            // Done after success and failure alike: the statement has to be reset before its next
            // use, and clearing the bindings removes pointers into the batch and values the next
            // row must not inherit. The error message is copied first, because later calls may
            // replace it.
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            return ok;
        };
        auto exec = [&](const char* sql) {
            if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
            reason = sqlite3_errmsg(db);
            return false;
        };
        bool ok = exec(sql_begin);
        if (ok && batch.cleared) ok = step(erase_all, SQLITE_OK);
        for (auto row = batch.rows.begin(); ok && row != batch.rows.end(); ++row) {
            // A row with a value is written, one without is deleted. After a full erase the delete
            // is left out, since the key is already gone.
            if (row->second)
                ok = step(upsert, bind_value(upsert, row->first, *row->second));
            else if (!batch.cleared)
                ok = step(erase, bind_text(erase, 1, row->first));
        }
        if (ok) ok = exec(sql_commit);
        // A failed BEGIN leaves no transaction open, and SQLite ends one by itself on some errors;
        // autocommit is on in both cases and there is nothing to roll back. A COMMIT that fails
        // because the file is busy leaves it open, and the next batch could not begin without
        // this.
        if (!ok && !sqlite3_get_autocommit(db)) sqlite3_exec(db, sql_rollback, nullptr, nullptr, nullptr);
        return ok;
    }
};

Store::Store() = default;

Store::Store(Log* log) : log_(log) {}

// Batches already handed over are finished first, but changes made since the last save() are not
// written. A caller that wants them in the file calls save() or flush() before.
Store::~Store() { close_file(); }

void Store::set_log(Log* log) { log_ = log; }

const std::filesystem::path& Store::path() const { return path_; }

// Types are not converted: a key set with set_int() and read with get_float() gives the default,
// just as a missing key does.
template <class T>
T Store::get(std::string_view key, T def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

int Store::get_int(std::string_view key, int def) const { return get<int>(key, def); }

float Store::get_float(std::string_view key, float def) const { return get<float>(key, def); }

// Making the returned string can run out of memory; in that case the result is an empty string,
// not the given default.
std::string Store::get_string(std::string_view key, std::string_view def) const {
    return shielded(log_, "get_string", std::string{}, [&] {
        auto it = values_.find(key);
        if (it != values_.end())
            if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
        return std::string(def);
    });
}

void Store::put(std::string_view key, Value v) {
    auto it = values_.find(key);
    // Setting the value a key already has marks nothing, so repeated sets cause no writes.
    if (it != values_.end() && same_value(it->second, v)) return;
    // The key is marked before the value is stored. If storing throws, the worst result is one
    // needless write; in the other order a new value could stay unmarked and not be saved.
    changed_.emplace(key);
    if (it != values_.end())
        it->second = std::move(v);
    else
        values_.emplace(std::string(key), std::move(v));
}

void Store::set_int(std::string_view key, int v) {
    shielded(log_, "set_int", [&] { put(key, v); });
}

void Store::set_float(std::string_view key, float v) {
    shielded(log_, "set_float", [&] { put(key, v); });
}

void Store::set_string(std::string_view key, std::string_view v) {
    shielded(log_, "set_string", [&] { put(key, std::string(v)); });
}

bool Store::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

void Store::delete_key(std::string_view key) {
    shielded(log_, "delete_key", [&] {
        auto it = values_.find(key);
        if (it == values_.end()) return;
        // A key in changed_ with no entry in values_ is how save() recognizes a deletion. A key
        // that is not there returned above and marks nothing.
        changed_.emplace(key);
        values_.erase(it);
    });
}

// The single flag stands for all earlier changes, so their marks can go. Keys set afterwards are
// marked again and written after the erase: delete_all() followed by set_int("a", 1) leaves just
// "a" in the file.
void Store::delete_all() {
    values_.clear();
    changed_.clear();
    cleared_ = true;
}

std::size_t Store::size() const { return values_.size(); }

// The first source that gives a folder wins: the argument, the program's own variable, the XDG
// variable if it is absolute, then the home folder. Only the last two get the program's folder
// added, so a home of /h gives /h/.local/share/jogtrail/settings.db. With none of them the result
// is the bare file name, relative to the working directory. An exception gives an empty path,
// which open_file() refuses.
std::filesystem::path Store::default_file(const std::string& override_dir) {
    return shielded(nullptr, "default_file", fs::path{}, [&] {
        auto env = [](const char* name) -> std::string_view {
            const char* v = std::getenv(name);
            return v ? v : "";
        };
        fs::path dir;
        if (!override_dir.empty())
            dir = override_dir;
        else if (auto d = env(data_dir_env); !d.empty())
            dir = d;
        else if (auto x = env(xdg_data_env); !x.empty() && fs::path(x).is_absolute())
            dir = fs::path(x) / app_folder;
        else if (auto h = env(home_env); !h.empty())
            dir = fs::path(h) / home_data_folder / app_folder;
        return dir / file_name;
    });
}

bool Store::open(const std::filesystem::path& file) {
    return shielded(log_, "open", false, [&] {
        // A half-opened database is closed before the exception goes on to shielded(), which logs
        // it and returns false. The values in memory stay as they were.
        try {
            return open_file(file);
        } catch (...) {
            close_file();
            throw;
        }
    });
}

// Returns true only when the file itself could be used. After a corrupt file was put aside the
// result is false, even when the new file works and later saves go into it. Closing the previous
// file first brings its failed changes back into changed_, so they carry over to this one.
bool Store::open_file(const fs::path& file) {
    close_file();
    if (file.empty()) {
        report_error(fmt::format("settings store: no file given; {}", in_memory_only));
        adopt({});
        return false;
    }
    std::error_code ec;
    if (const fs::path parent = file.parent_path(); !parent.empty()) {
        fs::create_directories(parent, ec);
        if (ec) {
            report_error(fmt::format("settings store: cannot use {}: cannot make its folder: {}; {}", quoted(file),
                                     ec.message(), in_memory_only));
            adopt({});
            return false;
        }
    }

    // Asked before attach(), because opening creates a missing file and the answer would then be
    // true either way.
    const bool existed = present(file);
    Values loaded;
    std::string reason;
    Attach result = attach(file, loaded, reason);
    if (result == Attach::ok) {
        // Counts what the file held, before adopt() lays the unsaved changes over it and while
        // loaded still has its content.
        if (log_) log_->info(fmt::format("settings store: loaded {} settings from {}", loaded.size(), quoted(file)));
        adopt(std::move(loaded));
        return true;
    }
    if (existed && result == Attach::unusable) {
        // Not ours to read now (permission, a lock, the disk): the player's progress stays where it is.
        report_error(fmt::format("settings store: cannot open {}: {}; left it where it is, {}", quoted(file), reason,
                                 in_memory_only));
        adopt({});
        return false;
    }
    if (!existed) {
        report_error(fmt::format("settings store: cannot use {}: {}; {}", quoted(file), reason, in_memory_only));
        adopt({});
        return false;
    }

    fs::path aside;
    if (std::string moved = keep_aside(file, aside); !moved.empty()) {
        report_error(fmt::format("settings store: {} is unusable ({}) and could not be moved aside ({}); {}",
                                 quoted(file), reason, moved, in_memory_only));
        adopt({});
        return false;
    }
    report_error(fmt::format("settings store: {} is unusable ({}); kept it aside as {} and started with empty settings",
                             quoted(file), reason, quoted(aside)));
    // Reading may have failed partway, so rows of the old file could still be in here.
    loaded.clear();
    if (attach(file, loaded, reason) != Attach::ok) {
        report_error(fmt::format("settings store: cannot start a new {}: {}; {}", quoted(file), reason, in_memory_only));
        close_file();
    }
    // Nothing is taken from the old file, but changes made before the open are kept and wait for
    // the next save.
    adopt({});
    return false;
}

// Opens the file and runs the checks in an order where each relies on the one before; the first
// failure closes everything again. On success the handle, the path and the three statements are
// ready for a Saver.
Store::Attach Store::attach(const fs::path& file, Values& loaded, std::string& reason) {
    close_file();
    // SQLite usually sets the handle even when opening fails. failure() takes its message from it,
    // and close_file() has to close it. The content is not read yet, so a file that is no database
    // is noticed only by the first query.
    const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Attach result = rc == SQLITE_OK ? Attach::ok : failure(rc, reason);
    if (result == Attach::ok) {
        path_ = file;
        // Set before the first query, so the checks also wait for another process instead of
        // failing at once.
        sqlite3_busy_timeout(db_, busy_wait_ms);
        result = check_integrity(reason);
    }
    if (result == Attach::ok) result = check_shape(reason);
    if (result == Attach::ok) result = prepare_statements(reason);
    if (result == Attach::ok) result = load_rows(loaded, reason);
    if (result == Attach::ok) {
        // Only after the checks: a file that is not a database must not be turned into one.
        sqlite3_exec(db_, sql_journal, nullptr, nullptr, nullptr);
        // This setting belongs to the connection and not to the file, so it is made again at each
        // open. The results of both commands are ignored: a file that refuses them is still used.
        sqlite3_exec(db_, sql_synchronous, nullptr, nullptr, nullptr);
    }
    if (result != Attach::ok) {
        close_file();
        return result;
    }
    // SQLite may open a write-protected file for reading only, and that counts as success here:
    // the settings load, and later saves report their failure.
    if (sqlite3_db_readonly(db_, "main") == 1)
        report_warning(fmt::format("settings store: {} is read-only; changes will not be saved", quoted(file)));
    return Attach::ok;
}

// Turns an SQLite error into a reason and a verdict. The verdict matters: open_file() renames a
// corrupt file but leaves an existing unusable one in place.
Store::Attach Store::failure(int code, std::string& reason) const {
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    // Extended codes carry the primary code in their low byte: a read error, 266, is 256 + 10 and
    // gives 10, SQLITE_IOERR.
    const int primary = code & 0xff;
    const bool from_os = primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_PERM ||
                         primary == SQLITE_FULL || primary == SQLITE_READONLY;
    // The system's error number is added only for errors that come from the system; for others it
    // could be left over from an earlier call.
    if (const int os_error = db_ && from_os ? sqlite3_system_errno(db_) : 0; os_error != 0)
        reason += " (" + std::generic_category().message(os_error) + ")";
    switch (primary) {
        // The file was read and failed SQLite's own checks: it is corrupt.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT: return Attach::corrupt;
        // It could not be opened or read now (permission, a lock, the disk, memory): the file may
        // be fine, so it is left where it is.
        default: return Attach::unusable;
    }
}

Store::Attach Store::check_integrity(std::string& reason) {
    Query q;
    int rc = q.prepare(db_, sql_integrity);
    if (rc != SQLITE_OK) return failure(rc, reason);
    std::string first;
    int rows = 0;
    // A sound file gives one row saying "ok", a damaged one gives rows of problems, of which the
    // first is kept for the message. The loop still runs to the end, so an error while reading is
    // seen too.
    while ((rc = q.step()) == SQLITE_ROW)
        if (rows++ == 0) first = column_string(q.get(), 0);
    if (rc != SQLITE_DONE) return failure(rc, reason);
    if (rows == 1 && first == "ok") return Attach::ok;
    reason = "integrity check failed: " + first;
    return Attach::corrupt;
}

Store::Attach Store::check_shape(std::string& reason) {
    std::vector<std::string> tables;
    {
        Query q;
        int rc = q.prepare(db_, sql_tables);
        if (rc != SQLITE_OK) return failure(rc, reason);
        while ((rc = q.step()) == SQLITE_ROW) tables.push_back(column_string(q.get(), 0));
        if (rc != SQLITE_DONE) return failure(rc, reason);
    }
    bool has_kv = false;
    for (const auto& t : tables) has_kv = has_kv || same_text(t, table_name);
    if (!has_kv) {
        // A database without tables, such as a file just created, gets the table here. One that
        // holds other tables belongs to something else and counts as corrupt, so it is moved aside
        // whole instead of being written into.
        if (tables.empty()) {
            const int rc = sqlite3_exec(db_, sql_create, nullptr, nullptr, nullptr);
            return rc == SQLITE_OK ? Attach::ok : failure(rc, reason);
        }
        std::string names;
        for (const auto& t : tables) names += (names.empty() ? "" : ", ") + t;
        reason = fmt::format("it has no {} table (it holds: {})", table_name, names);
        return Attach::corrupt;
    }

    Query q;
    int rc = q.prepare(db_, sql_columns);
    if (rc != SQLITE_OK) return failure(rc, reason);
    // Both counts have to reach five: a missing column gives seen = 4, an extra one seen = 6, and
    // a wrong type or key flag leaves matched behind seen. The order of the columns does not
    // matter, because the statements name them.
    std::size_t matched = 0;
    std::size_t seen = 0;
    while ((rc = q.step()) == SQLITE_ROW) {
        ++seen;
        const std::string name = column_string(q.get(), 1);
        const std::string type = column_string(q.get(), 2);
        const bool key = sqlite3_column_int(q.get(), 5) != 0;
        for (const auto& c : kv_columns)
            if (same_text(c.name, name) && same_text(c.type, type) && c.key == key) ++matched;
    }
    if (rc != SQLITE_DONE) return failure(rc, reason);
    if (seen == std::size(kv_columns) && matched == seen) return Attach::ok;
    reason = fmt::format("its {} table has other columns than key TEXT PRIMARY KEY, kind INTEGER, ival INTEGER, "
                         "fval REAL, sval TEXT",
                         table_name);
    return Attach::corrupt;
}

// The statements are kept for as long as the file is open. If one cannot be prepared, those before
// it are already in their members, where close_file() finalizes them.
Store::Attach Store::prepare_statements(std::string& reason) {
    const std::pair<const char*, sqlite3_stmt**> all[] = {
        {sql_upsert, &upsert_}, {sql_erase, &erase_}, {sql_erase_all, &erase_all_}};
    for (const auto& [sql, stmt] : all) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return failure(rc, reason);
    }
    return Attach::ok;
}

// A row that cannot be used is skipped with a warning and does not make the file fail; it also
// stays in the file. Only an error of the query itself ends the loading, and then loaded may be
// partly filled.
Store::Attach Store::load_rows(Values& loaded, std::string& reason) {
    Query q;
    int rc = q.prepare(db_, sql_select);
    if (rc != SQLITE_OK) return failure(rc, reason);
    int skipped = 0;
    std::string key;
    Value value;
    std::string problem;
    while ((rc = q.step()) == SQLITE_ROW) {
        if (read_row(q.get(), key, value, problem)) {
            loaded.insert_or_assign(key, std::move(value));
            continue;
        }
        // With 12 bad rows the first 10 are named and the line after the loop gives the total of
        // 12. With exactly 10 each has been named and no total follows.
        if (skipped++ < named_skips)
            report_warning(
                fmt::format("settings store: skipped key '{}' of {}: {}", key, quoted(path_), problem));
        key.clear();
    }
    if (rc != SQLITE_DONE) return failure(rc, reason);
    if (skipped > named_skips)
        report_warning(fmt::format("settings store: skipped {} unreadable rows of {} in all", skipped, quoted(path_)));
    return Attach::ok;
}

// With a = 1 in the file and a set to 2 before the open, the result is 2, and a stays marked for
// the next save. Old values that are not marked as changed are dropped in favour of the file's.
void Store::adopt(Values loaded) {
    // Changes not flushed yet win over what the file held; after a delete_all the file's
    // content is discarded altogether.
    if (cleared_) return;
    for (const auto& key : changed_) {
        if (auto it = values_.find(key); it != values_.end())
            loaded.insert_or_assign(key, it->second);
        else
            loaded.erase(key);
    }
    values_ = std::move(loaded);
}

// The order matters: the thread has to finish before its failures are collected, they have to be
// collected before the Saver goes, and the Saver has to go before the statements and the handle it
// uses. Null members are accepted, so it can be called with nothing open or after a partly failed
// attach().
void Store::close_file() {
    if (saver_) {
        saver_->wait_idle();
        collect();
        saver_.reset();
    }
    for (sqlite3_stmt** stmt : {&upsert_, &erase_, &erase_all_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    path_.clear();
}

// Takes back what the saving thread could not write, so that the next save hands it over again,
// and reports why.
void Store::collect() {
    if (!saver_) return;
    std::set<std::string, std::less<>> failed;
    bool failed_clear = false;
    std::vector<std::string> errors;
    {
        // The records are only swapped out under the lock. Merging and logging happen after it, so
        // the saving thread is not held up by them.
        std::lock_guard lock(saver_->mutex);
        failed.swap(saver_->failed_keys);
        std::swap(failed_clear, saver_->failed_clear);
        errors.swap(saver_->errors);
        save_failed_ = saver_->last_failed;
    }
    if (failed_clear) {
        // The file may still hold keys deleted since: it is written whole again.
        cleared_ = true;
        // The next batch erases the table first, so each current value has to be in it; one that
        // was left out would vanish from the file.
        for (const auto& [key, value] : values_) changed_.insert(key);
    }
    // Keys changed again since the failure are already in the set and stay there once.
    changed_.merge(failed);
    for (const auto& e : errors) report_error(e);
}

bool Store::pending() const { return cleared_ || !changed_.empty(); }

// Hands the changes over and returns without waiting for the disk. The result therefore speaks of
// batches finished earlier, not of this one; flush() gives the answer for the current changes.
bool Store::save() {
    return shielded(log_, "save", false, [&] {
        collect();
        if (!db_ || !pending()) return !save_failed_;
        Batch batch;
        batch.cleared = cleared_;
        batch.rows.reserve(changed_.size());
        for (const auto& key : changed_) {
            auto it = values_.find(key);
            // The value is copied, so sets made while the thread is writing do not touch the
            // batch. A key no longer in values_ goes in without a value, as a deletion.
            batch.rows.emplace_back(key, it != values_.end() ? std::optional<Value>(it->second) : std::nullopt);
        }
        // The thread starts with the first real save, so a store that is only read has none.
        if (!saver_) saver_ = std::make_unique<Saver>(db_, upsert_, erase_, erase_all_, path_);
        saver_->hand_over(std::move(batch));
        // The marks are dropped only after the batch is on the queue: if copying or handing over
        // throws, the changes are still pending for the next save.
        changed_.clear();
        cleared_ = false;
        return !save_failed_;
    });
}

// Waits for the queue to empty and takes back what failed. It does not hand over new changes,
// which is left to save().
bool Store::settle() {
    return shielded(log_, "settle", false, [&] {
        if (saver_) saver_->wait_idle();
        collect();
        return !save_failed_ && !(saver_ && saver_->in_flight_or_failed());
    });
}

bool Store::flush() {
    // With no file open there is nothing to write to, and this counts as success. The changes stay
    // marked, and a later open keeps them.
    if (!db_) {
        save_failed_ = false;
        return true;
    }
    save();
    // The result of save() is not used, since it tells of earlier batches. pending() is checked as
    // well because settle() puts failed keys back into changed_: an earlier batch may have failed
    // although the last one succeeded.
    const bool ok = settle() && !pending();
    save_failed_ = !ok;
    return ok;
}

// Covers a change on its whole way: marked, queued, being written, or failed and not yet
// collected.
bool Store::dirty() const { return pending() || (saver_ && saver_->in_flight_or_failed()); }

bool Store::saved() const { return db_ != nullptr && !dirty() && !save_failed_; }

bool Store::save_failed() const { return save_failed_; }

void Store::report_error(std::string_view text) const {
    if (log_) log_->error(text);
}

void Store::report_warning(std::string_view text) const {
    if (log_) log_->warning(text);
}

}  // namespace engine
