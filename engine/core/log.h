#pragma once
// The engine's log: every line is kept (tests read them) and optionally echoed to a stream.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    /// Records a failure at a call boundary: the first one per site is logged, later ones counted.
    void missing(std::string_view site, std::string_view what);
    /// How many times each site has failed so far.
    const std::map<std::string, std::size_t, std::less<>>& missing_counts() const { return missing_; }

    const std::vector<LogLine>& lines() const { return lines_; }
    /// True when some kept line contains `fragment` (at `level`, if given).
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    std::size_t count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

    /// Echo every new line at or above `min` to `out` (nullptr: keep silent).
    void echo_to(std::ostream* out, LogLevel min = LogLevel::Info) {
        echo_ = out;
        echo_min_ = min;
    }
    /// Hands every new line to `sink` as well (the headless transcript); empty to stop.
    void set_sink(std::function<void(const LogLine&)> sink) { sink_ = std::move(sink); }
    /// Keep at most this many lines (oldest dropped); 0 keeps everything.
    void set_limit(std::size_t limit) { limit_ = limit; }

private:
    std::vector<LogLine> lines_;
    std::map<std::string, std::size_t, std::less<>> missing_;
    std::ostream* echo_ = nullptr;
    std::function<void(const LogLine&)> sink_;
    LogLevel echo_min_ = LogLevel::Info;
    std::size_t limit_ = 100000;
};

const char* level_name(LogLevel level);

}  // namespace engine
