#pragma once
// Walks forward and, every `turnInterval` seconds, turns by a random angle of up to 45° either
// way: its heading is the sum of its turns.

#include "engine/core/component.h"
#include "engine/math/types.h"

class RandomWanderer : public engine::Component {
public:
    float speed = 5.0f;
    float turnBlend = 1.0f;
    float turnTimer = 0.0f;
    float turnInterval = 0.0f;
    float lastTurn = 0.0f;
    float startYaw = 0.0f;
    engine::Vec3 targetAngles{0.0f};

    void on_create() override;
    void frame_step() override;
};
