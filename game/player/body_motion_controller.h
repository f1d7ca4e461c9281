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
    bool verticalJumpActive = false;
    bool stepUpPhase = false;
    bool stepDownPhase = false;
    float cadence = 0.0f;
    int cadenceCount = 0;
    /// The stored move sensitivity; once `sensitivityApplied` is cleared the step thresholds shift by it again.
    float sensitivity = 0.0f;
    bool sensitivityApplied = false;
    /// On ice: the avatar is pushed along its heading instead of moved by its animation.
    bool forceDrive = false;

    /// Clears the motion under way (jumps, crouches, leaps) and the avatar's movement.
    virtual void ResetMoves() {}
};
