#pragma once
// The menu's leaderboard display: the chosen event's best runs and its trophy row on the event
// panel, drawn by the menu's leaderboard with the menu's own event data sheet.

#include <vector>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace scenes {

/// Gives the leaderboard on `controller` its rows and trophy row on `eventPanel`, and its event
/// data sheet; every control on `choosers` (the panels that choose the event, area, stage or
/// difficulty) redraws it for the new choice.
void BuildLeaderBoardDisplay(engine::World& world, engine::Object& controller, engine::Object& eventPanel,
                             const std::vector<engine::Object*>& choosers);

}  // namespace scenes
