#pragma once
// The ground probe of the avatar and of every event character: footsteps, tint and area changes.

#include "game/state/game_mode_copy.h"

class GroundZoneTracker : public GameModeCopy {
public:
    bool retintPending = false;

    /// Tints the character for the ground, daytime and weather.
    virtual void DoshNow() {}
    /// Takes the game mode and area from the game state and applies the area's colour grading.
    virtual void SetlvlGround() {}
};
