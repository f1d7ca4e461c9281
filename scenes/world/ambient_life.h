#pragma once
// The world's background life, its small effects and its diagnostic read-outs, placed once the
// rest of the world stands: the scene's assembly calls BuildAmbientLife after the grounds.

namespace scenes::world {

struct WorldBuild;

/// The flock of birds over the player's area and the runner on its loop in the first area's
/// park, then the effects and the diagnostics (ambient_life.cpp).
void BuildAmbientLife(WorldBuild& b);
/// The water's running surface, each area's fountain and welcome fireworks, the trophy's
/// fireworks, and the pop-in of the bonus and trophy panels (ambient_effects.cpp).
void BuildAmbientEffects(WorldBuild& b);
/// The frame-rate label, the collider sign and the debug marker, shown by the diagnostics switch
/// (ambient_diagnostics.cpp).
void BuildDiagnostics(WorldBuild& b);

}  // namespace scenes::world
