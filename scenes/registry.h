#pragma once
// Every scene of the game, registered by build position and name.

namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kSplashScene = "Splash";

/// Registers the game's scenes with the world's scene list.
void register_all(engine::World& world);

}  // namespace scenes
