/*
 * Clamps the fill amount, keeping the old one for NaN or infinity.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/math/functions.h"

namespace engine {

void Image::set_fill_amount(float amount) {
    if (std::isfinite(amount)) fill_amount_ = clamp01(amount);
}

}  // namespace engine
