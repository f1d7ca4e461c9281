// The daytime and weather set-up of the game manager: the shared look of the world's materials,
// sun, sky, clouds, night lights and weather effects, with the world's own steps: the
// characters' tints before the weather, and by day the bird modes' own heavy-weather effects.

#include "engine/core/world.h"
#include "game/menus/game_manager.h"
#include "game/player/character_lineup.h"
#include "game/player/ground_zone_tracker.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"

void GameManager::SetupDaytime() {
    if (drawHolds == 0) ResolveDaytimeAndWeather(world());
    CharacterLineup& lineup = *get_component<CharacterLineup>();
    Variant world;
    world.tintBeforeWeather = [&] {
        for (const ObjectRef& c : lineup.characters) c->get_component<GroundZoneTracker>()->Setdays();
        runnerAvatar->get_component<GroundZoneTracker>()->Setdays();
    };
    world.moreEffects = {&birdWeatherEffectObjects};
    if (GameMode::IsBirdMode(currentMode)) world.dayHeavyEffects = &birdWeatherEffectObjects;
    ApplyDaytimeLook(this->world(), world, CurrentGameState(this->world()).area, lineup);
}
