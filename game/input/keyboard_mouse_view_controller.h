#pragma once
// A desk view: the arrow keys move an object about the world, the lift axis raises it, and
// dragging with the left mouse button turns it, its pitch within limits.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class KeyboardMouseViewController : public engine::Component {
public:
    /// The lift, yaw and pitch axes (the orbit camera reads the same three).
    static constexpr std::string_view liftAxis = "Mouse ScrollWheel";
    static constexpr std::string_view yawAxis = "Mouse X";
    static constexpr std::string_view pitchAxis = "Mouse Y";

    engine::Ref<engine::Object> movedObject;
    float keyMoveSpeed = 2.0f;
    float axisMoveFactor = 2.0f;
    float dragPitch = 0.0f;
    float dragYaw = 0.0f;
    float lowestPitch = -45.0f;
    float highestPitch = 45.0f;
    float dragYawSpeed = 100.0f;
    float dragPitchSpeed = 100.0f;

    void frame_step() override;
};
