#pragma once
// Whirls about its own z axis at a speed drawn anew every frame, 1500 to 2499 degrees a second.

#include "engine/core/component.h"

class Spinner : public engine::Component {
public:
    void frame_step() override;
};
