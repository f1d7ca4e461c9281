#pragma once
// Every scene of the game, registered by build position and name. The world scene is loaded by
// its name (SceneNames::worldSceneName) once it is registered.

namespace engine {
class World;
}

namespace scenes {

/// Registers the game's scenes with the world's scene list.
void register_all(engine::World& world);

}  // namespace scenes
