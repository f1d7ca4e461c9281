#pragma once
// Circles a centre about the vertical at a fixed distance, keeping its direction from the centre.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class Orbiter : public engine::Component {
public:
    engine::Ref<engine::Object> center;
    float radius = 0.0f;
    float degreesPerSecond = 0.0f;

    void on_start() override { KeepRadius(); }
    void frame_step() override;

private:
    void KeepRadius();
};
