#pragma once
// Which way a slider or scroll bar grows across its rectangle.

#include "engine/math/types.h"

namespace engine {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// The share of the way along `direction` of a point given as fractions of the rectangle.
inline float fraction_along(const Vec2& fraction, SlideDirection direction) {
    switch (direction) {
        case SlideDirection::LeftToRight: return fraction.x;
        case SlideDirection::RightToLeft: return 1.0f - fraction.x;
        case SlideDirection::BottomToTop: return fraction.y;
        case SlideDirection::TopToBottom: return 1.0f - fraction.y;
    }
    return fraction.x;
}

}  // namespace engine
