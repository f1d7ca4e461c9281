/*
 * Limits a scroll bar's position to 0..1 and its steps; a new step count settles the current value
 * again.
 */
#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/math/functions.h"

namespace engine {

float Scrollbar::settle(float v) const {
    v = clamp01(v);
    // Five steps leave four gaps: 0.6 becomes 2.4, rounds to 2 and gives 0.5. One step would
    // divide by zero.
    if (steps_ > 1) v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    return v;
}

void Scrollbar::set_size(float s) {
    if (std::isfinite(s)) size_ = clamp01(s);
}

void Scrollbar::set_number_of_steps(int steps) {
    steps_ = steps < 0 ? 0 : steps;
    resettle();
}

}  // namespace engine
