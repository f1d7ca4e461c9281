/*
 * Starts one delayed scene load as a routine and polls it once a frame until it is done. Both
 * entry points share loadStarted, so whichever starts first shuts out the other.
 */
#include "game/menus/scene_loader.h"

#include <string>

#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "game/state/game_state.h"

void SceneLoader::LoadingScene(int buildPosition) {
    // The position is checked before the flag is set, so a refused call leaves a later one free to
    // load.
    if (loadStarted || !Loadable(buildPosition)) return;
    loadStarted = true;
    start_routine(LoadSceneRoutine(buildPosition));
}

void SceneLoader::LoadingSceneB() {
    // This block runs once, while the pulse below runs on each call and so needs repeated calls to
    // move.
    if (!loadStarted) {
        loadStarted = true;
        loadingText->set_text(std::string(loadingMessage));
        loadingT->set_active(true);
        start_routine(LoadNextLevelRoutine());
    }
    engine::Color color = loadingText->color();
    // Alpha runs from 0 to 1 and back every two seconds: at time 1.25 it is 0.75.
    color.a = engine::ping_pong(static_cast<float>(world().time().time), 1.0f);
    loadingText->set_color(color);
}

bool SceneLoader::Loadable(int buildPosition) const {
    if (world().scenes().find(buildPosition)) return true;
    world().log().warning("scene loader: no scene at build position " + std::to_string(buildPosition) +
                          ", nothing loaded");
    return false;
}

engine::Routine SceneLoader::LoadSceneRoutine(int buildPosition) {
    co_await engine::wait(loadDelay);
    auto load = world().scenes().load_async(buildPosition);
    while (!load->done) co_await engine::next_frame();
}

// The area is the one current when the pause is over, not when the handler was called.
engine::Routine SceneLoader::LoadNextLevelRoutine() {
    co_await engine::wait(loadDelay);
    // Area 0 loads build position 1.
    const int buildPosition = world().find_object_of_type<GameState>()->area + 1;
    if (!Loadable(buildPosition)) co_return;
    auto load = world().scenes().load_async(buildPosition);
    while (!load->done) co_await engine::next_frame();
}

const engine::HandlerTable* SceneLoader::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("LoadingScene", &SceneLoader::LoadingScene)
                                  .add("LoadingSceneB", &SceneLoader::LoadingSceneB);
    return &table;
}
