#pragma once
// Slides along its parent's x axis between −limit and +limit and back, held on the axis.

#include "engine/core/component.h"

class PingPongSlider : public engine::Component {
public:
    /// Units per second.
    float slideSpeed = 0.0f;
    float limit = 0.0f;
    bool movingPositive = false;

    void frame_step() override;
};
