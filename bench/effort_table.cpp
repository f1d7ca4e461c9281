// The race of the first area from the menu, played headless by the jogtrail game as a player
// would (the head steered where the course goes), once for each cadence and effort of a jog: the
// race time each one gives. The last entry prints them as a table, cadence by effort; a harder or
// quicker jog never runs slower.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

#include <utility>
#include <vector>

#include "app/runner.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kEfforts[] = {"light", "steady", "hard"};
constexpr int kCadenceTenths[] = {15, 20, 25, 30, 35};

struct Race {
    double seconds = -1.0;  // the board's time; negative when the race was not finished
    int place = 0;
};

std::map<std::pair<int, int>, Race>& Results() {
    static std::map<std::pair<int, int>, Race> results;
    return results;
}

/// The board's "Time: mm:ss.hh" and "Place: n" lines of a quiet run.
Race ReadBoard(const std::string& out) {
    Race race;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (const auto at = line.find("Time: "); at != std::string::npos && line.size() >= at + 14)
            race.seconds = std::stoi(line.substr(at + 6, 2)) * 60.0 + std::stod(line.substr(at + 9));
        if (const auto at = line.find("Place: "); at != std::string::npos) race.place = std::stoi(line.substr(at + 7));
    }
    return race;
}

/// The jog starts this far into the countdown, a moment before the start, at one of a few
/// moments so that no single step's timing decides the race: each entry is the mean of them.
constexpr double kJogStarts[] = {14.0, 14.13, 14.29, 14.41};

Race PlayRace(double cadence, const char* effort, double jogStart) {
    const fs::path dir = fs::temp_directory_path() / ("jogtrail-effort-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path script = dir / "race.script";
    std::ofstream(script) << "0.5  click \"Splash: Continue\"\n"
                             "2.5  click \"MainPanel: Events\"\n"
                             "4.0  click \"EventsPanel: Race\"\n"
                             "5.5  click \"EventPanel: Play\"\n"
                             "10.5 click \"Intro: Start\"\n"
                             "10.5 steer on\n"
                          << jogStart << " motion jog:cadence=" << cadence << ",effort=" << effort << "\n";
    std::ostringstream out, err;
    app::main_with_args({"--input", script.string(), "--data-dir", (dir / "data").string(), "--random-start", "7",
                         "--seconds", "120", "--quiet"},
                        out, err);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return ReadBoard(out.str());
}

void RaceTime(benchmark::State& state) {
    const int tenths = static_cast<int>(state.range(0));
    const int effort = static_cast<int>(state.range(1));
    Race race;
    for (auto _ : state) {
        race = {};
        double seconds = 0.0;
        for (double start : kJogStarts) {
            const Race one = PlayRace(tenths / 10.0, kEfforts[effort], start);
            if (one.seconds < 0.0) {
                seconds = -1.0;
                break;
            }
            seconds += one.seconds / std::size(kJogStarts);
            race.place = std::max(race.place, one.place);
        }
        race.seconds = seconds;
    }
    Results()[{tenths, effort}] = race;
    state.SetLabel(std::string(kEfforts[effort]) + " jog, " + std::to_string(tenths / 10) + "." +
                   std::to_string(tenths % 10) + " steps a second");
    state.counters["race_s"] = race.seconds;
    state.counters["place"] = race.place;
}
BENCHMARK(RaceTime)
    ->ArgsProduct({{15, 20, 25, 30, 35}, {0, 1, 2}})
    ->ArgNames({"cadence_tenths", "effort"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// The table of the runs above: race seconds (the worst place), by cadence and effort.
void EffortTable(benchmark::State& state) {
    for (auto _ : state) {
    }
    std::printf("\nRace time of the first area's race (seconds, worst place of the runs), steered:\n\n");
    std::printf("| steps a second |");
    for (const char* e : kEfforts) std::printf(" %s |", e);
    std::printf("\n|---|---|---|---|\n");
    for (int tenths : kCadenceTenths) {
        std::printf("| %d.%d |", tenths / 10, tenths % 10);
        for (int e = 0; e < 3; ++e) {
            const auto found = Results().find({tenths, e});
            if (found == Results().end() || found->second.seconds < 0.0) std::printf(" not finished |");
            else std::printf(" %.2f (%d) |", found->second.seconds, found->second.place);
        }
        std::printf("\n");
    }
    std::printf("\n");
}
BENCHMARK(EffortTable)->Iterations(1);

}  // namespace
