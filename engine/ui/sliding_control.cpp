/*
 * Moves a control's value from code or from the pointer through one path, assign(), where the
 * derived class's settle() has the last word. A pointer position becomes a fraction, then a share
 * along the direction, then a value through value_at().
 */
#include "engine/ui/sliding_control.h"

#include <cmath>

namespace engine {

namespace {
float share_along(const Vec2& fraction, SlideDirection direction) {
    switch (direction) {
        case SlideDirection::LeftToRight: return fraction.x;
        case SlideDirection::RightToLeft: return 1.0f - fraction.x;
        case SlideDirection::BottomToTop: return fraction.y;
        case SlideDirection::TopToBottom: return 1.0f - fraction.y;
    }
    return fraction.x;
}
}  // namespace

void SlidingControl::assign(float v, bool notify) {
    if (!std::isfinite(v)) return;
    // Settled before the comparison, so a five-step bar at 0.5 that is set to 0.55 settles back to
    // 0.5 and tells no one.
    v = settle(v);
    if (v == value_) return;
    value_ = v;
    if (notify && created()) on_value_changed.invoke(world(), value_);
}

void SlidingControl::follow_pointer(const PointerEventData& data) {
    if (data.button != PointerButton::Left || !is_interactable()) return;
    if (auto f = pointer_fraction(data)) set_value(value_at(share_along(*f, direction_)));
}

void SlidingControl::on_pointer_down(PointerEventData& data) {
    Selectable::on_pointer_down(data);
    // Runs after the base has selected the control, so listeners hear the new value once the
    // selection has been requested.
    follow_pointer(data);
}

void SlidingControl::on_drag(PointerEventData& data) { follow_pointer(data); }

}  // namespace engine
