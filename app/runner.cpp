#include "app/runner.h"

#include <fmt/format.h>

#include <memory>
#include <ostream>
#include <vector>

#include "app/input_script.h"
#include "engine/core/world.h"
#include "engine/input/accel_trace.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "scenes/registry.h"

namespace app {

namespace {
constexpr double kFrameTime = 1.0 / 60.0;

std::string stamp(double t) { return fmt::format("[{:8.2f}]", t); }
}  // namespace

int run(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << usage_text();
        return 0;
    }
    engine::World world;
    bool quit_by_script = false;

    // Everything the player gave us is read before the game starts.
    std::shared_ptr<engine::AccelTrace> trace;
    if (!options.accel_trace.empty()) {
        auto loaded = engine::AccelTrace::load(options.accel_trace, options.accel_units);
        if (!loaded.ok()) {
            err << "jogtrail: " << loaded.error().message() << '\n';
            return 2;
        }
        trace = std::make_shared<engine::AccelTrace>(std::move(loaded.value()));
    }
    ScriptCommandSet commands = device_commands(world.input().device(), [&] { quit_by_script = true; });
    std::unique_ptr<ScriptPlayer> player;
    if (!options.input_script.empty()) {
        auto loaded = load_input_script(options.input_script, commands);
        if (!loaded.ok()) {
            err << "jogtrail: " << loaded.error().message() << '\n';
            return 2;
        }
        player = std::make_unique<ScriptPlayer>(std::move(loaded.value()), &world.log());
    }

    world.log().set_limit(10000);
    world.log().set_sink([&](const engine::LogLine& line) {
        bool show = options.verbose || (!options.quiet && line.level != engine::LogLevel::Info) ||
                    line.level == engine::LogLevel::Error;
        if (!show && !options.quiet && line.text.rfind("scene loaded: ", 0) == 0) show = true;
        if (!show) return;
        auto& to = line.level == engine::LogLevel::Error ? err : out;
        to << stamp(world.time().time) << ' ';
        if (line.level != engine::LogLevel::Info) to << engine::level_name(line.level) << ": ";
        to << line.text << '\n';
    });

    if (options.random_start) world.random().reset(*options.random_start);
    world.store().open(engine::Store::default_file(options.data_dir));
    if (trace) world.input().device().set_accel_source(trace);

    scenes::register_all(world);
    world.scenes().load(0);

    const double end = options.seconds;
    while (world.time().real_time + 1e-9 < end && !world.quit_requested() && !quit_by_script) {
        if (player) player->advance(world.time().real_time);
        world.step(kFrameTime);
    }
    world.quit();
    if (!options.quiet) out << stamp(world.time().time) << " played " << fmt::format("{:.1f}", world.time().real_time)
                            << " s\n";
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
