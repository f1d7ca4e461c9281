#pragma once
// Flies a rigid body freely with four input axes: three turn it about its own pitch, yaw and
// roll axes in whole degrees per physics step, the fourth sets its speed, and the body is
// pushed along its nose. Above a height of 200 it gives up control and undoes each step's
// steering; below 185 it takes control back.

#include "engine/core/component.h"
#include "engine/math/types.h"

class FlightController : public engine::Component {
public:
    float maxSpeed = 1000.0f;
    float minSpeed = 100.0f;
    /// Degrees per second at full deflection of a steering axis.
    float turnRate = 200.0f;
    /// Speed per second at full deflection of the throttle axis.
    float throttleGain = 1000.0f;
    float speed = 0.0f;
    bool controllable = true;
    engine::Quat stepRotation = engine::identity_rotation();

    static constexpr float ceiling = 200.0f;
    static constexpr float controlHeight = 185.0f;

    void physics_step() override;
};
