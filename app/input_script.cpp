/*
 * Turns script text into timed steps and plays them. Each line is split into words, its time is
 * checked against the line before, its command is looked up in a ScriptCommandSet, and its
 * arguments are read by kind before the command's own check sees them. The helpers report failure
 * as a non-empty reason, which the parser wraps with file and line, stopping at the first bad one.
 * ScriptPlayer then runs the steps in file order as game time reaches them, and there a failure is
 * logged and play goes on.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/missing.h"

namespace app {

namespace {

// Numbers are kept as double but number_f narrows them to float, so a value such as 1e39, beyond
// the float range, is refused at parse time.
constexpr double kLargestNumber = std::numeric_limits<float>::max();

// Blank-separated words; a word in double quotes may hold blanks. Empty on success, else why not.
std::string split_words(std::string_view line, std::vector<std::string>& words) {
    std::size_t i = 0;
    auto blank = [&](std::size_t k) { return line[k] == ' ' || line[k] == '\t'; };
    while (i < line.size()) {
        if (blank(i)) {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            // There is no escape for a quote: the next one closes the argument, so a quoted
            // argument cannot hold a quote itself.
            const auto close = line.find('"', i + 1);
            if (close == std::string_view::npos) return "a quote is not closed";
            // Refuses text stuck to the closing quote, as in "Mouse X"1, which would otherwise
            // split into two arguments without a blank between them.
            if (close + 1 < line.size() && !blank(close + 1))
                return "a closing quote must end its argument";
            // For 0.5 axis "Mouse X" 1 the quotes stand at 9 and 17, so 7 characters are taken
            // from 10. An empty pair of quotes gives an empty word, not a missing one.
            words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        const auto start = i;
        while (i < line.size() && !blank(i)) ++i;
        // A quote matters only at the start of a word; in the middle, as in ab"c, it stays an
        // ordinary character.
        words.emplace_back(line.substr(start, i - start));
    }
    return {};
}

std::string plural(std::size_t n, std::string_view word) {
    return std::to_string(n) + " " + std::string(word) + (n == 1 ? "" : "s");
}

// Reads one argument as its command expects; empty on success, else the reason.
std::string read_arg(const ArgSpec& want, const std::string& text, ScriptArg& out) {
    // The text is kept for every kind, so a command's check can quote a number as the script wrote
    // it.
    out.text = text;
    switch (want.kind) {
        case ArgKind::Text:
            return {};
        case ArgKind::Number: {
            auto v = engine::parse_finite_number(text);
            if (!v || std::fabs(*v) > kLargestNumber)
                return "bad number " + engine::quote_input(text) + " for " + want.placeholder;
            out.number = *v;
            return {};
        }
        case ArgKind::Key: {
            auto key = engine::key_from_name(text);
            if (!key) return "unknown key name " + engine::quote_input(text);
            out.key = *key;
            return {};
        }
    }
    return {};
}

// One non-empty script line as a step, or the reason it is not one.
std::string read_step(const engine::InputLine& line, const ScriptCommandSet& commands,
                      std::optional<double> previous_time, ScriptStep& step) {
    std::vector<std::string> words;
    if (auto why = split_words(line.text, words); !why.empty()) return why;
    // words[0] is read without a test, so the line passed in must hold at least one word.
    auto time = engine::parse_finite_number(words[0]);
    if (!time || *time < 0.0) return "bad time " + engine::quote_input(words[0]) + " (seconds from 0)";
    // Equal times are allowed, and such steps run in the order of their lines. The order matters
    // because ScriptPlayer stops at the first step that is not yet due.
    if (previous_time && *time < *previous_time)
        return "time " + engine::number_text(*time) + " comes before the previous line's " +
               engine::number_text(*previous_time) + " (times must not decrease)";
    if (words.size() < 2) return "a command must follow the time";
    auto command = commands.find(words[1]);
    if (!command) {
        std::string known;
        for (const auto& n : commands.names()) known += (known.empty() ? "" : ", ") + n;
        return "unknown command " + engine::quote_input(words[1]) + " (known: " + known + ")";
    }
    const std::size_t given = words.size() - 2;
    // For `motion` one of two arguments is required, so giving none reports "'motion' takes 1 to 2
    // arguments (motion MOTION [FILE]), found 0".
    const std::size_t required = static_cast<std::size_t>(
        std::count_if(command->args.begin(), command->args.end(), [](const ArgSpec& a) { return !a.optional; }));
    if (given < required || given > command->args.size()) {
        const std::string wanted = required == command->args.size()
                                       ? plural(required, "argument")
                                       : std::to_string(required) + " to " + plural(command->args.size(), "argument");
        return "'" + command->name + "' takes " + wanted + " (" + command->usage() + "), found " +
               std::to_string(given);
    }
    // Only the arguments given get an entry, matched by position. An action therefore tells a
    // left-out optional argument by size(), and asking for its text throws.
    std::vector<ScriptArg> args(given);
    for (std::size_t i = 0; i < given; ++i)
        if (auto why = read_arg(command->args[i], words[i + 2], args[i]); !why.empty()) return why;
    step.time = *time;
    step.line = line.number;
    // The step shares ownership of the command, so it stays playable after the command set is
    // gone.
    step.command = command;
    step.args = ScriptArgs(std::move(args));
    // Runs last, on the step's own arguments, so that what the check prepares stays with the step
    // until its action runs.
    if (command->check) return command->check(step.args);
    return {};
}

}  // namespace

const std::string& ScriptArgs::text(std::size_t i) const {
    return engine::at(args_, static_cast<std::ptrdiff_t>(i)).text;
}

double ScriptArgs::number(std::size_t i) const {
    // The argument's kind is not checked: one read as Text or Key answers 0.0 here.
    return engine::at(args_, static_cast<std::ptrdiff_t>(i)).number;
}

engine::KeyCode ScriptArgs::key(std::size_t i) const {
    // Likewise gives KeyCode::None for an argument that was not read as a key.
    return engine::at(args_, static_cast<std::ptrdiff_t>(i)).key;
}

std::vector<std::string> ScriptArgs::texts() const {
    std::vector<std::string> out;
    for (const auto& a : args_) out.push_back(a.text);
    return out;
}

// Optional arguments appear in brackets, as in "motion MOTION [FILE]".
std::string ScriptCommand::usage() const {
    std::string u = name;
    for (const auto& a : args) u += a.optional ? " [" + a.placeholder + "]" : " " + a.placeholder;
    return u;
}

void ScriptCommandSet::add(ScriptCommand command) {
    // Names must be unique because find returns the first match, and a second command of the same
    // name would never be reached.
    if (find(command.name))
        throw std::invalid_argument("script command '" + command.name + "' added twice");
    commands_.push_back(std::make_shared<const ScriptCommand>(std::move(command)));
}

void ScriptCommandSet::add(std::string_view name, std::vector<ArgSpec> args, ScriptAction action) {
    add(ScriptCommand{std::string(name), std::move(args), std::move(action), {}});
}

std::shared_ptr<const ScriptCommand> ScriptCommandSet::find(std::string_view name) const {
    for (const auto& c : commands_)
        if (c->name == name) return c;
    return nullptr;
}

std::vector<std::string> ScriptCommandSet::names() const {
    std::vector<std::string> out;
    for (const auto& c : commands_) out.push_back(c->name);
    // Sorting makes the list in the unknown-command error independent of the order in which
    // commands were added.
    std::sort(out.begin(), out.end());
    return out;
}

engine::Quat head_rotation(float yaw_degrees, float pitch_degrees) {
    // The right-hand factor turns first. Swapped, a pitch after a yaw of 90 degrees would turn
    // about the way the head faces and come out as a roll.
    return glm::angleAxis(glm::radians(yaw_degrees), engine::kUp) *
           glm::angleAxis(glm::radians(pitch_degrees), engine::kRight);
}

// Every device action holds `device` by reference, so it must outlive the set and the scripts
// parsed with it.
ScriptCommandSet device_commands(engine::ScriptedDevice& device, std::function<void()> on_quit) {
    namespace cmd = script_command;
    const ArgSpec key{ArgKind::Key, "KEY"};
    auto number = [](std::string placeholder) {
        return ArgSpec{ArgKind::Number, std::move(placeholder)};
    };
    ScriptCommandSet set;
    set.add(cmd::kPress, {key}, [&device](const ScriptArgs& a) { device.press(a.key(0)); });
    set.add(cmd::kHold, {key}, [&device](const ScriptArgs& a) { device.hold(a.key(0)); });
    set.add(cmd::kRelease, {key}, [&device](const ScriptArgs& a) { device.release(a.key(0)); });
    set.add(cmd::kAxis, {{ArgKind::Text, "NAME"}, number("VALUE")},
            [&device](const ScriptArgs& a) { device.set_axis(a.text(0), a.number_f(1)); });
    set.add(cmd::kMouse, {number("X"), number("Y")}, [&device](const ScriptArgs& a) {
        device.set_mouse_position({a.number_f(0), a.number_f(1)});
    });
    set.add(cmd::kHead, {number("YAW"), number("PITCH")}, [&device](const ScriptArgs& a) {
        device.set_head_orientation(head_rotation(a.number_f(0), a.number_f(1)));
    });
    set.add(cmd::kAccel, {number("X"), number("Y"), number("Z")}, [&device](const ScriptArgs& a) {
        device.set_acceleration({a.number_f(0), a.number_f(1), a.number_f(2)});
    });
    set.add(cmd::kQuit, {}, [on_quit = std::move(on_quit)](const ScriptArgs&) {
        // An empty on_quit makes `quit` a step that does nothing.
        if (on_quit) on_quit();
    });
    return set;
}

engine::LoadResult<InputScript> parse_input_script(std::string_view text, std::string file,
                                                   const ScriptCommandSet& commands) {
    InputScript script;
    script.file = file;
    // Empty until the first step is read, so the first line may start at any time from 0.
    std::optional<double> previous_time;
    for (const auto& line : engine::meaningful_lines(text)) {
        ScriptStep step;
        if (auto why = read_step(line, commands, previous_time, step); !why.empty())
            return engine::InputFileError{file, line.number, why};
        previous_time = step.time;
        script.steps.push_back(std::move(step));
    }
    if (script.steps.empty())
        return engine::InputFileError{file, 0,
                                      "the script has no commands (each line is a time and a command, "
                                      "such as '0.5 press Space')"};
    return script;
}

engine::LoadResult<InputScript> load_input_script(const std::filesystem::path& path,
                                                  const ScriptCommandSet& commands) {
    // A read that fails ends here with its own error, before any parsing.
    auto text = engine::read_input_file(path, kMaxScriptBytes);
    if (!text.ok()) return text.error();
    return parse_input_script(text.value(), path.string(), commands);
}

ScriptPlayer::ScriptPlayer(InputScript script, engine::Log* log)
    : script_(std::move(script)), log_(log) {}

// Catches up in one call: with steps at 0, 0.5, 0.5 and 2, a first call at 0.6 runs three and
// returns 3. A step exactly at game_time is due.
std::size_t ScriptPlayer::advance(double game_time) {
    std::size_t ran = 0;
    while (next_ < script_.steps.size() && script_.steps[next_].time <= game_time) {
        // next_ moves on before the action runs, so a step that throws is not tried again on the
        // next call.
        const ScriptStep& step = script_.steps[next_++];
        ++ran;
        try {
            step.command->action(step.args);
        } catch (const std::exception& e) {
            // Counted even without a log. The step also stays in the returned number, which tells
            // how many were run, not how many succeeded.
            ++failed_;
            if (log_)
                log_->error(engine::InputFileError{
                    script_.file, step.line, "'" + step.command->name + "' failed: " + e.what()}
                                .message());
        }
    }
    return ran;
}

}  // namespace app
