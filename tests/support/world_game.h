#pragma once
// The game's scenes as the executable registers them, played headless frame by frame from the
// splash screen, with the menu's controls clicked by name: the scene tests check the real
// scenes' wiring through it.

#include <gtest/gtest.h>

#include <string>
#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/click.h"
#include "game/state/scene_names.h"
#include "scenes/registry.h"

namespace testsupport {

struct WorldGame {
    engine::World world;

    WorldGame() { scenes::register_all(world); }
    void Run(double seconds) { world.run_for(seconds, 1.0 / 60.0); }
    void Click(const std::string& name) { ASSERT_TRUE(engine::click(world, name)) << name; }
    engine::Object& Find(std::string_view name) {
        engine::Ref<engine::Object> o = world.find(name);
        EXPECT_TRUE(o) << name;
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    /// Splash, menu and, through the menu's controls, the world with `mode` in area 0.
    void IntoTheWorld(const std::string& eventButton) {
        world.scenes().load(SceneNames::splashBuildIndex);
        Run(0.2);
        Click("Splash: Continue");
        Run(1.5);
        Click("MainPanel: Events");
        Run(1.2);
        Click("EventsPanel: " + eventButton);
        Run(1.2);
        Click("EventPanel: Play");
        Run(0.1);
    }
    /// The menu, then free roam in area 0, the area set up.
    void IntoFreeRoam() {
        world.scenes().load(SceneNames::menuBuildIndex);
        Run(0.1);
        Click("MainPanel: Free roam");
        Run(1.2);
        Click("FreeRoamPanel: Play");
        Run(2.0);
    }
    /// Log lines that are not information, and objects found missing.
    std::size_t Problems() {
        std::size_t n = world.log().missing_counts().size();
        for (const auto& line : world.log().lines()) n += line.level != engine::LogLevel::Info;
        return n;
    }
};

}  // namespace testsupport
