/*
 * Stores log lines in order of arrival and passes each to an optional stream and sink. Repeated
 * failures at one site are only counted, and searches see just the lines still kept.
 */
#include "engine/core/log.h"

#include <ostream>

namespace engine {

const char* level_name(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view text) {
    // Dropping the older half at once avoids shifting the whole vector on every write at the
    // limit: at 100000 lines, 50000 go and the new one makes 50001.
    if (limit_ != 0 && lines_.size() >= limit_) lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(limit_ / 2));
    lines_.push_back({level, std::string(text)});
    if (echo_ && level >= echo_min_) *echo_ << '[' << level_name(level) << "] " << text << '\n';
    // The sink gets a reference into lines_, which a later write can invalidate, so it must copy
    // what it keeps.
    if (sink_) sink_(lines_.back());
}

void Log::missing(std::string_view site, std::string_view what) {
    auto it = missing_.find(site);
    if (it == missing_.end()) {
        missing_.emplace(std::string(site), 1);
        std::string line = "call ended at ";
        line += site;
        line += ": ";
        line += what;
        write(LogLevel::Warning, line);
    } else {
        ++it->second;
    }
}

bool Log::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::contains(LogLevel level, std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::size_t Log::count(std::string_view fragment) const {
    std::size_t n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
