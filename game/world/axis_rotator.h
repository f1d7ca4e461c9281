#pragma once
// Turns its object about its own axes every frame: x and y by whole degrees per frame, z by
// twice its value in degrees per second. The event controller switches it on for the
// jump-and-duck course's two bars while that course runs and off at the end of every event.

#include "engine/core/component.h"

class AxisRotator : public engine::Component {
public:
    float spinX = 0.0f;
    float spinY = 0.0f;
    float spinZ = 0.0f;

    void frame_step() override;
};
