#pragma once
// A slider: a value between a minimum and a maximum, set by code or by pressing and dragging
// across its rectangle.

#include "engine/ui/sliding_control.h"

namespace engine {

class Slider : public SlidingControl {
public:
    float min_value() const { return min_; }
    float max_value() const { return max_; }
    /// Changing the range re-clamps the value (and tells the listeners when it moves).
    void set_min_value(float v);
    void set_max_value(float v);
    void set_range(float min, float max);
    /// Whole numbers round the value.
    bool whole_numbers() const { return whole_numbers_; }
    void set_whole_numbers(bool on);
    /// The value as a share of the range, 0..1 (0 for an empty range).
    float normalized_value() const;
    void set_normalized_value(float n);

protected:
    /// Clamped into the range, rounded when whole numbers.
    float settle(float v) const override;
    float value_at(float share) const override;

private:
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_numbers_ = false;
};

}  // namespace engine
