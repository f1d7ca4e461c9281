#pragma once
// A scroll bar: a position 0..1 (optionally in steps) and the handle's share of the bar, set by
// code or by pressing and dragging across its rectangle.

#include "engine/ui/sliding_control.h"

namespace engine {

class Scrollbar : public SlidingControl {
public:
    /// The handle's share of the bar, 0..1.
    float size() const { return size_; }
    void set_size(float s);
    /// 0 or 1 for a smooth bar, otherwise the number of positions it snaps to.
    int number_of_steps() const { return steps_; }
    void set_number_of_steps(int steps);

protected:
    /// Clamped to 0..1 and to the nearest step.
    float settle(float v) const override;
    float value_at(float share) const override { return share; }

private:
    float size_ = 0.2f;
    int steps_ = 0;
};

}  // namespace engine
