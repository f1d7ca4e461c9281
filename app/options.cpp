/*
 * Turns the argument list into an Options value, or into a message saying why it can't.
 * parse_options walks the arguments once from left to right; an option that takes a value pulls
 * the next argument through a lambda, which also moves the loop on. The first mistake ends the
 * walk with the error set, while the options read so far stay in the result, so a caller must look
 * at the error before using them. A repeated option overwrites its earlier value. Rules that join
 * two options are checked after the walk.
 */
#include "app/options.h"

#include <charconv>

#include "engine/input/input_file.h"
#include "engine/platform/advert.h"

namespace app {

namespace {
// Succeeds only if the whole text is one number: "5s" stops at the s, short of end, and is
// refused, as is empty text. The self-comparison is false for NaN alone, which would otherwise
// slip through the callers' range checks. Infinity passes here and is left to those checks. On
// failure `out` may already hold a number, as 5 for "5s".
bool parse_number(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && out == out;
}
}  // namespace

// The defaults, ranges and exit codes are written out by hand here, so a change to Options or
// exit_code needs one here too.
std::string usage_text() {
    return R"(Usage: jogtrail [options]

Plays jogtrail headless from its first screen and prints what a player would see and hear.

Options:
  --seconds N          at most this many seconds of game time (default 300); a script may
                       end the run earlier with quit
  --input SCRIPT       a script of timed commands (key presses, clicks, head movement, ...);
                       without it the game plays examples/race_from_menu.script
  --accel TRACE        the accelerometer: a CSV trace with a header naming time and three
                       axes (x, y, z); the header's unit (g or m/s2) or --accel-units says
                       which unit the samples are in; or a generated motion such as
                       jog:cadence=2.5 (see the README)
  --accel-units U      g or m/s2, for a trace whose header names no unit
  --random-start N     start value of the game's random numbers (the same value plays the same game)
  --data-dir DIR       where the settings store lives (default: the user's data folder, or
                       JOGTRAIL_DATA_DIR)
  --advert-unit UNIT   the advert unit the full-screen adverts are asked for in this run, in
                       place of the stored one (the setting advertUnit; while none is stored,
                       the local advert service's test unit); none for no adverts
  --diagnostics D      on or off: the world's diagnostic read-outs (the frame rate, the
                       collider sign, the debug marker) shown or hidden in this run, in place
                       of the stored option (the setting optionDiagnostics; off while none is
                       stored)
  --quiet              print only the results
  --verbose            print every engine log line as well (the engine's warnings and errors
                       always go to standard error)
  --format F           text (the default) or jsonl: one JSON object per line with the game
                       time, the kind of line and its fields
  --window             play in a window on the desktop, with the keyboard and mouse (see
                       the README for the keys); without --input no script plays, and
                       without --seconds the game plays until the window is closed
  --size WxH           the picture's size in pixels (default 1280x720)
  --screenshot FILE    writes the frame at the time --at gives as a PNG file, in the window
                       or, without --window, drawn offscreen; the game goes on
  --at SECONDS         the game time of the screenshot
  --help               this text

One game plays on a data folder at a time. SIGTERM, SIGINT (Ctrl-C) and SIGHUP end the game
as a quit does: what it holds is saved first.

Exit codes:
  0  played to the end, to the script's quit or to a stop signal, and saved
  1  something unforeseen stopped the game (the message says what)
  2  bad options or input files (file:line: reason), an empty or too large script or trace,
     or no memory left
  3  a step of the script failed (its line is told); the game played on
  4  progress is not on disk: the last save failed, or the store could only be kept in memory
  5  another game is playing on the same data folder; this one did not start
)";
}

ParseResult parse_options(const std::vector<std::string>& args) {
    ParseResult r;
    auto& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, even one that begins with dashes, and steps `i`
        // past it so the loop doesn't read it as an option. `a` still refers to the option's own
        // name afterwards, which the messages rely on.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // The walk goes on, so a bad option after --help is still reported in place of the
            // help.
            o.help = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--diagnostics") {
            if (!value(v)) return r;
            if (v == "on" || v == "off") o.diagnostics = v == "on";
            else {
                r.error = "--diagnostics wants on or off, not " + engine::quote_input(v);
                return r;
            }
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--format") {
            if (!value(v)) return r;
            if (v == "text" || v == "jsonl") o.json_lines = v == "jsonl";
            else {
                r.error = "--format wants text or jsonl, not '" + v + "'";
                return r;
            }
        } else if (a == "--seconds") {
            if (!value(v)) return r;
            if (!parse_number(v, o.seconds) || o.seconds < 0 || o.seconds > 1e7) {
                r.error = "--seconds wants a number of seconds from 0 to 10000000, not " + engine::quote_input(v);
                return r;
            }
            // The value alone can't tell a given 300 from the default, and a window without
            // --seconds plays on far longer.
            o.seconds_given = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--size") {
            if (!value(v)) return r;
            const auto x = v.find('x');
            int w = 0, h = 0;
            const char* end = v.data() + v.size();
            // The first test guards the pointer arithmetic after it. For "1280x720" x is 4: the
            // width must stop exactly there and the height at the end of the text. The error codes
            // aren't looked at, as a number that is missing or too big for an int leaves the
            // starting 0, which the lower bound of 16 refuses: "x720" and "99999999999x720" both
            // fail that way.
            const bool ok = x != std::string::npos &&
                            std::from_chars(v.data(), v.data() + x, w).ptr == v.data() + x &&
                            std::from_chars(v.data() + x + 1, end, h).ptr == end && w >= 16 && h >= 16 &&
                            w <= 8192 && h <= 8192;
            if (!ok) {
                r.error = "--size wants WIDTHxHEIGHT, each from 16 to 8192 pixels, not " + engine::quote_input(v);
                return r;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
            // An empty name stands for no screenshot in Options, so it can't be accepted as a
            // file.
            if (o.screenshot.empty()) {
                r.error = "--screenshot needs a file name";
                return r;
            }
        } else if (a == "--at") {
            if (!value(v)) return r;
            // Refusing negative times keeps the default of -1 free to mean that --at wasn't given.
            if (!parse_number(v, o.screenshot_at) || o.screenshot_at < 0 || o.screenshot_at > 1e7) {
                r.error = "--at wants a game time in seconds from 0 to 10000000, not " + engine::quote_input(v);
                return r;
            }
        } else if (a == "--input") {
            if (!value(o.input_script)) return r;
        } else if (a == "--accel") {
            if (!value(o.accel_trace)) return r;
        } else if (a == "--accel-units") {
            if (!value(v)) return r;
            // The spellings of metres per second squared are folded into one, so later code meets
            // only "g", "m/s2" or the empty default.
            if (v == "g") o.accel_units = "g";
            else if (v == "m/s2" || v == "m/s^2" || v == "ms2" || v == "m/s²") o.accel_units = "m/s2";
            else {
                r.error = "--accel-units wants g or m/s2, not " + engine::quote_input(v);
                return r;
            }
        } else if (a == "--random-start") {
            if (!value(v)) return r;
            std::uint32_t s = 0;
            // An unsigned target refuses a minus sign, and 4294967296 is reported as out of range
            // instead of wrapping to 0. 0 itself is a valid start value, told apart from no option
            // by the optional.
            auto res = std::from_chars(v.data(), v.data() + v.size(), s);
            if (res.ec != std::errc() || res.ptr != v.data() + v.size()) {
                r.error = "--random-start wants a whole number from 0 to 4294967295, not " + engine::quote_input(v);
                return r;
            }
            o.random_start = s;
        } else if (a == "--data-dir") {
            if (!value(o.data_dir)) return r;
        } else if (a == "--advert-unit") {
            if (!value(v)) return r;
            if (v == "none") {
                // An empty string held in the optional means no adverts; an optional without a
                // value leaves the stored unit in force.
                o.advert_unit = std::string();
            } else if (engine::is_advert_unit_id(v)) {
                o.advert_unit = v;
            } else {
                r.error = "--advert-unit wants none or a unit id of 1 to " +
                          std::to_string(engine::kMaxAdvertUnitLength) +
                          " letters, digits and - _ . / : ~, not '" + v.substr(0, 40) +
                          (v.size() > 40 ? "...'" : "'");
                return r;
            }
        } else {
            r.error = "unknown option " + engine::quote_input(a) + " (see --help)";
            return r;
        }
    }
    // Checked only now because the two options may come in either order.
    if (!o.screenshot.empty() && o.screenshot_at < 0) r.error = "--screenshot needs --at SECONDS";
    else if (o.screenshot.empty() && o.screenshot_at >= 0) r.error = "--at needs --screenshot FILE";
    return r;
}

}  // namespace app
