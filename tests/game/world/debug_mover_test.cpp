#include "game/world/debug_mover.h"

#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "game/input/axis_names.h"
#include "tests/game/world/ambient_fixture.h"
#include "tests/support/expect_near.h"

namespace {

using ambienttest::Scene;

// A tenth of a unit per frame at full tilt, along the object's own axes, whatever the frame's
// length.
TEST(DebugMover, MovesATenthPerFrameAlongItsOwnAxes) {
    Scene s;
    engine::Object& marker = s.Make("Marker");
    marker.transform().set_rotation(engine::euler(0.0f, 90.0f, 0.0f));
    marker.add<DebugMover>();
    auto& device = s.world.input().device();
    device.set_axis(AxisNames::horizontal, 1.0f);
    device.set_axis(AxisNames::vertical, -0.5f);
    s.Frames(10, 0.02);
    s.Frames(10, 0.1);
    // Own x is world -z and own z world +x after the quarter turn.
    testsupport::expect_near(marker.transform().position(), {-1.0f, 0.0f, -2.0f});
    EXPECT_EQ(s.Problems(), 0u);
}

}  // namespace
