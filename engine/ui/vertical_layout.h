#pragma once
// Stacks the active children of an element from the top down, a fixed step apart, each centred
// across: rows added at run time (a list filled from data) take their places by themselves.

#include "engine/core/component.h"

namespace engine {

class VerticalLayout : public Component {
public:
    /// Canvas units from one child's centre to the next one's.
    float spacing = 24.0f;

    void on_enable() override { arrange(); }
    void late_step() override;
    /// Places the children now.
    void arrange();
};

}  // namespace engine
