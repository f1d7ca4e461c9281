#pragma once
// The headless game: loads the first scene, feeds scripted input and an accelerometer trace,
// and prints what a player would see and hear, one line each with the game time.

#include <iosfwd>

#include "app/options.h"

namespace app {

/// Plays the game as the options say. Returns the process exit code: 0 when it ran, 2 for bad
/// options or input files (told on `err`, before the game starts).
int run(const Options& options, std::ostream& out, std::ostream& err);

/// The whole command line: parse, then run.
int main_with_args(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
