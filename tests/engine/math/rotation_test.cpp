/*
 * Pins the conventions of the engine's rotations, vector turns, scalar helpers and random numbers
 * by comparing results with values worked out by hand. Rotations are compared through the absolute
 * value of their dot product, because q and -q describe the same rotation. The random test instead
 * runs two generators with one seed side by side and compares their integers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/functions.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"

namespace {

using engine::Quat;
using engine::Vec3;

void expect_vec(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps) << "x";
    EXPECT_NEAR(a.y, b.y, eps) << "y";
    EXPECT_NEAR(a.z, b.z, eps) << "z";
}

struct EulerCase {
    Vec3 euler;          // as given
    Vec3 forward;        // where forward (0, 0, 1) ends up
    Vec3 read_back;      // the angles read back, each in [0, 360)
};

TEST(Euler, TableOfAnglesToRotationsAndBack) {
    // The sine and cosine of 45 degrees. Pitch 45 takes forward to (0, -s, s), then yaw 90 swings
    // the z part onto x, giving (s, -s, 0).
    const float s = std::sqrt(0.5f);
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 90, 0}},          // yaw turns right
        {{0, -90, 0}, {-1, 0, 0}, {0, 270, 0}},       // read back in [0, 360)
        {{30, 0, 0}, {0, -0.5f, std::sqrt(3.0f) / 2}, {30, 0, 0}},  // positive pitch looks down
        {{-70, 0, 0}, {0, std::sin(70 * 0.017453292f), std::cos(70 * 0.017453292f)}, {290, 0, 0}},
        {{0, 0, 45}, {0, 0, 1}, {0, 0, 45}},          // roll leaves forward alone
        {{45, 90, 0}, {s, -s, 0}, {45, 90, 0}},       // pitch inside yaw
        {{10, 200, 30}, {0, 0, 0}, {10, 200, 30}},
    };
    for (const auto& c : cases) {
        Quat q = engine::euler(c.euler);
        // A zero forward marks a row that checks just the angles read back; a real forward has
        // length 1.
        if (glm::length(c.forward) > 0) expect_vec(q * engine::kForward, c.forward);
        // These are degrees as large as 290 rather than parts of a unit vector, hence the wider
        // tolerance.
        expect_vec(engine::to_euler(q), c.read_back, 1e-2f);
    }
}

TEST(Euler, OrderIsRollThenPitchThenYaw) {
    Quat q = engine::euler(20, 40, 60);
    // A quaternion product applies its rightmost factor first, so this reads roll 60, then pitch
    // 20, then yaw 40.
    Quat composed = engine::angle_axis(40, engine::kUp) * engine::angle_axis(20, engine::kRight) *
                    engine::angle_axis(60, engine::kForward);
    EXPECT_NEAR(std::abs(glm::dot(q, composed)), 1.0f, 1e-6f);
    // Roll applied first: the right vector tilts in the roll before pitch and yaw act.
    expect_vec(engine::euler(0, 0, 90) * engine::kRight, engine::kUp);
}

TEST(Rotation, LookRotationSafeOnZeroAndYawOnlyNormalised) {
    Quat prev = engine::euler(0, 33, 0);
    // A zero direction gives no heading, so the third argument must come back as the result.
    Quat r = engine::look_rotation(Vec3(0), engine::kUp, prev);
    EXPECT_NEAR(std::abs(glm::dot(r, prev)), 1.0f, 1e-6f);
    expect_vec(engine::look_rotation({1, 0, 1}) * engine::kForward, glm::normalize(Vec3(1, 0, 1)));
    expect_vec(engine::look_rotation({0, 1, 0}) * engine::kForward, {0, 1, 0});  // straight up

    Quat tilted = engine::euler(30, 60, 10);
    Quat yaw = engine::yaw_only(tilted, prev);
    EXPECT_NEAR(glm::length(glm::vec4(yaw.x, yaw.y, yaw.z, yaw.w)), 1.0f, 1e-6f);
    EXPECT_NEAR(engine::to_euler(yaw).x, 0.0f, 1e-3f);
    // glm's constructor takes w first by default, so this is x = z = 0.7 with y = w = 0. Nothing
    // is left to normalise once x and z are dropped, and the fallback must be returned exactly.
    Quat degenerate(0.0f, 0.7f, 0.0f, 0.7f);  // no yaw part at all
    EXPECT_EQ(engine::yaw_only(degenerate, prev), prev);
}

TEST(Rotation, SlerpClampsAndRotateTowardsStopsAtTarget) {
    Quat a = engine::euler(0, 0, 0), b = engine::euler(0, 90, 0);
    // t = 2 is clamped to 1, so the turn ends at 90 degrees and does not run on to 180.
    EXPECT_NEAR(engine::to_euler(engine::slerp(a, b, 2.0f)).y, 90.0f, 1e-3f);
    EXPECT_NEAR(engine::to_euler(engine::slerp(a, b, 0.5f)).y, 45.0f, 1e-3f);
    EXPECT_NEAR(engine::angle(engine::rotate_towards(a, b, 30), a), 30.0f, 1e-2f);
    // 300 is more than the 90 degrees between a and b, so the result is b itself.
    EXPECT_NEAR(engine::angle(engine::rotate_towards(a, b, 300), b), 0.0f, 1e-2f);
}

// A direction turns by at most the angle asked for, keeps its length unless told to change it,
// lands on the target's direction when that is near enough, and turns even from the opposite
// direction; a zero vector on either side moves straight.
TEST(Rotation, VectorRotateTowardsTurnsByAtMostTheAngle) {
    // A quarter turn in radians: the vector overload takes radians, while the quaternion overload
    // tested above takes degrees.
    const float quarter = 1.5707964f;
    // Half a quarter turn from z towards x at length 2 gives 2 · 0.7071 = 1.4142 on both axes. The
    // last argument limits the change of length; at 0 the target's length of 5 has no effect, and
    // at 1 the length goes from 2 to 3.
    expect_vec(engine::rotate_towards({0, 0, 2}, {5, 0, 0}, quarter / 2, 0.0f), {1.4142135f, 0, 1.4142135f});
    expect_vec(engine::rotate_towards({0, 0, 2}, {5, 0, 0}, 3.0f, 0.0f), {2, 0, 0});
    expect_vec(engine::rotate_towards({0, 0, 2}, {5, 0, 0}, 3.0f, 1.0f), {3, 0, 0});
    expect_vec(engine::rotate_towards({0, 0, 2}, {0, 0, 5}, 0.0f, 0.0f), {0, 0, 2});
    // Opposite vectors share no single plane to turn in, so the test checks the length and the
    // angle but not the side it turns to.
    const Vec3 back = engine::rotate_towards({0, 0, 1}, {0, 0, -1}, quarter, 0.0f);
    EXPECT_NEAR(glm::length(back), 1.0f, 1e-5f);
    EXPECT_NEAR(back.z, 0.0f, 1e-5f);
    expect_vec(engine::rotate_towards({0, 0, 0}, {0, 0, 5}, 1.0f, 2.0f), {0, 0, 2});
    EXPECT_TRUE(engine::approximately(Vec3(1, 2, 3), Vec3(1, 2, 3.000001f)));
    EXPECT_FALSE(engine::approximately(Vec3(1, 2, 3), Vec3(1, 2, 3.0001f)));
}

TEST(Scalars, InterpolationHelpers) {
    EXPECT_FLOAT_EQ(engine::lerp(0, 10, 1.5f), 10);  // clamped
    EXPECT_FLOAT_EQ(engine::lerp_angle(350, 10, 0.5f), 360);  // shorter arc, not wrapped
    // The plain difference is -340; the shorter way round is +20.
    EXPECT_FLOAT_EQ(engine::delta_angle(350, 10), 20);
    EXPECT_FLOAT_EQ(engine::move_towards(0, 10, 3), 3);
    // 9 + 3 would overshoot, so the result stops at 10.
    EXPECT_FLOAT_EQ(engine::move_towards(9, 10, 3), 10);
    // The value climbs from 0 to 2 and falls back with a period of 4: 3 is one step down from the
    // peak, and 5 is one step into the next climb.
    EXPECT_FLOAT_EQ(engine::ping_pong(3, 2), 1);
    EXPECT_FLOAT_EQ(engine::ping_pong(5, 2), 1);
    EXPECT_TRUE(engine::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(engine::approximately(1.0f, 1.001f));
    EXPECT_NEAR(engine::angle_between({1, 0, 0}, {0, 0, 1}), 90, 1e-4);
    // A zero vector has no direction; the answer must be 0 and not NaN.
    EXPECT_FLOAT_EQ(engine::angle_between({0, 0, 0}, {0, 0, 1}), 0);
    // smooth_damp keeps its speed in v between calls, so v has to outlive the loop body. The 200
    // steps cover 4 s, over 13 times the smoothing time of 0.3.
    float v = 0;
    float x = 0;
    for (int i = 0; i < 200; ++i) x = engine::smooth_damp(x, 10, v, 0.3f, 0.02f);
    EXPECT_NEAR(x, 10, 1e-2);
}

TEST(Random, RangesAndRepeatability) {
    // Both generators start from the same seed, and b repeats each call made on a inside the loop.
    // Leaving one out would shift b's sequence and break the comparison in the next round.
    engine::Random a(7), b(7);
    bool saw_low = false, saw_high_excluded = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.range(0, 3);
        EXPECT_EQ(v, b.range(0, 3));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        saw_low |= v == 0;
        // Must stay false: the upper end of an integer range is excluded, while the float range
        // below accepts its upper end.
        saw_high_excluded |= v == 3;
        float f = a.range(1.0f, 2.0f);
        b.range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        EXPECT_LE(glm::length(a.inside_unit_sphere()), 1.0001f);
        b.inside_unit_sphere();
        EXPECT_NEAR(glm::length(a.on_unit_sphere()), 1.0f, 1e-4f);
        b.on_unit_sphere();
    }
    EXPECT_TRUE(saw_low);
    EXPECT_FALSE(saw_high_excluded);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_EQ(a.range(5, 2), 5);
    EXPECT_FLOAT_EQ(a.range(2.0f, 2.0f), 2.0f);
}

}  // namespace
