#include "game/input/gyro_view_controller.h"

#include <gtest/gtest.h>

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "engine/platform/head_orientation.h"
#include "game/input/head_orientation_plugin.h"
#include "game/input/input_manager.h"
#include "tests/support/input_map.h"

namespace {

constexpr double kFrame = 0.02;

// A rig with the gyro view, reading the turn buttons of an input map with nothing stored
// (sensitivity 50); the scripted head drives the provider.
struct GyroScene {
    engine::World world;
    engine::Object* rig = nullptr;
    GyroViewController* view = nullptr;

    explicit GyroScene(bool recenterOnTouch = false) {
        HeadOrientationPlugin::Release();
        world.build([&] {
            auto& input = testsupport::AddInputMap(world);
            rig = &world.create("Rig");
            view = &rig->add<GyroViewController>([&](GyroViewController& g) {
                g.inputManager = input;
                g.recenterOnTouch = recenterOnTouch;
            });
        });
    }
    void Head(float yaw, float pitch) {
        world.input().device().set_head_orientation(engine::euler(pitch, yaw, 0.0f));
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) world.step(kFrame);
    }
    /// The rig's view angles, each in [0, 360).
    engine::Vec3 Angles() const { return engine::to_euler(rig->transform().rotation()); }
};

void ExpectAngles(const engine::Vec3& got, const engine::Vec3& want) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(engine::delta_angle(got[i], want[i]), 0.0f, 0.05f) << "axis " << i;
}

// Held for a while, every head orientation stays the view's: the view never takes its own
// rotation, read back, for a turn from outside.
TEST(GyroViewController, TheViewFollowsTheHeadInTheHeadset) {
    const engine::Vec2 heads[] = {{30.0f, -20.0f}, {41.5f, 28.0f}, {-120.0f, 10.0f}, {200.0f, -45.0f}};
    GyroScene s;
    for (const engine::Vec2& h : heads) {
        s.Head(h.x, h.y);
        s.Run(1.0);
        SCOPED_TRACE(testing::Message() << h.x << " " << h.y);
        ExpectAngles(s.Angles(), {h.y, h.x, 0.0f});
    }
}

TEST(GyroViewController, TheTurnButtonTurnsFiftyDegreesASecondAtSensitivityFifty) {
    GyroScene s;
    s.world.input().device().hold(engine::KeyCode::RightArrow);
    s.Run(1.0);
    EXPECT_NEAR(s.view->yaw, 50.0f, 1.5f);
    s.world.input().device().release(engine::KeyCode::RightArrow);
    s.world.input().device().hold(engine::KeyCode::LeftArrow);
    s.world.input().device().hold(engine::KeyCode::RightArrow);  // left wins
    s.Run(0.5);
    EXPECT_NEAR(s.view->yaw, 25.0f, 1.5f);
    EXPECT_EQ(s.view->turnDirection, -1.0f);
}

// A recentre takes the head's orientation as straight ahead from the next frame on.
TEST(GyroViewController, RecentringTakesEffectTheNextFrame) {
    GyroScene s;
    s.Head(40.0f, 25.0f);
    s.Run(kFrame * 2);
    const engine::Vec3 before = s.Angles();
    s.view->ResetView();
    s.world.step(kFrame);
    ExpectAngles(s.Angles(), before);
    s.world.step(kFrame);
    ExpectAngles(s.Angles(), {0.0f, 0.0f, 0.0f});
    // The head turns on from there.
    s.Head(40.0f + 30.0f, 25.0f);
    s.Run(kFrame * 2);
    EXPECT_NEAR(engine::delta_angle(0.0f, s.Angles().y), 30.0f, 3.5f);
}

TEST(GyroViewController, ATouchRecentresOnlyWhereTheSceneAllowsIt) {
    for (bool allowed : {false, true}) {
        GyroScene s(allowed);
        s.Head(60.0f, 0.0f);
        s.world.input().device().touch_begin(1, {10.0f, 10.0f});
        s.Run(kFrame * 3);
        EXPECT_NEAR(engine::delta_angle(s.Angles().y, allowed ? 0.0f : 60.0f), 0.0f, 0.05f) << allowed;
    }
}

// A turn the game gives the rig (an event's start place) stays, and the head turns on from it.
TEST(GyroViewController, KeepsATurnTheGameGivesTheRig) {
    GyroScene s;
    s.Head(20.0f, 0.0f);
    s.Run(kFrame * 2);
    s.rig->transform().set_rotation(engine::euler(0.0f, 135.0f, 0.0f));
    s.Run(kFrame * 2);
    ExpectAngles(s.Angles(), {0.0f, 135.0f, 0.0f});
    s.Head(20.0f - 45.0f, 0.0f);
    s.Run(kFrame * 2);
    ExpectAngles(s.Angles(), {0.0f, 90.0f, 0.0f});
}

TEST(HeadOrientationPlugin, IsTheIdentityBeforeItsProviderIsTaken) {
    engine::World world;
    HeadOrientationPlugin::Release();
    world.input().device().set_head_orientation(engine::euler(10.0f, 20.0f, 0.0f));
    world.step(kFrame);
    auto& bridge = world.service<engine::PlatformBridge>();
    const std::size_t calls = bridge.calls();
    EXPECT_EQ(HeadOrientationPlugin::GetOrientation(world), engine::identity_rotation());
    EXPECT_EQ(bridge.calls(), calls);
    HeadOrientationPlugin::InitProvider(world);
    EXPECT_NE(HeadOrientationPlugin::GetOrientation(world), engine::identity_rotation());
    EXPECT_EQ(bridge.calls(), calls + 1);
}

// An answer of fewer than four numbers, or one that is no number, ends the frame's update.
TEST(HeadOrientationPlugin, AShortOrBrokenAnswerIsMissing) {
    engine::World world;
    HeadOrientationPlugin::InitProvider(world);
    auto& bridge = world.service<engine::PlatformBridge>();
    for (std::vector<double> answer : {std::vector<double>{0.0, 0.0, 1.0}, std::vector<double>{0.0, 0.0, 0.0, NAN}}) {
        bridge.define_static_method(HeadOrientationPlugin::providerClassName, HeadOrientationPlugin::orientationMethodName,
                                    [answer](const engine::PlatformHandle&) { return answer; });
        EXPECT_THROW(HeadOrientationPlugin::GetOrientation(world), engine::Missing);
    }
    HeadOrientationPlugin::Release();
}

TEST(GyroSupportLabel, TellsWhetherThePhoneHasAGyroscope) {
    for (bool present : {true, false}) {
        engine::World world;
        world.device().gyroscope_present = present;
        engine::Text* text = nullptr;
        world.build([&] {
            text = &world.create("Label").add<engine::Text>();
            world.create("Support").add<GyroSupportLabel>().label = *text;
        });
        world.step(kFrame);
        EXPECT_EQ(text->text(), present ? GyroSupportLabel::supportedText : GyroSupportLabel::unsupportedText);
    }
}

}  // namespace
