#pragma once
// Small helpers for the menu tests: stepping a world to a time, and the game state object.

#include <string>

#include "engine/core/world.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"

namespace menustest {

/// Steps frames of `dt` until the game time reaches `seconds`.
inline void RunUntil(engine::World& world, double seconds, double dt = 0.05) {
    while (world.time().time + 1e-9 < seconds) world.step(dt);
}

/// The game state object, tagged as every component looks for it.
inline GameState& AddGameState(engine::World& world, int gameMode = 0, int area = 0, int stage = 0) {
    engine::Object& o = world.create("GameState");
    o.set_tag(std::string(SceneNames::gameStateTag));
    return o.add<GameState>([&](GameState& s) {
        s.gameMode = gameMode;
        s.area = area;
        s.stage = stage;
    });
}

}  // namespace menustest
