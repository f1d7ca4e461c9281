#pragma once
// Names of the input axes that the game's movers read.

#include <string_view>

struct AxisNames {
    /// The horizontal and vertical movement axes, shared by every mover.
    static constexpr std::string_view horizontal = "Horizontal";
    static constexpr std::string_view vertical = "Vertical";
    static constexpr std::string_view yaw = "Yaw";
    static constexpr std::string_view throttle = "Throttle";
};
