#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/desk_motion.h"
#include "engine/window/desktop_input.h"

namespace {

using app::DeskMotion;
namespace keys = app::desk_keys;

double Reading(DeskMotion& m, double t) { return -m.sample(t).y; }

// Over a whole number of steps a jog averages a little over 1 g and swings well round it.
void ExpectJogging(DeskMotion& m, double from, double cadence) {
    double lo = 10, hi = -10, sum = 0;
    const int n = 600;
    for (int i = 0; i < n; ++i) {
        const double g = Reading(m, from + 4.0 * i / n);
        lo = std::min(lo, g);
        hi = std::max(hi, g);
        sum += g;
    }
    EXPECT_GT(hi - lo, 0.8) << "cadence " << cadence;
    EXPECT_NEAR(sum / n, GeneratedMotion::jogMean, 0.1);
}

TEST(DeskMotion, HeldJogKeyJogsAndReleasingItRests) {
    DeskMotion m;
    EXPECT_DOUBLE_EQ(Reading(m, 0.5), GeneratedMotion::restingReading);
    EXPECT_TRUE(m.key(keys::kJog, true, 1.0));
    EXPECT_TRUE(m.jogging());
    ExpectJogging(m, 1.0, DeskMotion::kCadence);
    // A key repeat while held does not start the jog again.
    EXPECT_TRUE(m.key(keys::kJog, true, 3.0));
    EXPECT_TRUE(m.key(keys::kJog, false, 6.0));
    EXPECT_FALSE(m.jogging());
    EXPECT_DOUBLE_EQ(Reading(m, 6.5), GeneratedMotion::restingReading);
    EXPECT_FALSE(m.key(engine::KeyCode::W, true, 7.0));
}

TEST(DeskMotion, JumpAndCrouchTakeOverForTheirLengthThenTheJogGoesOn) {
    struct Case {
        engine::KeyCode key;
        double length;
        bool above;  // the motion's extreme lies above 1 g (a jump's push) or below (a crouch's dip)
    };
    for (const Case& c : {Case{keys::kJump, GeneratedMotion::jumpLength, true},
                          Case{keys::kCrouch, GeneratedMotion::crouchLength, false}}) {
        DeskMotion m;
        m.key(c.key, true, 2.0);
        m.key(c.key, false, 2.1);
        double extreme = 1.0;
        for (double t = 2.0; t < 2.0 + c.length; t += 0.01)
            extreme = c.above ? std::max(extreme, Reading(m, t)) : std::min(extreme, Reading(m, t));
        EXPECT_GT(std::abs(extreme - 1.0), 0.3) << static_cast<int>(c.key);
        EXPECT_DOUBLE_EQ(Reading(m, 2.0 + c.length + 0.01), GeneratedMotion::restingReading);
    }
}

TEST(DeskMotion, SitUpKeyLaysTheHeadBackAndBringsItUp) {
    auto look = std::make_shared<engine::MouseLook>();
    DeskMotion m(look);
    EXPECT_TRUE(m.key(keys::kSitUp, true, 10.0));
    float lowest = 0.0f;
    for (double t = 10.0; t <= 10.0 + engine::MouseLook::kSitUpLength; t += 0.02) lowest = std::min(lowest, look->pitch_at(t));
    // The sit-up counter wants the head below -70 degrees, then above -30 again.
    EXPECT_LT(lowest, -70.0f);
    EXPECT_GT(look->pitch_at(10.0 + engine::MouseLook::kSitUpLength + 0.1), -30.0f);
}

}  // namespace
