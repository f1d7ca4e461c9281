// The world scene as a player plays it: one frame in free roam with the avatar jogging, and one
// of a steered race that finishes and starts again from its results board, each beside the bare
// Bullet step of the same world in the same run; the race start; the whole game headless as the
// executable plays it, in simulated seconds per second; and the resident memory with the world
// scene loaded.
//
// The frames are the executable's: 60 a second, the physics at its fixed step of 0.02 s (so five
// frames in six hold a physics step), timed on wall time. Each benchmark run plays on a new, empty
// data folder of its own; not one per frame, which would load the world anew for every frame
// timed, nor one per race, as back-to-back races in one loaded world keep their rows and trophies
// in one store as a player's do.
//
// Counters: x_bare_step is the frame's time over the bare Bullet step of the same world
// (bench::bare_bullet_step, one step after each frame); hour_s is the wall time an hour of this
// play takes headless at the game's rates (216,000 frames), hour_bare_s what the 180,000 bare
// Bullet steps of that hour take alone, the floor an hour of racing cannot go under whatever the
// game does. That bare step is stock Bullet's: own_step_us, hour_own_s and x_own_step do the same
// with a twin set up as the game sets up its own world (its capsule contacts, bounds refreshed only
// for what moves), the cost of the game's Bullet world itself. Measured on a busy machine: a race
// frame about 40 to 70 us, 1.4 to 1.6 times its stock bare step of 28 to 43 us and about 5 times
// the game's own bare step of about 9 us; an hour of back-to-back races 8.6 to 15 s, of which the
// game's own bare steps alone take 1.6 to 2 s, so an hour of racing in under a second is out of
// reach of the physics alone.
// The free-roam frame (about 50 us) comes in under its bare step (about 100 us): the stock Bullet
// world works out the bounds of every collider and the contacts of every overlapping pair in each
// step, where the game's own Bullet world looks only at what moved and at the pairs that can touch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "app/runner.h"
#include "bench/support/bullet_twin.h"
#include "bench/support/played_game.h"
#include "bench/support/world_scene.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/time/time.h"
#include "engine/ui/click.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/scene_names.h"
#include "scenes/world/world_scene.h"

namespace {

constexpr double kFrame = 0.02;
constexpr double kFramesPerHour = 3600.0 * 60.0;
constexpr double kStepsPerHour = 3600.0 / 0.02;
/// Free roam: 40 s of jogging.
constexpr benchmark::IterationCount kFreeRoamFrames = 40 * 60;
/// About three races with their countdowns and results boards (one takes about a minute).
constexpr benchmark::IterationCount kRaceFrames = 190 * 60;

/// Resident memory of the process, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The frames a benchmark times, each beside a bare Bullet step of the same world taken just
// after it (untimed for the benchmark, timed on its own).
struct FrameTimes {
    bench::BulletTwin twin;
    bench::BulletTwin own;  // set up as the game's world is
    double frames = 0.0, frame_s = 0.0, worst_s = 0.0, bare_s = 0.0, own_s = 0.0;

    explicit FrameTimes(engine::World& world)
        : twin(world.service<engine::PhysicsWorld>()),
          own(world.service<engine::PhysicsWorld>(), bench::BulletTwin::Setup::AsTheGame) {}

    void time(benchmark::State& state, bench::PlayedGame& game) {
        const auto t0 = std::chrono::steady_clock::now();
        game.frame();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        frames += 1.0;
        frame_s += s;
        worst_s = std::max(worst_s, s);
        bare_s += bench::bare_bullet_step(twin, engine::Time{}.fixed_delta_time);
        own_s += bench::bare_bullet_step(own, engine::Time{}.fixed_delta_time);
    }

    /// The frame against the bare step, the worst frame, and what an hour of play costs at the
    /// game's rates beside what the bare steps of that hour cost.
    void report(benchmark::State& state) const {
        if (frames == 0.0) return;
        const double frame = frame_s / frames, bare = bare_s / frames;
        state.counters["x_bare_step"] = frame / bare;
        state.counters["bare_step_us"] = bare * 1e6;
        state.counters["worst_frame_us"] = worst_s * 1e6;
        state.counters["hour_s"] = frame * kFramesPerHour;
        state.counters["hour_bare_s"] = bare * kStepsPerHour;
        state.counters["own_step_us"] = own_s / frames * 1e6;
        state.counters["x_own_step"] = frame_s / own_s;
        state.counters["hour_own_s"] = own_s / frames * kStepsPerHour;
    }
};

// Free roam in the first area from the menu, the avatar jogging; each frame as the executable
// plays it.
void WorldFrameFreeRoam(benchmark::State& state) {
    bench::PlayedGame game;
    game.command("click \"Splash: Continue\"");
    game.play_until([&] { return game.shown("MainPanel: Free roam"); }, 10.0);
    game.command("click \"MainPanel: Free roam\"");
    game.play_until([&] { return game.shown("FreeRoamPanel: Play"); }, 10.0);
    game.command("click \"FreeRoamPanel: Play\"");
    game.play_for(8.0);
    game.command("motion jog:cadence=2.5");
    game.play_for(4.0);
    FrameTimes times(game.world());
    for (auto _ : state) {
        times.time(state, game);
        state.ResumeTiming();
    }
    times.report(state);
    state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(WorldFrameFreeRoam)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(kFreeRoamFrames);

// The player's side of a race played again and again: start at the intro, jog once the
// countdown is nearly over with the head following the course, stop at the results board and
// choose "Again" there.
class RaceAgainAndAgain {
public:
    explicit RaceAgainAndAgain(bench::PlayedGame& game) : game_(game) {}

    int races() const { return races_; }

    /// Called after each frame (untimed): what the player does as the next frame starts. The
    /// player looks at the screen twice a second (looking for a control by name walks the whole
    /// world).
    void after_frame() {
        if (++frames_ % kFramesPerLook != 0) return;
        const double now = game_.now();
        switch (leg_) {
            case Leg::Intro:
                if (!game_.shown("Intro: Start")) break;
                if (now - since_ < kReading) break;
                game_.at_next_frame("click \"Intro: Start\"");
                game_.at_next_frame("steer on");
                next(Leg::Countdown);
                break;
            case Leg::Countdown:
                if (now - since_ < kCountdown) break;
                game_.at_next_frame("motion jog:cadence=2.5");
                next(Leg::Racing);
                break;
            case Leg::Racing:
                if (!game_.shown("Board: Again")) break;
                game_.at_next_frame("motion rest");
                ++races_;
                next(Leg::Board);
                break;
            case Leg::Board:
                if (now - since_ < kReading) break;
                game_.at_next_frame("click \"Board: Again\"");
                next(Leg::Intro);
                break;
        }
        if (now - since_ > kStuck) throw std::runtime_error("the race did not go on as a player plays it");
    }

private:
    enum class Leg { Intro, Countdown, Racing, Board };
    static constexpr double kReading = 1.5, kCountdown = 4.5, kStuck = 120.0;
    static constexpr int kFramesPerLook = 30;

    void next(Leg leg) {
        leg_ = leg;
        since_ = game_.now();
    }

    bench::PlayedGame& game_;
    Leg leg_ = Leg::Intro;
    double since_ = 0.0;
    int races_ = 0;
    int frames_ = 0;
};

// The race of the first area from the menu, finished and started again from its results board,
// on and on: every frame of it is timed (the countdowns, the results boards and their saves, and
// the frame that loads the world anew for "Again", included), as an hour of back-to-back races
// plays them.
void WorldFrameRace(benchmark::State& state) {
    bench::PlayedGame game;
    for (const char* control : {"Splash: Continue", "MainPanel: Events", "EventsPanel: Race", "EventPanel: Play"}) {
        game.play_until([&] { return game.shown(control); }, 15.0);
        game.command(std::string("click \"") + control + "\"");
    }
    RaceAgainAndAgain player(game);
    game.play_until([&] { return game.shown("Intro: Start"); }, 15.0);
    FrameTimes times(game.world());
    try {
        for (auto _ : state) {
            times.time(state, game);
            player.after_frame();
            state.ResumeTiming();
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    times.report(state);
    state.counters["races"] = player.races();
    state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(WorldFrameRace)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(kRaceFrames);

// The race start alone, as the countdown's end calls it: the runners set going, the hosts'
// markers hidden, the best record read; the runners, hosts and course are found by tag and type
// among the world's objects.
void RaceStart(benchmark::State& state) {
    engine::World world;
    bench::into_the_world(world, GameMode::Race, kFrame);
    EventController& runner = *world.find(SceneNames::runnerAvatarName)->get_component<EventController>();
    engine::click(world, scenes::WorldNames::introStart);
    world.run_for(5.2, kFrame);
    for (auto _ : state) {
        runner.AnimSet();
        runner.Startevent();
    }
    state.counters["objects"] = static_cast<double>(world.object_count());
}
// Each start leaves its timers behind (no frame runs to end them), and the world checks every
// one of them for every component it frees: a fixed count of starts keeps the teardown short.
BENCHMARK(RaceStart)->Unit(benchmark::kMicrosecond)->Iterations(2000);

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
