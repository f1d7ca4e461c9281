#pragma once
// Spins ever faster: each frame it turns by its spin times the real seconds since the game began,
// whatever the frame time.

#include "engine/core/component.h"

class AcceleratingSpinner : public engine::Component {
public:
    float spinX = 0.0f, spinY = 0.0f, spinZ = 0.0f;

    void frame_step() override;
};
