#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/math/functions.h"

namespace engine {

void Scrollbar::assign(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = clamp01(v);
    if (steps_ > 1) v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    store(value_, v, notify);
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

}  // namespace engine
