#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/math/functions.h"

namespace engine {

void Scrollbar::assign(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = clamp01(v);
    if (steps_ > 1) v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    if (v == value_) return;
    value_ = v;
    if (notify && created()) on_value_changed.invoke(world(), value_);
}

void Scrollbar::set_value(float v) { assign(v, true); }
void Scrollbar::set_value_without_notify(float v) { assign(v, false); }

void Scrollbar::set_size(float s) {
    if (std::isfinite(s)) size_ = clamp01(s);
}

void Scrollbar::set_number_of_steps(int steps) {
    steps_ = steps < 0 ? 0 : steps;
    assign(value_, true);
}

void Scrollbar::follow_pointer(const PointerEventData& data) {
    if (data.button != PointerButton::Left || !is_interactable()) return;
    if (auto f = pointer_fraction(data)) set_value(fraction_along(*f, direction_));
}

void Scrollbar::on_pointer_down(PointerEventData& data) {
    Selectable::on_pointer_down(data);
    follow_pointer(data);
}

void Scrollbar::on_drag(PointerEventData& data) { follow_pointer(data); }

}  // namespace engine
