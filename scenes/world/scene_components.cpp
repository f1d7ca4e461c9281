/*
 * Re-evaluates the game mode on enable and every frame, switching only parts whose active flag is
 * wrong.
 */
#include "scenes/world/scene_components.h"

#include "engine/core/world.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"

namespace scenes::world {

void AvatarParts::Show() {
    auto state = world().find_with_tag(SceneNames::gameStateTag);
    // Without a state object this is false, so the runner's parts show.
    const bool bird = state && GameMode::IsBirdMode(state->get_component<GameState>()->gameMode);
    // A runner part is wrong when its flag equals `bird`: active in a flight, true == true, so it
    // is hidden.
    for (const auto& part : runnerParts)
        if (part && part->active_self() == bird) part->set_active(!bird);
    for (const auto& part : birdParts)
        if (part && part->active_self() != bird) part->set_active(bird);
}

}  // namespace scenes::world
