#pragma once
// Shows a pickup while the player is near it.

#include "engine/core/component.h"

class ProximityActivator : public engine::Component {
public:
    /// Hides the pickup unless the player is near.
    virtual void Btoff() {}
};
