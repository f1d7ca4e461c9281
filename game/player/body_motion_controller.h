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
    /// How the avatar jumps and leaps; the event dialog sets them when an event starts.
    int motionStyle = 0;
    float jumpLift = 0.0f;
    float leapSpeed = 0.0f;
    float leapDuration = 3.0f;

    /// Clears the motion under way (jumps, crouches, leaps) and the avatar's movement.
    virtual void ResetMoves() {}
};
