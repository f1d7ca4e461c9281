#pragma once
// The headless game as the executable plays it, for a benchmark to time frame by frame: a world
// on a data folder of its own (new and empty), the splash scene loaded, the script commands a
// player's script uses (click, motion, steer...), the head turned towards the event's way while
// steering is on, and the transcript told of every frame (into nowhere) at the executable's
// frame rate, the physics at its fixed step.
//
//   bench::PlayedGame game;
//   game.command("click \"Splash: Continue\"");   // a script line, run now
//   game.at_next_frame("steer on");                // a script line, run as the next frame starts
//   game.frame();                                  // one frame, as the executable steps it
//   game.play_until([&] { return game.shown("Intro: Start"); }, 30.0);

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_commands.h"
#include "app/input_script.h"
#include "app/steering.h"
#include "app/transcript.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/adverts.h"
#include "engine/platform/local_advert_service.h"
#include "engine/store/store.h"
#include "scenes/registry.h"

namespace bench {

class PlayedGame {
public:
    /// The executable's frame: 60 frames a second.
    static constexpr double kFrameTime = 1.0 / 60.0;

    PlayedGame() : folder_(NewFolder()) {
        commands_ = app::device_commands(world_.input().device(), [] {});
        app::add_game_commands(commands_, world_, "", &steering_);
        world_.log().set_limit(10000);
        world_.log().set_sink([this](const engine::LogLine& line) { transcript_.log_line(line); });
        world_.random().reset(1);
        world_.service<engine::Adverts>().set_service(
            std::make_shared<engine::LocalAdvertService>(engine::LocalAdvertService::Settings{0.0, false, 0.0}));
        world_.store().open(engine::Store::default_file(folder_));
        scenes::register_all(world_);
        world_.scenes().load(0);
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;
    ~PlayedGame() {
        world_.quit();
        world_.log().set_sink({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    engine::World& world() { return world_; }
    double now() const { return world_.time().real_time; }

    /// One frame as the executable steps it: the script lines due, the head's turn, the world's
    /// step, the transcript.
    void frame() {
        for (const std::string& line : due_) command(line);
        due_.clear();
        steering_.before_frame(kFrameTime);
        world_.step(kFrameTime);
        transcript_.after_frame();
    }

    /// Runs one script line now ("click \"Board: Again\"", "motion jog:cadence=2.5"); a line
    /// that cannot be read or fails throws std::runtime_error with the reason.
    void command(const std::string& line) {
        auto it = parsed_.find(line);
        if (it == parsed_.end()) {
            auto loaded = app::parse_input_script("0 " + line, "benchmark", commands_);
            if (!loaded.ok()) throw std::runtime_error(loaded.error().message());
            it = parsed_.emplace(line, std::move(loaded.value().steps.at(0))).first;
        }
        it->second.command->action(it->second.args);
    }

    /// Runs a script line at the start of the next frame, as the executable's script player does.
    void at_next_frame(std::string line) { due_.push_back(std::move(line)); }

    /// Whether an active object of this name is in the scene (a control on screen).
    bool shown(std::string_view name) const { return static_cast<bool>(world_.find(name)); }

    /// Frames until `done` holds; std::runtime_error when it does not within `seconds`.
    void play_until(const std::function<bool()>& done, double seconds) {
        const double end = now() + seconds;
        while (!done()) {
            if (now() > end) throw std::runtime_error("the game did not get where the benchmark leads it");
            frame();
        }
    }
    void play_for(double seconds) {
        const double end = now() + seconds;
        while (now() + 1e-9 < end) frame();
    }

private:
    /// Swallows what is written to it, as a terminal nobody reads.
    struct Nowhere : std::streambuf {
        int overflow(int c) override { return c; }
        std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    };

    static std::filesystem::path NewFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "jogtrail-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary data folder");
        return pattern;
    }

    std::filesystem::path folder_;
    engine::World world_;
    Nowhere nowhere_;
    std::ostream out_{&nowhere_};
    app::Steering steering_{world_};
    app::Transcript transcript_{world_, out_, out_, app::Detail::Normal};
    app::ScriptCommandSet commands_;
    std::map<std::string, app::ScriptStep> parsed_;
    std::vector<std::string> due_;
};

}  // namespace bench
