#pragma once
// Turns the player's body motion into the avatar's movement. The game state switches it off on
// the runner avatar when an event mode is chosen.

#include "engine/core/component.h"

class BodyMotionController : public engine::Component {
public:
    float speed = 0.0f;
    int stepCount = 0;
    int repCount = 0;
    int gameMode = 0;
    /// How hard the player is moving; the rising platforms stand this high above their start.
    float activity = 0.0f;
    bool verticalJumpActive = false;
    bool stepUpPhase = false;
    bool stepDownPhase = false;
    float cadence = 0.0f;
    int cadenceCount = 0;

    /// Clears the motion under way (jumps, crouches, leaps) and the avatar's movement.
    virtual void ResetMoves() {}
};
