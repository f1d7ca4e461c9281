#include "game/input/sensor_view_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "engine/store/store.h"
#include "game/input/input_manager.h"
#include "game/input/smoothing_filter.h"
#include "game/state/store_keys.h"
#include "tests/support/input_map.h"

namespace {

constexpr double kFrame = 0.02;
constexpr int kSide = 32;

// A rig with the sensor view in a stored view mode, turning a heading object of its own and
// reading an input map with nothing stored (sensitivity 50).
struct SensorScene {
    engine::World world;
    engine::Object* rig = nullptr;
    engine::Object* heading = nullptr;
    SensorViewController* view = nullptr;

    explicit SensorScene(int mode, float tiltThreshold = 0.3f) {
        world.store().set_int(StoreKeys::viewMode, mode);
        world.build([&] {
            auto& input = testsupport::AddInputMap(world);
            heading = &world.create("Heading");
            rig = &world.create("Rig");
            view = &rig->add<SensorViewController>([&](SensorViewController& s) {
                s.inputManager = input;
                s.yawObject = *heading;
                s.useFirstCamera = true;
                s.tiltTurnGain = 3.0f;
                s.tiltTurnThreshold = tiltThreshold;
            });
        });
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) world.step(kFrame);
    }
    void Show(const engine::CameraImage& image) {
        world.input().device().set_camera_frame(engine::ScriptedDevice::kFrontCamera, image);
    }
};

/// A picture whose luminance varies from column to column in no simple pattern, moved `dx`
/// pixels to the right; `grain` adds a little noise, as a real camera's picture has (two
/// pictures that match exactly count as no motion).
engine::CameraImage Picture(int dx, int side = kSide, bool grain = false) {
    engine::CameraImage image;
    image.width = image.height = side;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int u = ((x - dx) % side + side) % side;
            const int noise = grain ? (x * 7 + y * 3) % 3 : 0;
            const auto v = static_cast<unsigned char>((u * 37 + (u * u) % 11 * 19 + y) % 251 + noise);
            image.pixels.push_back({v, v, v, 255});
        }
    return image;
}

TEST(SmoothingFilter, StartsAtItsInputAndMovesOneMinusOneOverETheWayInATimeConstant) {
    SmoothingFilter f(0.5f);
    EXPECT_EQ(f.NextStep(0.1f, 4.0f), 4.0f);
    EXPECT_NEAR(f.NextStep(0.5f, 5.0f), 4.0f + (1.0f - std::exp(-1.0f)), 1e-5f);
    f.Reset();
    EXPECT_EQ(f.NextStep(0.1f, -2.0f), -2.0f);
}

// Pitch 0..360 and roll -90..90 from where gravity points in the phone.
TEST(SensorViewController, PitchAndRollComeFromTheGravity) {
    const struct {
        engine::Vec3 accel;
        float pitch, roll;
    } cases[] = {
        {{0.0f, -1.0f, 0.0f}, 360.0f, 0.0f},  {{0.0f, 0.0f, -1.0f}, 90.0f, 0.0f},
        {{0.0f, -1.0f, -1.0f}, 45.0f, 0.0f},  {{0.0f, 1.0f, 0.0f}, 180.0f, 0.0f},
        {{1.0f, 0.0f, 0.0f}, 180.0f, -90.0f}, {{1.0f, -1.0f, 0.0f}, 360.0f, -45.0f},
        {{-2.0f, -2.0f, 0.0f}, 360.0f, 45.0f},
    };
    for (const auto& c : cases) {
        SensorScene s(4);
        s.world.input().device().set_acceleration(c.accel);
        s.Run(3.0);
        SCOPED_TRACE(testing::Message() << c.accel.x << "," << c.accel.y << "," << c.accel.z);
        EXPECT_NEAR(s.view->pitch, c.pitch, 0.1f);
        EXPECT_NEAR(s.view->roll, c.roll, 0.1f);
    }
}

// The angle step runs twice a frame: the turn button turns twice as fast as in the gyro view.
TEST(SensorViewController, TheTurnButtonTurnsAHundredDegreesASecondAtSensitivityFifty) {
    SensorScene s(4);
    s.world.input().device().hold(engine::KeyCode::RightArrow);
    s.Run(1.0);
    EXPECT_NEAR(s.view->yaw, 100.0f, 3.0f);
    EXPECT_NEAR(s.view->viewYaw, s.view->yaw, 1e-4f);
}

TEST(SensorViewController, TheModeStepsStayWithinTheModes) {
    SensorScene top(4), bottom(0);
    top.Run(kFrame);
    top.view->SetCamsUp();
    EXPECT_EQ(top.view->mode, 4);
    EXPECT_FALSE(top.view->restartCamera);
    bottom.view->SetCamsDown();
    EXPECT_EQ(bottom.view->mode, 0);
    EXPECT_FALSE(bottom.view->restartCamera);
    top.view->SetCamsDown();
    EXPECT_EQ(top.view->mode, 3);
    EXPECT_TRUE(top.view->restartCamera);
}

// Mode 3: only a sideways tilt past the threshold turns the heading object, and the view with it.
TEST(SensorViewController, ASidewaysTiltPastTheThresholdTurnsTheView) {
    for (float tilt : {0.2f, 0.6f}) {
        SensorScene s(3, 0.4f);
        s.world.input().device().set_acceleration(engine::normalized(engine::Vec3(tilt, -1.0f, 0.0f)));
        s.Run(1.0);
        const float turned = engine::to_euler(s.heading->transform().rotation()).y;
        if (tilt < 0.4f) EXPECT_NEAR(engine::delta_angle(0.0f, turned), 0.0f, 1e-3f) << tilt;
        else EXPECT_GT(std::abs(engine::delta_angle(0.0f, turned)), 1.0f) << tilt;
        EXPECT_NEAR(engine::delta_angle(s.view->viewYaw, turned), 0.0f, 0.1f);
    }
}

TEST(SensorViewController, TwoAlikePicturesShowNoMotion) {
    SensorScene s(2);
    s.Show(Picture(0));
    s.Run(kFrame * 5);
    EXPECT_EQ(s.view->bestDifference, 0);
    EXPECT_EQ(s.view->imageMotion, 0.0f);
}

// The picture moves right by one shift step (two pixels at 32 wide): the best shift is one step
// back, and the view turns that way.
TEST(SensorViewController, FindsAKnownShiftBetweenTwoPictures) {
    for (int steps : {1, -2, 3}) {
        SensorScene s(2);
        s.Show(Picture(0));
        s.Run(kFrame * 2);
        ASSERT_FALSE(s.view->previousImage.empty());
        s.Show(Picture(2 * steps, kSide, true));
        s.world.step(kFrame);
        SCOPED_TRACE(steps);
        EXPECT_EQ(s.view->shiftScale, 2);
        EXPECT_EQ(s.view->shiftsX[static_cast<std::size_t>(s.view->bestX)], -steps);
        EXPECT_EQ(s.view->shiftsY[static_cast<std::size_t>(s.view->bestY)], 0);
        EXPECT_NEAR(s.view->imageMotion, -steps * 0.2f, 1e-5f);  // smoothed by 10 x the frame time
    }
}

// A camera that comes back at another size cannot be compared with the last picture: the
// estimate starts afresh instead of reading outside it.
TEST(SensorViewController, APictureOfAnotherSizeStartsTheEstimateAfresh) {
    SensorScene s(2);
    s.Show(Picture(0, 16));
    s.Run(kFrame * 2);
    s.Show(Picture(4, kSide, true));
    s.world.step(kFrame);
    EXPECT_EQ(s.view->previousImage.size(), static_cast<std::size_t>(kSide * kSide));
    EXPECT_EQ(s.view->imageMotion, 0.0f);
    s.Show(Picture(6, kSide, true));
    s.world.step(kFrame);
    EXPECT_NE(s.view->imageMotion, 0.0f);
    EXPECT_EQ(s.world.log().missing_counts().size(), 0u);
}

TEST(SensorViewController, WithoutAFilterOrACameraTheViewStaysAsItIs) {
    SensorScene none(0);
    none.rig->transform().set_rotation(engine::euler(10.0f, 20.0f, 0.0f));
    const engine::Quat before = none.rig->transform().rotation();
    none.Run(0.5);
    EXPECT_EQ(none.rig->transform().rotation(), before);
}

}  // namespace
