/*
 * Samples keyframe curves at chosen times: a straight line between two keys, an eased curve, and
 * keys handed over out of order.
 */
#include "engine/anim/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::AnimationCurve;

TEST(AnimationCurve, HoldsItsEndsAndPassesThroughItsKeys) {
    const AnimationCurve line = AnimationCurve::linear(0.0f, 0.0f, 2.0f, 4.0f);
    const struct {
        float t, v;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 2.0f}, {2.0f, 4.0f}, {3.0f, 4.0f}};
    for (const auto& c : cases) EXPECT_NEAR(line.evaluate(c.t), c.v, 1e-5f) << c.t;
    // NAN compares false with every number, so range checks alone do not catch it; the answer here
    // is 0, as for a curve without keys.
    EXPECT_EQ(line.evaluate(NAN), 0.0f);
    EXPECT_EQ(AnimationCurve().evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, AnEasedCurveStartsAndEndsFlatAndIsHalfWayInTheMiddle) {
    const AnimationCurve ease = AnimationCurve::ease_in_out(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(ease.evaluate(0.5f), 0.5f, 1e-5f);
    // Flat ends put the curve below the straight line v = t near the start and above it near the
    // end.
    EXPECT_LT(ease.evaluate(0.1f), 0.1f);
    EXPECT_GT(ease.evaluate(0.9f), 0.9f);
    AnimationCurve keys({{1.0f, 3.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}});  // out of order
    EXPECT_NEAR(keys.evaluate(0.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(keys.evaluate(1.0f), 3.0f, 1e-6f);
}

}  // namespace
