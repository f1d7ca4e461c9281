#pragma once
// The game's scenes as the executable registers them, played headless frame by frame: the
// splash screen, the menu and, through the menu's controls, the world with the event chosen.
// Scene tests use it to check the wiring of the real scenes.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/click.h"
#include "game/input/generated_motion.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "scenes/registry.h"

namespace testsupport {

struct PlayedGame {
    engine::World world;

    PlayedGame() { scenes::register_all(world); }
    void Run(double seconds) { world.run_for(seconds, 1.0 / 60.0); }
    void Click(const std::string& name) { ASSERT_TRUE(engine::click(world, name)) << name; }
    /// Whether an active object has this name.
    bool Shown(std::string_view name) { return static_cast<bool>(world.find(name)); }
    engine::Object& Find(std::string_view name) { return *world.find(name); }
    GameState& State() { return CurrentGameState(world); }
    EventController& Runner() { return *Find(SceneNames::runnerAvatarName).get_component<EventController>(); }
    EventController& Bird() { return *Find(SceneNames::birdAvatarName).get_component<EventController>(); }

    /// Splash and menu; `panel` is the main menu's control ("Events", "Challenges", "Ring flight")
    /// and `choice` the control on the panel it opens ("" when the panel plays at once).
    void IntoTheMenu(const std::string& panel, const std::string& choice) {
        world.scenes().load(SceneNames::splashBuildIndex);
        Run(0.2);
        Click("Splash: Continue");
        Run(1.5);
        Click("MainPanel: " + panel);
        Run(1.2);
        if (!choice.empty()) {
            Click(PanelOf(panel) + ": " + choice);
            Run(1.2);
        }
    }
    /// The menu, then the world with the event chosen.
    void IntoTheWorld(const std::string& panel, const std::string& choice) {
        IntoTheMenu(panel, choice);
        Click(choice.empty() ? PanelOf(panel) + ": Play" : "EventPanel: Play");
        Run(0.1);
    }
    /// The world, the event's intro and its countdown: the event runs.
    void IntoTheEvent(const std::string& panel, const std::string& choice) {
        IntoTheWorld(panel, choice);
        Run(4.5);
        Click(GameMode::IsBirdMode(State().gameMode) ? "Intro: Start flight" : "Intro: Start");
        Run(5.2);
    }
    void Motion(const std::string& motion) {
        world.input().device().set_accel_source(ParseGeneratedMotion(motion).motion);
    }
    /// Warnings, errors and calls ended on a missing object so far.
    std::size_t Problems() {
        std::size_t n = world.log().missing_counts().size();
        for (const auto& line : world.log().lines()) n += line.level != engine::LogLevel::Info;
        return n;
    }

    /// The menu panel a main-menu control opens: "Ring flight" opens "RingFlightPanel".
    static std::string PanelOf(const std::string& control) {
        std::string name;
        bool upper = true;
        for (char c : control) {
            if (c == ' ' || c == '-') {
                upper = true;
                continue;
            }
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
        return name + "Panel";
    }
};

}  // namespace testsupport
