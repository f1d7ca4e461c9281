#pragma once
// The lift of area 2 between the surface (height 0) and the bottom (height -364.5784).

#include "engine/core/component.h"

class Lifter : public engine::Component {
public:
    /// Ride requests; enabling the component starts the requested ride.
    bool goUp = false;
    bool goDown = false;
};
