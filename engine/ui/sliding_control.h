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

    SlideDirection direction() const { return direction_; }
    void set_direction(SlideDirection d) { direction_ = d; }

    void on_pointer_down(PointerEventData& data) override;
    void on_drag(PointerEventData& data) override;

protected:
    /// Moves the value to this share (0..1) of the way along the direction.
    virtual void slide_to(float share) = 0;
    /// Stores a new value; tells the listeners when it changed, `notify` is set and the control
    /// is past its scene set-up.
    void store(float& value, float v, bool notify);

private:
    void follow_pointer(const PointerEventData& data);

    SlideDirection direction_ = SlideDirection::LeftToRight;
};

}  // namespace engine
