#pragma once
// The headless game: loads the first scene, feeds scripted input and an accelerometer trace,
// and prints what a player would see and hear, one line each with the game time.

#include <iosfwd>

#include "app/options.h"

namespace app {

/// The exit codes of the jogtrail executable (the README and --help list them).
namespace exit_code {
/// The game played to its end, to the script's quit or to a stop signal, and saved.
inline constexpr int kPlayed = 0;
/// Something unforeseen stopped the game (the message says what).
inline constexpr int kInternalError = 1;
/// Bad options or input files, an empty or over-size script or trace, or no memory left.
inline constexpr int kBadInput = 2;
/// A step of the script failed (the transcript names its line); the game played on.
inline constexpr int kStepFailed = 3;
/// Progress is not on disk: the last save failed, or the store could only be kept in memory.
inline constexpr int kSaveFailed = 4;
/// Another game is playing on the same data folder; this one did not start.
inline constexpr int kFolderInUse = 5;
}  // namespace exit_code

/// Plays the game as the options say. Returns the process exit code (exit_code above); problems
/// with the options or input files are told on `err` before the game starts.
int run(const Options& options, std::ostream& out, std::ostream& err);

/// The whole command line: parse, then run. No exception leaves it: running out of memory gives
/// kBadInput and anything else unforeseen kInternalError, each with its reason on `err`.
int main_with_args(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
