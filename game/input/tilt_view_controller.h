#pragma once
// The view for phones without a gyroscope, when a selector chooses it: tilting the phone sideways
// turns the view (a coarse and a fine turn), the view leans with the tilt, and a body walks where
// the view faces when the scene gives it walking input.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/input/camera_feed.h"
#include "engine/ui/text.h"

class TiltViewController : public engine::Component {
public:
    bool turnBEnabled = false;
    bool turnAEnabled = false;
    bool useSecondCamera = false;
    bool useFirstCamera = false;
    bool showAcceleration = false;
    float tiltTurnGain = 0.0f;
    float tiltTurnThreshold = 0.0f;
    float fineTurnGain = 0.0f;
    float fineTurnThreshold = 0.0f;
    engine::Ref<engine::Object> body;
    int cameraSize = 0;
    engine::Ref<engine::Text> accelerationLabel;
    float forwardInput = 0.0f;
    float sideInput = 0.0f;
    float rollState = 0.0f;
    float pitchState = 0.0f;

    void on_start() override;
    void frame_step() override;

private:
    std::optional<engine::CameraFeed> firstCamera_, secondCamera_;
};
