/*
 * Finds out whether the event in the shared game state has a successor, and moves on to it. Staged
 * modes advance by stage, and the races, duels and ring flights by area. HasNext settles both
 * whether the controls show and whether Next does anything.
 */
#include "game/menus/next_event_control.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/data/level_data_tables.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"

namespace {

// Position of the mode in the staged list, or -1. The same index picks its entry in stageCounts,
// so both must keep one order.
int StagedIndex(int mode) {
    const auto& modes = MainMenu::stagedModes;
    const auto it = std::find(modes.begin(), modes.end(), mode);
    return it == modes.end() ? -1 : static_cast<int>(it - modes.begin());
}

/// The events that step through the areas: the races, the duels and the ring flights.
bool StepsThroughAreas(int mode) {
    return (mode >= GameMode::RingFlight && mode <= GameMode::RingFlightB) ||
           (mode >= GameMode::ObstacleRaceReversed && mode <= GameMode::CheckpointRaceReversed);
}

}  // namespace

bool NextEventControl::HasNext() const {
    const GameState& state = CurrentGameState(world());
    // With a stage count of 1, stage 0 gives 0 + 1 < 1, so there is no next.
    if (const int k = StagedIndex(state.gameMode); k >= 0)
        return state.stage >= 0 && state.stage + 1 < engine::at(stageCounts, k);
    return StepsThroughAreas(state.gameMode) && state.area >= 0 && state.area + 1 < LevelDataTables::areaCount;
}

void NextEventControl::Next() {
    if (!HasNext()) return;
    GameState& state = CurrentGameState(world());
    // The state must change before NextGame runs, since that step works from it.
    if (StagedIndex(state.gameMode) >= 0) ++state.stage;
    else state.Updatelvl(state.area + 1);
    (GameMode::IsBirdMode(state.gameMode) ? birdController : runnerController)->NextGame();
}

void NextEventControl::on_enable() {
    const bool shown = HasNext();
    for (const auto& c : controls)
        if (c) c->set_active(shown);
}

const engine::HandlerTable* NextEventControl::handlers() const {
    static const auto table = engine::HandlerTable().add("Next", &NextEventControl::Next);
    return &table;
}
