#pragma once
// The headless runner's input script: one timed command per line, "<seconds> <command> <args>",
// read whole before the game starts and played against the game clock.
//
// Arguments are separated by blanks; an argument holding blanks is written in double quotes
// ("Mouse X"). `#` starts a comment. Times never decrease.

#include <any>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input_file.h"
#include "engine/input/key_code.h"
#include "engine/input/scripted_device.h"

namespace app {

/// How a command argument is read when the script is parsed.
enum class ArgKind { Text, Number, Key };

/// One expected argument: its kind and the placeholder shown in errors ("KEY", "X").
struct ArgSpec {
    ArgKind kind = ArgKind::Text;
    std::string placeholder;
    /// An optional argument may be left out; only the last arguments of a command are optional.
    bool optional = false;
};

/// One parsed argument: its text, and its value when it is a number or a key.
struct ScriptArg {
    std::string text;
    double number = 0.0;
    engine::KeyCode key = engine::KeyCode::None;
};

/// The arguments of one script line, checked against their command when parsed.
class ScriptArgs {
public:
    ScriptArgs() = default;
    explicit ScriptArgs(std::vector<ScriptArg> args) : args_(std::move(args)) {}

    std::size_t size() const { return args_.size(); }
    /// Argument `i` as written; an index outside the arguments throws engine::Missing.
    const std::string& text(std::size_t i) const;
    double number(std::size_t i) const;
    float number_f(std::size_t i) const { return static_cast<float>(number(i)); }
    engine::KeyCode key(std::size_t i) const;
    std::vector<std::string> texts() const;

    /// What a command's check made ready when the script was read (a loaded trace, say), kept
    /// for its action; empty when the check kept nothing.
    const std::any& prepared() const { return prepared_; }
    void set_prepared(std::any value) { prepared_ = std::move(value); }

private:
    std::vector<ScriptArg> args_;
    std::any prepared_;
};

using ScriptAction = std::function<void(const ScriptArgs&)>;

/// A script command: its name, its arguments and what it does when its time comes.
struct ScriptCommand {
    std::string name;
    std::vector<ArgSpec> args;
    ScriptAction action;
    /// Optional further check at parse time: the reason the arguments cannot work, or "". It may
    /// keep what it made ready for the action (ScriptArgs::set_prepared).
    std::function<std::string(ScriptArgs&)> check;

    /// "press KEY".
    std::string usage() const;
};

/// The commands a script may use; the game registers its own beside the device's.
class ScriptCommandSet {
public:
    /// Adds a command; a second command of the same name is a programming error
    /// (std::invalid_argument).
    void add(ScriptCommand command);
    /// The same for a command with no further check.
    void add(std::string_view name, std::vector<ArgSpec> args, ScriptAction action);
    /// The command with this name, or nullptr.
    std::shared_ptr<const ScriptCommand> find(std::string_view name) const;
    /// Every command name, sorted.
    std::vector<std::string> names() const;

private:
    std::vector<std::shared_ptr<const ScriptCommand>> commands_;
};

/// Script command names of the scripted device.
namespace script_command {
inline constexpr std::string_view kPress = "press";
inline constexpr std::string_view kHold = "hold";
inline constexpr std::string_view kRelease = "release";
inline constexpr std::string_view kAxis = "axis";
inline constexpr std::string_view kMouse = "mouse";
inline constexpr std::string_view kHead = "head";
inline constexpr std::string_view kAccel = "accel";
inline constexpr std::string_view kQuit = "quit";
}  // namespace script_command

/// The device commands: press KEY (a tap), hold KEY, release KEY, axis NAME VALUE, mouse X Y,
/// head YAW PITCH (degrees), accel X Y Z (g, constant) and quit (calls `on_quit`).
ScriptCommandSet device_commands(engine::ScriptedDevice& device, std::function<void()> on_quit);

/// The head orientation for a yaw about world up applied after a pitch about x (degrees).
engine::Quat head_rotation(float yaw_degrees, float pitch_degrees);

/// One line of a parsed script.
struct ScriptStep {
    double time = 0.0;
    int line = 0;
    std::shared_ptr<const ScriptCommand> command;
    ScriptArgs args;
};

/// A whole parsed script, in time order.
struct InputScript {
    std::string file;
    std::vector<ScriptStep> steps;
};

/// The largest script file read.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{8} << 20;

/// Parses a script; errors name the file, the line and the reason. A script without a single
/// command is refused: it would play nothing for the whole run.
engine::LoadResult<InputScript> parse_input_script(std::string_view text, std::string file,
                                                   const ScriptCommandSet& commands);
engine::LoadResult<InputScript> load_input_script(const std::filesystem::path& path,
                                                  const ScriptCommandSet& commands);

/// Plays a script against the game clock: each step once, in order, when its time has come.
class ScriptPlayer {
public:
    /// A step whose action fails is logged to `log` (if any) with its line, counted, and play
    /// goes on.
    explicit ScriptPlayer(InputScript script, engine::Log* log = nullptr);

    /// Applies every step due at `game_time` that has not run yet; returns how many ran.
    std::size_t advance(double game_time);
    bool finished() const { return next_ >= script_.steps.size(); }
    std::size_t steps_done() const { return next_; }
    /// How many steps failed so far.
    std::size_t steps_failed() const { return failed_; }

private:
    InputScript script_;
    engine::Log* log_;
    std::size_t next_ = 0;
    std::size_t failed_ = 0;
};

}  // namespace app
