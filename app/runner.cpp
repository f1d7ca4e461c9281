#include "app/runner.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <system_error>
#include <vector>

#include "app/desk.h"
#include "app/game_commands.h"
#include "app/input_script.h"
#include "app/motion_source.h"
#include "app/steering.h"
#include "app/stop_signals.h"
#include "app/transcript.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/adverts.h"
#include "engine/platform/local_advert_service.h"
#include "engine/store/folder_lock.h"
#include "engine/store/store.h"
#include "game/world/diagnostics_switch.h"
#include "scenes/registry.h"

namespace app {

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
/// Played when no --input is given: a whole race from the menu to its results board and back.
constexpr const char* kDefaultScript = "examples/race_from_menu.script";

// The default script: in the source tree above the executable, or under the working folder.
std::filesystem::path DefaultScript() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> places;
    if (const char* source = std::getenv("JOGTRAIL_SOURCE_DIR")) places.emplace_back(source);
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    for (fs::path dir = exe.parent_path(); !ec && !dir.empty() && places.size() < 6; dir = dir.parent_path()) {
        places.push_back(dir);
        if (dir == dir.root_path()) break;
    }
    places.push_back(fs::current_path(ec));
    for (const fs::path& p : places)
        if (fs::exists(p / kDefaultScript, ec)) return p / kDefaultScript;
    return kDefaultScript;
}

// The data folder is this game's while it plays; nullopt when the game may go on, else the
// exit code.
std::optional<int> HoldDataFolder(engine::FolderLock& lock, const std::filesystem::path& store_file,
                                  engine::Log& log, std::ostream& err) {
    const std::filesystem::path folder = store_file.parent_path();
    switch (lock.take(folder)) {
        case engine::FolderLock::Outcome::held:
            return std::nullopt;
        case engine::FolderLock::Outcome::in_use:
            err << "jogtrail: another game" << (lock.holder() > 0 ? fmt::format(" (process {})", lock.holder()) : "")
                << " is playing on the data folder '" << folder.string()
                << "'; end it first, or play on another folder with --data-dir\n";
            return exit_code::kFolderInUse;
        case engine::FolderLock::Outcome::failed:
            log.warning("data folder: " + lock.problem() +
                        "; playing without its lock, so a second game on it could overwrite this one's progress");
            return std::nullopt;
    }
    return std::nullopt;
}

// The exit code at the end of play, with its reason on `err`.
int EndCode(const engine::Store& store, const ScriptPlayer& player, std::ostream& err) {
    if (store.save_failed()) {
        err << "jogtrail: the last save failed: progress since the last good save is not on disk\n";
        return exit_code::kSaveFailed;
    }
    if (store.dirty()) {
        err << "jogtrail: the settings were kept in memory only: this game's progress is not on disk\n";
        return exit_code::kSaveFailed;
    }
    if (const std::size_t failed = player.steps_failed(); failed > 0) {
        err << "jogtrail: " << failed << (failed == 1 ? " step" : " steps") << " of the script failed (see above)\n";
        return exit_code::kStepFailed;
    }
    return exit_code::kPlayed;
}

}  // namespace

int run(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << usage_text();
        return exit_code::kPlayed;
    }
    engine::World world;
    bool quit_by_script = false;

    // Everything the player gave us is read before the game starts.
    std::shared_ptr<engine::AccelSource> motion;
    if (!options.accel_trace.empty()) {
        MotionLoad loaded = accel_option(options.accel_trace, options.accel_units);
        if (!loaded.source) {
            err << "jogtrail: " << loaded.error << '\n';
            return exit_code::kBadInput;
        }
        motion = loaded.source;
    }
    ScriptCommandSet commands = device_commands(world.input().device(), [&] { quit_by_script = true; });
    Steering steering(world);
    add_game_commands(commands, world, options.accel_units, &steering);
    // In a window the player plays by hand unless a script is given.
    InputScript script_steps;
    if (!options.window || !options.input_script.empty()) {
        const std::string script = options.input_script.empty() ? DefaultScript().string() : options.input_script;
        auto loaded = load_input_script(script, commands);
        if (!loaded.ok()) {
            err << "jogtrail: " << loaded.error().message() << '\n';
            return exit_code::kBadInput;
        }
        script_steps = std::move(loaded.value());
    }
    ScriptPlayer player(std::move(script_steps), &world.log());

    const Detail detail = options.quiet ? Detail::Quiet : options.verbose ? Detail::Verbose : Detail::Normal;
    Transcript transcript(world, out, err, detail, options.json_lines ? Format::JsonLines : Format::Text);
    world.log().set_limit(10000);
    world.log().set_sink([&](const engine::LogLine& line) { transcript.log_line(line); });

    if (options.random_start) world.random().reset(*options.random_start);
    // Headless play runs far faster than real time: the local adverts load at once, and the
    // player closes each one at once.
    world.service<engine::Adverts>().set_service(
        std::make_shared<engine::LocalAdvertService>(engine::LocalAdvertService::Settings{0.0, false, 0.0}));
    if (options.advert_unit) world.service<engine::Adverts>().set_unit_override(*options.advert_unit);
    if (options.diagnostics) world.service<DiagnosticsRun>().shown = *options.diagnostics;
    // From here on a stop signal ends the game orderly.
    StopSignals signals;
    const std::filesystem::path store_file = engine::Store::default_file(options.data_dir);
    engine::FolderLock lock;
    if (auto refused = HoldDataFolder(lock, store_file, world.log(), err)) return *refused;
    world.store().open(store_file);
    if (motion) world.input().device().set_accel_source(motion);
    std::unique_ptr<Desk> desk;
    if (options.window || !options.screenshot.empty()) {
        std::string why;
        desk = Desk::open(options, world, why);
        if (!desk) {
            err << "jogtrail: " << why << '\n';
            return exit_code::kInternalError;
        }
    }

    scenes::register_all(world);
    try {
        world.scenes().load(0);
        const double end = options.window && !options.seconds_given ? 1e7 : options.seconds;
        while (world.time().real_time + 1e-9 < end && !world.quit_requested() && !quit_by_script &&
               !StopSignals::received()) {
            if (desk && !desk->before_frame()) break;
            player.advance(world.time().real_time);
            steering.before_frame(kFrameTime);
            world.step(kFrameTime);
            if (desk) desk->after_frame();
            transcript.after_frame();
            // Whoever reads the transcript through a pipe sees each frame's lines as they come,
            // "stored:" among them.
            out.flush();
        }
    } catch (const std::bad_alloc&) {
        // Unwinding gave memory back: what the store holds is whole, so save it before going.
        const bool saved = world.store().flush() && world.store().saved();
        err << "jogtrail: out of memory while playing; " << (saved ? "the progress so far was saved" : "could not save")
            << '\n';
        return exit_code::kBadInput;
    }
    if (const int signal = StopSignals::received())
        transcript.stopped_by(StopSignals::name(signal));
    world.quit();
    transcript.finish(world.time().real_time);
    const int code = EndCode(world.store(), player, err);
    if (desk && !desk->finish(err) && code == exit_code::kPlayed) return exit_code::kBadInput;
    return code;
}

int main_with_args(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        ParseResult parsed = parse_options(args);
        if (!parsed.error.empty()) {
            err << "jogtrail: " << parsed.error << '\n';
            return exit_code::kBadInput;
        }
        return run(parsed.options, out, err);
    } catch (const std::bad_alloc&) {
        err << "jogtrail: out of memory (an input file may be too large for this machine)\n";
        return exit_code::kBadInput;
    } catch (const std::exception& e) {
        err << "jogtrail: internal error: " << e.what() << '\n';
        return exit_code::kInternalError;
    }
}

}  // namespace app
