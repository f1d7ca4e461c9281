/*
 * Carries the chosen mode, area and stage across scene loads and copies the mode into the
 * GameModeCopy of the runner, the status display and the racers. Creation and both update handlers
 * go through the same two push helpers, which look their targets up by tag at each call. A copy
 * does not follow a later change of gameMode until the next push.
 */
#include "game/state/game_state.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "game/player/body_motion_controller.h"
#include "game/state/game_mode_copy.h"

engine::Ref<GameState> GameState::instance;

void GameState::on_create() {
    previousGameMode = gameMode;
    previousArea = area;
    if (instance.alive() && instance.get() != this) world().destroy(object());
    else instance = engine::Ref<GameState>(this);
    object().keep_across_loads();
    Updatevalues();
}

void GameState::Updatevalues() {
    // Modes 0 and 1 push nothing, so in free roam the runner's motion and animator stay as they
    // are.
    if (gameMode < 2) return;
    PushToAvatars();
    PushToHudAndRacers();
}

void GameState::Updatelvl(int newArea) {
    if (gameMode < 1) return;
    // Free roam skips this push because it would switch the runner's motion off; the display and
    // racers still get mode 1.
    if (gameMode > 1) PushToAvatars();
    area = newArea;
    PushToHudAndRacers();
}

void GameState::ChangeDM() {
    previousGameMode = gameMode;
    previousArea = area;
}

void GameState::PushToAvatars() {
    avatars.clear();
    for (engine::Object* o : world().find_all_with_tag(avatarTag)) avatars.emplace_back(o);
    if (avatars.empty()) return;
    // Of the first two avatars, the runner (the other is the bird).
    engine::Object* runner = nullptr;
    // The bound keeps the scan in range when a single avatar is found.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, avatars.size()); ++i)
        if (avatars[i]->name() == runnerAvatarName) {
            runner = avatars[i].get();
            break;
        }
    // A hidden runner keeps its components and its old mode copy.
    if (!runner || !runner->active_in_hierarchy()) return;
    runner->get_component<BodyMotionController>()->set_enabled(false);
    runner->get_component<engine::Animator>()->set_enabled(false);
    runner->get_component<GameModeCopy>()->gameMode = gameMode;
}

void GameState::PushToHudAndRacers() {
    world().find_with_tag(hudTag)->get_component<GameModeCopy>()->gameMode = gameMode;
    for (engine::Object* racer : world().find_all_with_tag(racerTag))
        racer->get_component<GameModeCopy>()->gameMode = gameMode;
}

const engine::HandlerTable* GameState::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("Updatevalues", &GameState::Updatevalues)
                                  .add("Updatelvl", &GameState::Updatelvl)
                                  .add("ChangeDM", &GameState::ChangeDM);
    return &table;
}

GameState& CurrentGameState(engine::World& world) {
    return *world.find_with_tag(SceneNames::gameStateTag)->get_component<GameState>();
}
