/*
 * Leaves the scene in two steps: BeginLeaving guards, banks and fades, then Load runs at once or
 * from a routine after loadWait. The pending flag goes up first, so a repeated call can neither
 * bank steps nor start a second load.
 */
#include "game/state/level_end_loader.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "game/player/body_motion_controller.h"
#include "game/state/store_keys.h"

bool LevelEndLoader::BeginLeaving() {
    if (loadPending) return false;
    loadPending = true;
    if (bodyMotion->gameMode == 1) {
        engine::Store& store = world().store();
        const std::string key =
            StoreKeys::DifficultyKey(StoreKeys::stepsTotal, StoreKeys::Difficulty(store));
        // Adds to the total of the current difficulty: 200 stored and 35 walked give 235. Zeroing
        // the count keeps a retry after a failed load from adding the same 35 again.
        store.set_int(key, store.get_int(key, 0) + bodyMotion->stepCount);
        bodyMotion->stepCount = 0;
        store.save();
    }
    // Off and on, so a fader still active from an earlier attempt is activated afresh.
    fader->set_active(false);
    fader->set_active(true);
    fader->child(0).get_component<engine::Animator>()->play(loaderFaderState);
    return true;
}

void LevelEndLoader::Load(const std::string& scene) {
    // A failed load lets the controls work again.
    if (!world().scenes().load(scene)) loadPending = false;
}

engine::Routine LevelEndLoader::DelayedLoad() {
    co_await engine::wait(loadWait);
    Load(delayedSceneName);
}

void LevelEndLoader::LoadN() {
    if (BeginLeaving()) start_routine(DelayedLoad());
}

void LevelEndLoader::LoadM() {
    if (BeginLeaving()) start_routine(DelayedLoad());
}

void LevelEndLoader::LoadE() {
    if (BeginLeaving()) Load(directSceneName);
}

const engine::HandlerTable* LevelEndLoader::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("LoadN", &LevelEndLoader::LoadN)
                                  .add("LoadM", &LevelEndLoader::LoadM)
                                  .add("LoadE", &LevelEndLoader::LoadE);
    return &table;
}
