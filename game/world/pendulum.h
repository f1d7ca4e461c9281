#pragma once
// A swinging bob on a rope.

#include "engine/core/component.h"

class Pendulum : public engine::Component {
public:
    /// Puts the bob back to its start position.
    virtual void ResetPendulumPosition() {}
    /// Zero velocity; the previous position becomes the current one.
    virtual void ResetPendulumForces() {}
};
