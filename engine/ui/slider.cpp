/*
 * Supplies the range, rounding and share conversion that SlidingControl needs for its value.
 * Changes to the range or to rounding go through resettle(), so the value follows at once.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/functions.h"

namespace engine {

float Slider::settle(float v) const {
    // The minimum may be greater than the maximum, while std::clamp needs its bounds in order.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_numbers_ ? std::round(v) : v;
}

float Slider::value_at(float share) const { return lerp(min_, max_, share); }

void Slider::set_min_value(float v) { set_range(v, max_); }
void Slider::set_max_value(float v) { set_range(min_, v); }

void Slider::set_range(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    min_ = min;
    max_ = max;
    resettle();
}

void Slider::set_whole_numbers(bool on) {
    whole_numbers_ = on;
    resettle();
}

float Slider::normalized_value() const {
    // A range with no width has no share to compute.
    if (approximately(min_, max_)) return 0.0f;
    return inverse_lerp(min_, max_, value());
}

void Slider::set_normalized_value(float n) {
    if (std::isfinite(n)) set_value(value_at(n));
}

}  // namespace engine
