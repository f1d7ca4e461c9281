#pragma once
// One finger on the screen as the input services report it for a frame.

#include "engine/math/types.h"

namespace engine {

/// How a touch changed since the previous frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen: its id, where it is in pixels, how far it moved since last frame.
struct Touch {
    int finger_id = 0;
    Vec2 position{0.0f};
    Vec2 delta_position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
