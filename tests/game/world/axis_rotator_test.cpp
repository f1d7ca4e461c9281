#include <gtest/gtest.h>

#include "engine/math/functions.h"
#include "game/world/axis_rotator.h"
#include "tests/game/world/props_fixture.h"

namespace propstest {
namespace {

struct Turn {
    double frameTime;
    Vec3 spin;
    /// The object's forward or right after one second, from facing north.
    Vec3 (*axis)(const engine::Transform&);
    float degrees;  // the angle it turned through
};

Vec3 Forward(const engine::Transform& t) { return t.forward(); }
Vec3 Right(const engine::Transform& t) { return t.right(); }

// x and y turn by whole degrees each frame, so a second turns them as far as there are frames;
// z turns by time, twice its value a second, whatever the frame rate.
TEST(AxisRotator, TurnsXAndYByFramesAndZByTime) {
    const Turn cases[] = {
        {1.0 / 30, {0.0f, 1.0f, 0.0f}, Forward, 30.0f},  {1.0 / 120, {0.0f, 1.0f, 0.0f}, Forward, 120.0f},
        {1.0 / 30, {1.0f, 0.0f, 0.0f}, Forward, 30.0f},  {1.0 / 60, {0.0f, 0.0f, 20.0f}, Right, 40.0f},
        {1.0 / 30, {0.0f, 0.0f, 20.0f}, Right, 40.0f},   {1.0 / 120, {0.0f, 0.0f, 20.0f}, Right, 40.0f},
    };
    for (const Turn& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frameTime << " spin " << c.spin.x << "," << c.spin.y
                                        << "," << c.spin.z);
        PropScene s;
        Object& bar = s.Place("bar", Vec3(0.0f));
        auto& rotator = bar.add<AxisRotator>();
        rotator.spinX = c.spin.x;
        rotator.spinY = c.spin.y;
        rotator.spinZ = c.spin.z;
        const Vec3 before = c.axis(bar.transform());
        s.Run(1.0, c.frameTime);
        EXPECT_NEAR(engine::angle_between(before, c.axis(bar.transform())), c.degrees, 0.05f);
    }
}

// Switched off, it holds the pose it has; switched on again, it goes on from there.
TEST(AxisRotator, TurnsOnlyWhileEnabled) {
    PropScene s;
    Object& bar = s.Place("bar", Vec3(0.0f));
    auto& rotator = bar.add<AxisRotator>();
    rotator.spinZ = 45.0f;
    rotator.set_enabled(false);
    s.Run(1.0);
    EXPECT_NEAR(engine::angle_between(bar.transform().right(), engine::kRight), 0.0f, 0.01f);
    rotator.set_enabled(true);
    s.Run(1.0);
    EXPECT_NEAR(engine::angle_between(bar.transform().right(), engine::kRight), 90.0f, 0.05f);
}

}  // namespace
}  // namespace propstest
