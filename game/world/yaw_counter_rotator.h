#pragma once
// Cancels the heading of the root of its hierarchy: its local rotation is the root's yaw turned
// back.

#include "engine/core/component.h"

class YawCounterRotator : public engine::Component {
public:
    void frame_step() override;
};
