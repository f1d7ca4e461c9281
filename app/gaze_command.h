#pragma once
// The headless runner's way of looking at a control: `gaze NAME` turns the scripted head so that
// the scene's pointer looks at the middle of the control of that name, as a player turns the
// head toward what they want to press; the pointer's dwell then presses it.

#include <optional>
#include <string>

#include "app/input_script.h"
#include "engine/math/types.h"

namespace engine {
class World;
}

namespace app {

namespace script_command {
inline constexpr std::string_view kGaze = "gaze";
}  // namespace script_command

/// The head orientation that makes the pointer of `world` look at the active object `name` ("A/B"
/// for the child B of A); or why there is none (no such object, no pointer, a view that does
/// not follow the head).
struct GazeAim {
    std::optional<engine::Quat> head;
    std::string error;
};
GazeAim aim_at(engine::World& world, const std::string& name);

/// Adds: gaze NAME.
void add_gaze_command(ScriptCommandSet& set, engine::World& world);

}  // namespace app
