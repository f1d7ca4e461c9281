#pragma once
// The bird avatar's flight.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class BirdFlight : public engine::Component {
public:
    /// Its child 1 marks the place and rotation of the results board for the bird.
    engine::Ref<engine::Object> followRig;

    /// Sets the wings to their resting shape.
    virtual void Setbird() {}
};
