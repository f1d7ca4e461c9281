#pragma once
// The base of sliders and scroll bars: a value that follows the pointer across the control's
// rectangle while it is pressed or dragged, and listeners told of each change.

#include "engine/ui/actions.h"
#include "engine/ui/selectable.h"

namespace engine {

/// Which way the value grows across the rectangle.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class SlidingControl : public Selectable, public DragHandler {
public:
    /// Called with the new value after each change, never for a set to the same value.
    FloatActions on_value_changed;

    float value() const { return value_; }
    /// Settles the value into what the control allows; non-finite values are ignored.
    void set_value(float v) { assign(v, true); }
    void set_value_without_notify(float v) { assign(v, false); }
    SlideDirection direction() const { return direction_; }
    void set_direction(SlideDirection d) { direction_ = d; }

    void on_pointer_down(PointerEventData& data) override;
    void on_drag(PointerEventData& data) override;

protected:
    /// The nearest value the control allows.
    virtual float settle(float v) const = 0;
    /// The value at this share (0..1) of the way along the direction.
    virtual float value_at(float share) const = 0;
    /// Settles the value again after the allowed values changed.
    void resettle() { assign(value_, true); }

private:
    // Listeners hear a change only once the control is past its scene set-up.
    void assign(float v, bool notify);
    void follow_pointer(const PointerEventData& data);

    float value_ = 0.0f;
    SlideDirection direction_ = SlideDirection::LeftToRight;
};

}  // namespace engine
