#pragma once
// The game state object every game test scene starts from: tagged, with its mode, area and stage.

#include <string>

#include "engine/core/world.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"

namespace testsupport {

inline GameState& MakeGameStateObject(engine::World& world, int mode, int area = 0, int stage = 0) {
    engine::Object& object = world.create("GameState");
    object.set_tag(std::string(SceneNames::gameStateTag));
    return object.add<GameState>([&](GameState& g) {
        g.gameMode = mode;
        g.area = area;
        g.stage = stage;
    });
}

}  // namespace testsupport
