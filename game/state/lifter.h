#pragma once
// The lift of area 2 between the surface (height 0) and the bottom (height -364.5784). A
// stand-in with the ride requests and the reset its callers use until the lift work brings the
// real component under this name and header.

#include "engine/core/component.h"

class Lifter : public engine::Component {
public:
    /// Ride requests; enabling the component starts the requested ride.
    bool goUp = false;
    bool goDown = false;

    /// Puts the lift at its resting height for the current area.
    virtual void ResetLifter() {}
};
