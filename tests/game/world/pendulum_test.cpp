#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/line_renderer.h"
#include "game/world/pendulum.h"
#include "tests/game/world/props_fixture.h"
#include "tests/support/expect_near.h"

namespace propstest {
namespace {

constexpr float kRope = 2.0f;
const Vec3 kPivot{0.0f, 5.0f, 0.0f};

/// A pendulum whose bob starts `degrees` out from straight below its pivot, in the x-y plane.
struct PendulumScene : PropScene {
    Pendulum* pendulum = nullptr;
    Object* bob = nullptr;
    Object* pivot = nullptr;

    explicit PendulumScene(float degrees) {
        world.build([&] {
            Object& o = Place("Pendulum", kPivot);
            o.add<engine::LineRenderer>();
            pivot = &Place("Pivot", kPivot, &o);
            const float a = glm::radians(degrees);
            bob = &Place("Bob", kPivot + Vec3(std::sin(a), -std::cos(a), 0.0f) * kRope, &o);
            pendulum = &o.add<Pendulum>([&](Pendulum& p) {
                p.pivot = pivot;
                p.bob = bob;
            });
        });
    }
    Vec3 Bob() const { return bob->transform().position(); }
};

// A small swing takes 2π√(L/g) from one side and back, in the vertical plane of its start, never
// farther from the pivot than the rope is long; the rope is drawn from the pivot to the bob.
TEST(Pendulum, SwingsAtThePeriodOfItsRopeAndKeepsItsLength) {
    PendulumScene s(5.0f);
    const double period = 2.0 * std::numbers::pi * std::sqrt(kRope / 9.81);
    std::vector<double> crossings;  // the bob crossing below the pivot from left to right
    float farthest = 0.0f;
    float lastX = s.Bob().x;
    for (double t = 0.0; t < 3.5 * period; t += 1.0 / 60) {
        s.world.step(1.0 / 60);
        const Vec3 b = s.Bob();
        farthest = std::max(farthest, glm::distance(b, kPivot));
        EXPECT_NEAR(b.z, 0.0f, 1e-4f);
        if (lastX < 0.0f && b.x >= 0.0f) crossings.push_back(t);
        lastX = b.x;
    }
    ASSERT_GE(crossings.size(), 3u);
    EXPECT_NEAR(crossings[2] - crossings[0], 2.0 * period, 0.04 * period);
    EXPECT_LE(farthest, kRope + 1e-3f);
    EXPECT_NEAR(s.pendulum->ropeLength, kRope, 1e-4f);
    const auto& line = *s.pendulum->object().get_component<engine::LineRenderer>();
    ASSERT_EQ(line.position_count(), 2);
    testsupport::expect_near(line.position(0), kPivot);
    testsupport::expect_near(line.position(1), s.Bob());
}

// The simulation runs in its own fixed steps: frames of 1/30 s and of 1/120 s give the same
// swing, and a frame shorter than a step only draws the bob between the same two states.
TEST(Pendulum, TheSameSwingAtAnyFrameRate) {
    PendulumScene slow(40.0f), fast(40.0f);
    // Each from its own start: compared after the same 250 steps.
    while (slow.pendulum->simulatedTime < 2.495f) slow.world.step(1.0 / 30);
    while (fast.pendulum->simulatedTime < 2.495f) fast.world.step(1.0 / 120);
    ASSERT_FLOAT_EQ(fast.pendulum->simulatedTime, slow.pendulum->simulatedTime);
    testsupport::expect_near(fast.pendulum->currentPosition, slow.pendulum->currentPosition, 1e-5f);
    EXPECT_GT(glm::distance(fast.pendulum->currentPosition, fast.pendulum->bobStartPosition), 0.1f);

    const Vec3 current = fast.pendulum->currentPosition, previous = fast.pendulum->previousPosition;
    fast.pendulum->accumulator = 0.0f;
    fast.world.step(0.004);
    testsupport::expect_near(fast.pendulum->currentPosition, current);
    testsupport::expect_near(fast.pendulum->previousPosition, previous);
}

// Straight below its pivot a bob stays; a pendulum that comes into a world long running starts
// swinging from its start pose instead of catching up on the time before it.
TEST(Pendulum, HangsStillBelowItsPivotAndStartsItsClockWhenItStarts) {
    PendulumScene still(0.0f);
    still.Run(2.0);
    testsupport::expect_near(still.Bob(), kPivot - Vec3(0.0f, kRope, 0.0f), 1e-3f);

    PendulumScene late(30.0f);
    late.pendulum->set_enabled(false);
    late.Run(30.0);
    late.pendulum->set_enabled(true);
    late.world.step(1.0 / 60);
    EXPECT_LE(late.pendulum->simulatedTime, 0.025f);
    EXPECT_GT(late.Bob().x, 0.9f);  // still near its start, sin 30° × 2 out
}

// The pendulum challenge's start puts the bob back where it started, at rest, and it swings
// from there; with twice the mass it swings as if gravity were doubled.
TEST(Pendulum, AResetSwingsAgainFromTheStartAtRestAndMassActsAsGravity) {
    PendulumScene s(30.0f);
    const Vec3 start = s.Bob();
    s.Run(0.4);
    s.pendulum->ResetPendulumPosition();
    s.pendulum->ResetPendulumForces();
    testsupport::expect_near(s.Bob(), start);
    testsupport::expect_near(s.pendulum->velocity, Vec3(0.0f));
    PendulumScene fresh(30.0f);
    s.pendulum->accumulator = fresh.pendulum->accumulator = 0.0f;
    s.Run(0.5);
    fresh.Run(0.5);
    testsupport::expect_near(s.pendulum->currentPosition, fresh.pendulum->currentPosition, 0.05f);

    PendulumScene heavy(5.0f);
    heavy.pendulum->mass = 2.0f;
    const double period = 2.0 * std::numbers::pi * std::sqrt(kRope / (2.0 * 9.81));
    heavy.Run(period / 2.0);  // half a swing: on the other side
    EXPECT_LT(heavy.Bob().x, -0.15f);
}

}  // namespace
}  // namespace propstest
