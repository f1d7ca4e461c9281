#pragma once
// Objects that several scenes carry.

namespace engine {
class World;
}

class GameState;

namespace scenes {

/// The game state object, tagged as every component finds it. The first one lives across scene
/// loads; a later scene's copy removes itself.
GameState& AddGameState(engine::World& world);

}  // namespace scenes
