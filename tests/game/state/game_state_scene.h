#pragma once
// What the game's test scenes start from: the game state, with the status display it pushes the
// game mode into, and the check that a scene logged no problem.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_state_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/state/game_mode_copy.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"

namespace gametest {

/// The game state object (tagged) with its mode, area and stage, and the tagged status display.
inline engine::Object& MakeGameState(engine::World& world, int mode, int area, int stage = 0) {
    engine::Object& state = testsupport::MakeGameStateObject(world, mode, area, stage).object();
    engine::Object& hud = world.create("StatusDisplay");
    hud.set_tag(std::string(SceneNames::hudTag));
    hud.add<GameModeCopy>();
    return state;
}

/// Every warning or error the scene logged fails the test.
inline void ExpectNoProblems(engine::World& world) {
    for (const auto& line : world.log().lines())
        if (line.level != engine::LogLevel::Info) ADD_FAILURE() << line.text;
}

}  // namespace gametest
