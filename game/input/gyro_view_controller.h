#pragma once
// The main way the view follows the player's head: each frame the phone's orientation from the
// head-orientation provider, taken relative to a reference orientation and turned by the
// player's yaw offset, becomes the rig's rotation. The look axis and the turn buttons turn the
// yaw offset; ResetView (or a touch, where the scene allows it) recentres the view.
//
// When other game code turns the rig (an event's start place turning the view along its
// course), the view takes that heading as its new straight ahead at the head's present
// orientation, so the turn is kept and the head turns on from there.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/text.h"

class InputManager;

class GyroViewController : public engine::Component {
public:
    bool recenterOnTouch = false;
    engine::Ref<InputManager> inputManager;
    /// Degrees about the world vertical, never wrapped.
    float yaw = 0.0f;
    float turnDirection = 0.0f;
    engine::Quat reference{1.0f, 0.0f, 0.0f, 0.0f};
    bool resetRequested = false;

    void on_start() override;
    void frame_step() override;

    /// Recentres the view at the next frame.
    void ResetView();

    const engine::HandlerTable* handlers() const override;

private:
    /// The rotation this view gave the rig last; any other rotation found there was set from
    /// outside.
    engine::Quat written_{1.0f, 0.0f, 0.0f, 0.0f};
    bool wrote_ = false;
};

/// Tells the player whether the phone has a gyroscope.
class GyroSupportLabel : public engine::Component {
public:
    static constexpr std::string_view supportedText = "Head tracking: gyroscope found";
    static constexpr std::string_view unsupportedText = "Head tracking: no gyroscope, choose a sensor view";

    engine::Ref<engine::Text> label;

    void on_start() override;
};
