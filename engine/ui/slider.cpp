#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/functions.h"

namespace engine {

float Slider::clamped(float v) const {
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_numbers_ ? std::round(v) : v;
}

void Slider::assign(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = clamped(v);
    if (v == value_) return;
    value_ = v;
    // Values given while a scene is set up reach no listener.
    if (notify && created()) on_value_changed.invoke(world(), value_);
}

void Slider::set_value(float v) { assign(v, true); }
void Slider::set_value_without_notify(float v) { assign(v, false); }

void Slider::set_min_value(float v) { set_range(v, max_); }
void Slider::set_max_value(float v) { set_range(min_, v); }

void Slider::set_range(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    min_ = min;
    max_ = max;
    assign(value_, true);
}

void Slider::set_whole_numbers(bool on) {
    whole_numbers_ = on;
    assign(value_, true);
}

float Slider::normalized_value() const {
    if (approximately(min_, max_)) return 0.0f;
    return inverse_lerp(min_, max_, value_);
}

void Slider::set_normalized_value(float n) {
    if (std::isfinite(n)) set_value(lerp(min_, max_, n));
}

void Slider::follow_pointer(const PointerEventData& data) {
    if (data.button != PointerButton::Left || !is_interactable()) return;
    if (auto f = pointer_fraction(data)) set_normalized_value(fraction_along(*f, direction_));
}

void Slider::on_pointer_down(PointerEventData& data) {
    Selectable::on_pointer_down(data);
    follow_pointer(data);
}

void Slider::on_drag(PointerEventData& data) { follow_pointer(data); }

}  // namespace engine
