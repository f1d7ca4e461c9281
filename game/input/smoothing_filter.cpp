#include "game/input/smoothing_filter.h"

#include <cmath>
#include <limits>

float SmoothingFilter::NextStep(float dt, float x) {
    if (stepsTaken == 0) {
        stepsTaken = 1;
        value = x;
        return x;
    }
    if (stepsTaken < std::numeric_limits<int>::max()) ++stepsTaken;
    // A filter without a time constant follows its input at once (no division by zero).
    const float a = timeConstant > 0.0f ? std::exp(-dt / timeConstant) : 0.0f;
    value = a * value + (1.0f - a) * x;
    return value;
}
