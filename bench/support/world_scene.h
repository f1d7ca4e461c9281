#pragma once
// The world scene as the benchmarks that time its frames load it: the menu first, then the world
// with `mode` in the first area, the avatar jogging and five seconds played so that the world has
// settled.

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/input/generated_motion.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "scenes/registry.h"

namespace bench {

inline void into_the_world(engine::World& world, int mode, double frame = 0.02) {
    scenes::register_all(world);
    world.scenes().load(SceneNames::menuBuildIndex);
    world.step(frame, 1);
    CurrentGameState(world).gameMode = mode;
    world.scenes().load(SceneNames::worldSceneName);
    world.input().device().set_accel_source(ParseGeneratedMotion("jog:cadence=2.5").motion);
    world.run_for(5.0, frame);
}

}  // namespace bench
