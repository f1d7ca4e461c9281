// The world scene: one frame (0.02 s, one physics step) in free roam with the avatar jogging,
// and one during a race of the avatar against four opponents; the race start; the whole game
// headless as the executable plays it, in simulated seconds per second; and the resident memory
// with the world scene loaded.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/runner.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/click.h"
#include "game/input/generated_motion.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "scenes/registry.h"
#include "scenes/world/world_scene.h"

namespace {

constexpr double kFrame = 0.02;

/// Resident memory of the process, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The world scene loaded from the menu with `mode` in area 0, the avatar jogging.
void IntoTheWorld(engine::World& world, int mode) {
    scenes::register_all(world);
    world.scenes().load(SceneNames::menuBuildIndex);
    world.step(kFrame, 1);
    CurrentGameState(world).gameMode = mode;
    world.scenes().load(SceneNames::worldSceneName);
    world.input().device().set_accel_source(ParseGeneratedMotion("jog:cadence=2.5").motion);
    world.run_for(5.0, kFrame);
}

void WorldFrameFreeRoam(benchmark::State& state) {
    engine::World world;
    IntoTheWorld(world, GameMode::FreeRoam);
    for (auto _ : state) world.step(kFrame, 1);
    state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(WorldFrameFreeRoam)->Unit(benchmark::kMicrosecond);

// The race runs about 25 s: the frames measured stay inside it, the race restarting whenever it
// has ended.
void WorldFrameRace(benchmark::State& state) {
    engine::World world;
    IntoTheWorld(world, GameMode::Race);
    EventController& runner = *world.find(SceneNames::runnerAvatarName)->get_component<EventController>();
    auto start = [&] {
        engine::click(world, scenes::WorldNames::introStart);
        world.run_for(5.2, kFrame);
    };
    start();
    for (auto _ : state) {
        world.step(kFrame, 1);
        if (!runner.eventRunning) {
            state.PauseTiming();
            runner.Restartevent();
            world.run_for(5.0, kFrame);
            start();
            state.ResumeTiming();
        }
    }
    state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(WorldFrameRace)->Unit(benchmark::kMicrosecond);

// The race start alone, as the countdown's end calls it: the runners set going, the hosts'
// markers hidden, the best record read; the runners, hosts and course are found by tag and type
// among the world's objects.
void RaceStart(benchmark::State& state) {
    engine::World world;
    IntoTheWorld(world, GameMode::Race);
    EventController& runner = *world.find(SceneNames::runnerAvatarName)->get_component<EventController>();
    engine::click(world, scenes::WorldNames::introStart);
    world.run_for(5.2, kFrame);
    for (auto _ : state) {
        runner.AnimSet();
        runner.Startevent();
    }
    state.counters["objects"] = static_cast<double>(world.object_count());
}
BENCHMARK(RaceStart)->Unit(benchmark::kMicrosecond);

// The executable's whole main job: the race from the menu, headless at 60 frames a second.
void HeadlessRaceFromTheMenu(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "jogtrail-bench-store";
    const char* source = std::getenv("JOGTRAIL_SOURCE_DIR");
    const std::string script = std::string(source ? source : ".") + "/examples/race_from_menu.script";
    double simulated = 0.0;
    for (auto _ : state) {
        std::ostringstream out, err;
        app::main_with_args({"--quiet", "--input", script, "--data-dir", dir.string()}, out, err);
        // The run's last line: "[   48.03] played 48.0 s".
        const std::string text = out.str();
        const auto at = text.rfind("played ");
        if (at != std::string::npos) simulated += std::strtod(text.c_str() + at + 7, nullptr);
    }
    std::filesystem::remove_all(dir);
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(HeadlessRaceFromTheMenu)->Unit(benchmark::kMillisecond);

}  // namespace
