#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/functions.h"

namespace engine {

void Slider::assign(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    store(value_, whole_numbers_ ? std::round(v) : v, notify);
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

}  // namespace engine
