/*
 * Sets up avatar and area in two stages. GMAstart, which on_start also ends in, switches the
 * avatars at once; a routine then waits before it touches the area objects. Mode, area and
 * difficulty are read afresh on each pass, so calling GMAstart again applies whatever has changed.
 */
#include "scenes/world/area_setup.h"

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/player/bird_flight.h"
#include "game/player/body_motion_controller.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/store_keys.h"
#include "game/state/zone_ambience.h"

namespace scenes::world {

void AreaSetup::on_start() {
    if (CurrentGameState(world()).gameMode > GameMode::FreeRoam)
        runnerAvatar->get_component<BodyMotionController>()->set_enabled(false);
    GMAstart();
}

void AreaSetup::GMAstart() {
    const int difficulty = world().store().get_int(StoreKeys::difficulty, 0);
    // Clamps to 0..2: -1 gives 0, 1 stays 1, 5 gives 2; an unset key counts as 0.
    runnerAvatar->get_component<EventController>()->lastRound = difficulty <= 0 ? 0 : difficulty == 1 ? 1 : 2;
    ChangeChar();
    start_routine(StartupAreaRoutine());
}

void AreaSetup::ChangeChar() {
    const int mode = CurrentGameState(world()).gameMode;
    const bool flying = GameMode::IsBirdMode(mode);
    runnerAvatar->set_active(!flying);
    birdAvatar->set_active(flying);
    BirdFlight& flight = *birdAvatar->get_component<BirdFlight>();
    // Other bird modes show the bird with its flight still disabled.
    flight.set_enabled(mode == GameMode::FreeFlight);
}

engine::Routine AreaSetup::StartupAreaRoutine() {
    co_await engine::wait(areaSetupWait);
    // Read after the wait, so an area change during the delay still counts.
    const GameState& state = CurrentGameState(world());
    groundLevelObject->set_active(true);
    // Hiding every area first leaves just the current one shown, whichever was active before.
    for (const auto& group : areaGroups) group->set_active(false);
    for (const auto& scenery : areaScenery) scenery->set_active(false);
    engine::at(areaScenery, state.area)->set_active(true);
    engine::Object& root = *engine::at(areaGroups, state.area);
    root.set_active(true);
    root.get_component<EventCourse>()->GetPos(0);
    if (auto ambience = world().find_object_of_type<ZoneAmbience>()) ambience->SetZoneb();
}

}  // namespace scenes::world
