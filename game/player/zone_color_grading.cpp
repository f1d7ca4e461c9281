/*
 * Copies one row of the grading tables into the effect. The start routine does so after its delay,
 * so a row asked for during the wait is replaced by the current area's row when it ends.
 */
#include "game/player/zone_color_grading.h"

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "game/state/game_state.h"

void ZoneColorGrading::on_start() {
    if (auto effect = get_component<engine::ColorGrading>()) gradingEffect = effect;
    start_routine(StartRoutine());
}

engine::Routine ZoneColorGrading::StartRoutine() {
    co_await engine::wait(startDelay);
    if (auto effect = get_component<engine::ColorGrading>()) gradingEffect = effect;
    SetColCorrection(world().find_with_tag(SceneNames::gameStateTag)->get_component<GameState>()->area);
}

void ZoneColorGrading::SetColCorrection(int row) {
    auto effect = get_component<engine::ColorGrading>();
    if (!effect) return;
    gradingEffect = effect;
    // The whole row is read before the effect changes: a row outside the tables changes nothing.
    std::vector<float> values(parameterCount);
    // The outer index is the parameter and the inner one the row: row 3 takes entry 3 of each
    // table.
    for (int i = 0; i < parameterCount; ++i) values[static_cast<std::size_t>(i)] = engine::at(engine::at(gradingTables, i), row);
    effect->set_parameters(values);
    appliedRow = row;
}
