#pragma once
// The head-tracking view for players who chose a sensor over the orientation provider: pitch
// and roll follow the low-passed gravity of the accelerometer; the yaw is the player's offset
// (look axis and turn buttons) plus a heading from the view mode's source: the compass (1), the
// motion of the device camera's image (2), turns from tilting the phone sideways (3) or nothing
// (4). The mode is read from the store at start; two controls step it for the scene's life.
//
// A camera opened again (a mode change through 2) replaces the running one, which is stopped
// first; a picture of another size than the last starts the motion estimate afresh.
//
// When other game code turns the rig (an event's start place), the turn is added to the
// player's yaw offset, so the view keeps facing where it was turned.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/input/camera_feed.h"
#include "engine/math/types.h"
#include "game/input/smoothing_filter.h"

class InputManager;

class SensorViewController : public engine::Component {
public:
    float gravityRate = 8.0f;
    engine::Vec3 gravity{0.0f};
    float smoothedHeading = 0.0f;
    std::optional<SmoothingFilter> zFilter, xFilter, headingFilter;
    float pitch = 0.0f;
    float roll = 0.0f;
    float headingYaw = 0.0f;
    float filterTimeConstant = 0.2f;
    engine::Ref<engine::Object> yawObject;
    engine::Ref<InputManager> inputManager;
    float yaw = 0.0f;
    float turnDirection = 0.0f;
    float viewYaw = 0.0f;
    int mode = 0;
    int rowStep = 16;
    int imageTurnGain = 4096;
    int cameraSize = 0;
    int shiftDivisor = 128;
    std::optional<engine::CameraFeed> cameraTexture;
    bool useSecondCamera = false;
    bool useFirstCamera = false;
    float tiltTurnGain = 0.0f;
    float tiltTurnThreshold = 0.0f;
    bool restartCamera = false;
    float imageMotion = 0.0f;
    std::int64_t bestDifference = 0;
    int shiftScale = 2;
    std::vector<int> shiftsX{-4, -3, -2, -1, 0, 1, 2, 3, 4};
    std::vector<int> shiftsY{-4, -3, -2, -1, 0, 1, 2, 3, 4};
    std::vector<std::vector<std::int64_t>> differences;
    int bestX = 0;
    int bestY = 0;
    std::vector<int> previousImage;
    float smoothedImageMotion = 0.0f;

    void on_start() override;
    void frame_step() override;

    void SetCamsUp();
    void SetCamsDown();

    /// The difference of two luminance images of one size, w by h, the current one shifted by
    /// (dx, dy) against the previous one, compared on every `rowStep`-th row: the sum of the
    /// absolute differences times 1000 over one more than the number of pixels compared.
    static std::int64_t DifferenceMeasure(const std::vector<int>& current, const std::vector<int>& previous, int w,
                                          int h, int dx, int dy, int rowStep);

    const engine::HandlerTable* handlers() const override;

private:
    void OpenCamera();
    void EstimateImageMotion(float dt);
    void AngleStep(float dt);

    int previousWidth_ = 0;
    int previousHeight_ = 0;
    /// The rotation this view gave the rig last, and whether it gave one yet.
    engine::Quat written_{1.0f, 0.0f, 0.0f, 0.0f};
    bool wrote_ = false;
};
