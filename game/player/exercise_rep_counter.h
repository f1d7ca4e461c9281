#pragma once
// Counts the repetitions of the duel exercises on the player and on a duel rival.

#include "engine/core/component.h"

class ExerciseRepCounter : public engine::Component {
public:
    int repCount = 0;

    /// On a rival: sets the pace of its exercise animation for the current mode.
    virtual void SitupB() {}
};
