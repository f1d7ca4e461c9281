/*
 * Creates one object, tags it before the component goes on, and returns the GameState it now
 * carries.
 */
#include "scenes/scene_parts.h"

#include <string>

#include "engine/core/world.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"

namespace scenes {

GameState& AddGameState(engine::World& world) {
    engine::Object& o = world.create("GameState");
    o.set_tag(std::string(SceneNames::gameStateTag));
    return o.add<GameState>();
}

}  // namespace scenes
