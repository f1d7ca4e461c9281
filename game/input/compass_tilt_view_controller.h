#pragma once
// A view from the compass and the tilt: pitch and roll from the low-passed gravity, yaw from the
// compass's true heading plus the player's yaw offset.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/input/smoothing_filter.h"

class InputManager;

class CompassTiltViewController : public engine::Component {
public:
    float gravityRate = 8.0f;
    engine::Vec3 gravity{0.0f};
    float smoothedHeading = 0.0f;
    std::optional<SmoothingFilter> headingFilter;
    float filterTimeConstant = 0.2f;
    float pitch = 0.0f;
    float roll = 0.0f;
    float headingYaw = 0.0f;
    engine::Ref<InputManager> inputManager;
    float yaw = 0.0f;
    float turnDirection = 0.0f;

    void on_start() override;
    void frame_step() override;
};
