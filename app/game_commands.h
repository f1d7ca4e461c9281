#pragma once
// The game's own input-script commands, beside the device's: press a logical button of the
// input map, click a control by its object name, switch the accelerometer's motion, and let the
// head follow the event's way.

#include <string>

#include "app/input_script.h"

namespace engine {
class World;
}

namespace app {

class Steering;

namespace script_command {
inline constexpr std::string_view kButton = "button";
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kClickIfShown = "click-if-shown";
inline constexpr std::string_view kMotion = "motion";
inline constexpr std::string_view kFound = "found";
/// `motion trace FILE` plays a recorded trace; any other word starts a generated motion.
inline constexpr std::string_view kTraceWord = "trace";
}  // namespace script_command

/// Adds: button NAME (a tap of the key the input map binds to the logical button NAME),
/// click OBJECTNAME (through the event system), click-if-shown OBJECTNAME (the same, and nothing
/// when no such control is shown), gaze NAME (the head turns so that the pointer
/// looks at the control), motion MOTION (a generated motion from now on) and motion trace FILE
/// (a recorded trace from now on), found COUNT (the store holds COUNT items found in free roam,
/// as after a player's search: a script plays a challenge from a fresh data folder). Motions and traces are read when the
/// script is read, so a bad one stops the game before it starts; `accel_units` is --accel-units.
/// With a `steering`, also steer on|off (the head follows the running event's way).
void add_game_commands(ScriptCommandSet& set, engine::World& world, std::string accel_units,
                       Steering* steering = nullptr);

}  // namespace app
