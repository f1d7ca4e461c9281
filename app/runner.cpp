#include "app/runner.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>
#include <vector>

#include "app/game_commands.h"
#include "app/input_script.h"
#include "app/motion_source.h"
#include "app/steering.h"
#include "app/transcript.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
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

}  // namespace

int run(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << usage_text();
        return 0;
    }
    engine::World world;
    bool quit_by_script = false;

    // Everything the player gave us is read before the game starts.
    std::shared_ptr<engine::AccelSource> motion;
    if (!options.accel_trace.empty()) {
        MotionLoad loaded = accel_option(options.accel_trace, options.accel_units);
        if (!loaded.source) {
            err << "jogtrail: " << loaded.error << '\n';
            return 2;
        }
        motion = loaded.source;
    }
    ScriptCommandSet commands = device_commands(world.input().device(), [&] { quit_by_script = true; });
    Steering steering(world);
    add_game_commands(commands, world, options.accel_units, &steering);
    const std::string script = options.input_script.empty() ? DefaultScript().string() : options.input_script;
    auto loaded = load_input_script(script, commands);
    if (!loaded.ok()) {
        err << "jogtrail: " << loaded.error().message() << '\n';
        return 2;
    }
    ScriptPlayer player(std::move(loaded.value()), &world.log());

    const Detail detail = options.quiet ? Detail::Quiet : options.verbose ? Detail::Verbose : Detail::Normal;
    Transcript transcript(world, out, err, detail, options.json_lines ? Format::JsonLines : Format::Text);
    world.log().set_limit(10000);
    world.log().set_sink([&](const engine::LogLine& line) { transcript.log_line(line); });

    if (options.random_start) world.random().reset(*options.random_start);
    world.store().open(engine::Store::default_file(options.data_dir));
    if (motion) world.input().device().set_accel_source(motion);

    scenes::register_all(world);
    world.scenes().load(0);

    const double end = options.seconds;
    while (world.time().real_time + 1e-9 < end && !world.quit_requested() && !quit_by_script) {
        player.advance(world.time().real_time);
        steering.before_frame(kFrameTime);
        world.step(kFrameTime);
        transcript.after_frame();
    }
    world.quit();
    transcript.finish(world.time().real_time);
    return 0;
}

int main_with_args(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParseResult parsed = parse_options(args);
    if (!parsed.error.empty()) {
        err << "jogtrail: " << parsed.error << '\n';
        return 2;
    }
    return run(parsed.options, out, err);
}

}  // namespace app
