#pragma once
// The game's persistent settings: typed values under text keys, held in memory and written to an
// SQLite file in one transaction at each flush, by a saving thread of its own.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

/// Key-value settings store: reads with a default, writes in memory, flushes changes to a file.
/// Called from one thread; the writes to the file run on a saving thread of the store's own, so
/// that a save hands the changes over and returns. No exception leaves its public functions
/// (problems go to the log, from the calling thread).
class Store {
public:
    /// In memory only, no file (tests, or when no file can be used).
    Store();
    /// In memory only, reporting problems to `log` (may be nullptr).
    explicit Store(Log* log);
    /// Waits for the saves already handed over, then closes the file without flushing: the engine
    /// flushes explicitly before quitting.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Where problems are reported (nullptr: nowhere).
    void set_log(Log* log);

    /// Attaches a file and loads it, creating it (and its folder) when absent. Changes made
    /// before and not flushed yet are kept on top of what was loaded and stay pending.
    /// A corrupt file (it opens but fails SQLite's checks or is not a settings table) is reported
    /// (error line naming the file and the reason), kept aside as
    /// "<name>.corrupt-<YYYYmmdd-HHMMSS>[-N]", and a new empty file is started. A file that cannot
    /// be opened or read now (permission denied, locked, an I/O error) is reported and left where
    /// it is, and the store stays in memory, as it does when no file can be used at all. Rows of an unknown
    /// kind or missing their value are skipped with a warning. Returns false when the store had
    /// to start empty, or in memory, because of a problem.
    bool open(const std::filesystem::path& file);
    /// The attached file; empty when in memory.
    const std::filesystem::path& path() const;

    /// The value under `key`, or `def` when it is missing or holds another type.
    int get_int(std::string_view key, int def = 0) const;
    float get_float(std::string_view key, float def = 0.0f) const;
    std::string get_string(std::string_view key, std::string_view def = {}) const;

    /// Sets `key` to a value of the given type, replacing a value of any type.
    void set_int(std::string_view key, int v);
    void set_float(std::string_view key, float v);
    void set_string(std::string_view key, std::string_view v);

    /// True when `key` holds a value of any type.
    bool has_key(std::string_view key) const;
    void delete_key(std::string_view key);
    /// Removes every key; the next flush empties the file.
    void delete_all();

    /// Writes every change since the last flush to the file in one transaction (after a crash
    /// either the old or the new state is on disk). A failed write is logged and returns false;
    /// the values stay in memory and the changes pending. Without a file nothing is written, the
    /// changes stay pending (for a file attached later) and it returns true.
    bool flush();
    /// Hands every change since the last save to the saving thread and returns at once; the file
    /// has them once `settle` or `saved` says so. False when the last save is known to have failed
    /// (its changes are handed over again).
    bool save();
    /// Waits until the saving thread has written everything handed over, reports a failed write,
    /// and returns true when the file holds every change handed over.
    bool settle();
    /// True when there are changes the file does not have yet.
    bool dirty() const;
    /// True when a file is attached and holds every change: what the game shows is on disk (a
    /// save still being written is not on disk yet).
    bool saved() const;
    /// True when the last flush failed (a later good flush clears it).
    bool save_failed() const;
    /// Number of keys held.
    std::size_t size() const;

    /// The store file's default place: `override_dir` (from --data-dir) when not empty, else
    /// $JOGTRAIL_DATA_DIR, else $XDG_DATA_HOME/jogtrail, else $HOME/.local/share/jogtrail, else
    /// the working folder; the file in it is settings.db.
    static std::filesystem::path default_file(const std::string& override_dir = {});

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    enum class Attach { ok, corrupt, unusable };

    void put(std::string_view key, Value v);
    template <class T>
    T get(std::string_view key, T def) const;

    bool open_file(const std::filesystem::path& file);
    Attach attach(const std::filesystem::path& file, Values& loaded, std::string& reason);
    Attach failure(int code, std::string& reason) const;
    Attach check_integrity(std::string& reason);
    Attach check_shape(std::string& reason);
    Attach prepare_statements(std::string& reason);
    Attach load_rows(Values& loaded, std::string& reason);
    void adopt(Values loaded);
    void close_file();
    void collect();
    bool pending() const;

    struct Saver;

    void report_error(std::string_view text) const;
    void report_warning(std::string_view text) const;

    Log* log_ = nullptr;
    Values values_;
    std::set<std::string, std::less<>> changed_;  // keys set or deleted since the last flush
    bool cleared_ = false;                         // delete_all since the last flush
    bool save_failed_ = false;                     // the last flush failed
    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* erase_all_ = nullptr;
    std::unique_ptr<Saver> saver_;  // the saving thread, from the first save to the file's close
};

}  // namespace engine
