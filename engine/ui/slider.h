#pragma once
// A slider: a value between a minimum and a maximum, set by code or by pressing and dragging
// across its rectangle. Listeners hear each change of the value, never a set to the same value.

#include "engine/ui/actions.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"

namespace engine {

class Slider : public Selectable, public DragHandler {
public:
    /// Called with the new value after each change.
    FloatActions on_value_changed;

    float value() const { return value_; }
    /// Clamps into the range (rounding when whole numbers); non-finite values are ignored.
    void set_value(float v);
    void set_value_without_notify(float v);
    float min_value() const { return min_; }
    float max_value() const { return max_; }
    /// Changing the range re-clamps the value (and tells the listeners when it moves).
    void set_min_value(float v);
    void set_max_value(float v);
    void set_range(float min, float max);
    bool whole_numbers() const { return whole_numbers_; }
    void set_whole_numbers(bool on);
    /// The value as a share of the range, 0..1 (0 for an empty range).
    float normalized_value() const;
    void set_normalized_value(float n);
    SlideDirection direction() const { return direction_; }
    void set_direction(SlideDirection d) { direction_ = d; }

    void on_pointer_down(PointerEventData& data) override;
    void on_drag(PointerEventData& data) override;

private:
    float clamped(float v) const;
    void assign(float v, bool notify);
    void follow_pointer(const PointerEventData& data);

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_numbers_ = false;
    SlideDirection direction_ = SlideDirection::LeftToRight;
};

}  // namespace engine
