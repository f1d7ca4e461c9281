/*
 * Handles the two calls of a duel exercise in the same order: CountOnPlayer first decides whether
 * the object is the player's avatar, and only for a rival does the call go on to draw a random
 * animation speed. The game mode that CountOnPlayer stores selects the band DrawPace uses, so it
 * must run first.
 */
#include "game/player/exercise_rep_counter.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "game/player/body_motion_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"


bool ExerciseRepCounter::CountOnPlayer() {
    animator = get_component<engine::Animator>();
    if (auto player = get_component<BodyMotionController>()) {
        ++player->repCount;
        return true;
    }
    // Read afresh on each rival call, so the pace follows the duel now running.
    gameMode = world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;
    return false;
}

void ExerciseRepCounter::DrawPace(const Band (&bands)[5]) {
    if (gameMode < GameMode::JumpDuel || gameMode > GameMode::SitupDuel) return;
    // The five duel modes must stay consecutive and in band order: mode 8 takes bands[2], which is
    // 0.4 to 0.8 from Situp. Other modes leave the speed as it was.
    const Band& b = bands[gameMode - GameMode::JumpDuel];
    animator->set_float(repSpeedParam, world().random().range(b.low, b.high));
}

void ExerciseRepCounter::Situp() {
    // Paces of the duels 6 to 10, drawn after each repetition.
    static constexpr Band kBands[5] = {{0.7f, 1.1f}, {1.0f, 1.3f}, {0.4f, 0.8f}, {0.5f, 0.8f}, {0.5f, 0.9f}};
    if (CountOnPlayer()) return;
    ++repCount;
    DrawPace(kBands);
}

void ExerciseRepCounter::SitupB() {
    // First paces of the duels 6 to 10.
    static constexpr Band kBands[5] = {{0.8f, 1.1f}, {0.7f, 1.0f}, {1.0f, 1.5f}, {0.8f, 1.0f}, {0.8f, 1.2f}};
    if (CountOnPlayer()) return;
    DrawPace(kBands);
}

const engine::HandlerTable* ExerciseRepCounter::handlers() const {
    static const auto table =
        engine::HandlerTable()
            .add(std::string(AnimationEventNames::situp), &ExerciseRepCounter::Situp)
            .add(std::string(AnimationEventNames::situpB), &ExerciseRepCounter::SitupB);
    return &table;
}
