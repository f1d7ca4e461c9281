#pragma once
// Mouse look: the horizontal mouse axis turns the object about its own vertical, the vertical
// axis tilts it within limits, or both.

#include <string_view>

#include "engine/core/component.h"

class MouseLookView : public engine::Component {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
    static constexpr std::string_view horizontalAxis = "Mouse X";
    static constexpr std::string_view verticalAxis = "Mouse Y";

    bool lookActive = true;
    RotationAxes lookAxes = RotationAxes::MouseXAndY;
    float horizontalGain = 10.0f;
    float verticalGain = 10.0f;
    float lowestTilt = -90.0f;
    float highestTilt = 90.0f;
    float tilt = 0.0f;

    void frame_step() override;
};
