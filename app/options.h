#pragma once
// Command-line options of the jogtrail executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    double seconds = 300.0;
    /// --seconds was given (a window otherwise plays until it is closed).
    bool seconds_given = false;
    /// Play in a window on the desktop.
    bool window = false;
    /// The picture's size, in the window or offscreen.
    int width = 1280;
    int height = 720;
    /// A PNG of the frame at screenshot_at seconds ("" for none).
    std::string screenshot;
    double screenshot_at = -1.0;
    std::string input_script;
    std::string accel_trace;
    std::string accel_units;  // "", "g" or "m/s2"
    std::optional<std::uint32_t> random_start;
    std::string data_dir;
    /// The advert unit for this run, in place of the stored one ("" for no adverts).
    std::optional<std::string> advert_unit;
    /// The diagnostic read-outs shown or hidden in this run, in place of the stored option.
    std::optional<bool> diagnostics;
    bool quiet = false;
    bool verbose = false;
    /// The transcript as text, or as JSON Lines ("jsonl").
    bool json_lines = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult parse_options(const std::vector<std::string>& args);
std::string usage_text();

}  // namespace app
