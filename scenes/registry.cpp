/*
 * Pairs the splash and menu builders with their build positions and names, so that each scene can
 * be built when it is loaded.
 */
#include "scenes/registry.h"

#include <string>

#include "engine/core/world.h"
#include "game/state/scene_names.h"
#include "scenes/menu_scene.h"
#include "scenes/splash_scene.h"

namespace scenes {

void register_all(engine::World& world) {
    world.scenes().add(SceneNames::splashBuildIndex, std::string(SceneNames::splashSceneName), BuildSplashScene);
    world.scenes().add(SceneNames::menuBuildIndex, std::string(SceneNames::menuSceneName), BuildMenuScene);
}

}  // namespace scenes
