#include "scenes/registry.h"

#include "engine/core/world.h"

namespace scenes {

void register_all(engine::World& world) {
    // The first screen; it grows into the splash screen with its view-mode choice.
    world.scenes().add(0, kSplashScene, [](engine::World& w) { w.create("SplashRoot"); });
}

}  // namespace scenes
