#include "game/input/generated_motion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/accel_trace.h"

namespace {

TEST(GeneratedMotion, MotionsFollowEachOtherAndTheLastOneEndsAtRest) {
    GeneratedMotion m;
    m.Rest(2).Jog(4, 2.5, 1.0).Jump(2).Crouch();
    EXPECT_DOUBLE_EQ(m.Duration(), 2 + 4 + 2 * 1.5 + 2.5);
    EXPECT_DOUBLE_EQ(m.Magnitude(1.0), 1.0);
    // The first footfall lands as the jog starts: its impact peaks half-way through the foot's
    // contact, the body is in the air a little after the middle of the step.
    const double contact = GeneratedMotion::contactShare / 2.5;
    EXPECT_NEAR(m.Magnitude(2.0 + contact / 2), GeneratedMotion::jogMean + 1.0, 0.08);
    const double dip = 1.0 * GeneratedMotion::contactShare / (1.0 - GeneratedMotion::contactShare);
    EXPECT_NEAR(m.Magnitude(2.0 + contact + (0.4 - contact) / 2), GeneratedMotion::jogMean - dip, 0.08);
    // Each jump pushes, flies and lands, then rests until the next one.
    const double jumps = 6.0;
    EXPECT_DOUBLE_EQ(m.Magnitude(jumps + 0.1), 2.5);
    EXPECT_DOUBLE_EQ(m.Magnitude(jumps + 0.3), 0.05);
    EXPECT_DOUBLE_EQ(m.Magnitude(jumps + 0.52), 3.0);
    EXPECT_DOUBLE_EQ(m.Magnitude(jumps + 0.57), 1.3);
    EXPECT_DOUBLE_EQ(m.Magnitude(jumps + 1.0), 1.0);
    EXPECT_DOUBLE_EQ(m.Magnitude(jumps + 1.5 + 0.1), 2.5);
    const double crouch = jumps + 3.0;
    EXPECT_DOUBLE_EQ(m.Magnitude(crouch + 0.1), 0.3);
    EXPECT_DOUBLE_EQ(m.Magnitude(crouch + 0.4), 1.6);
    EXPECT_DOUBLE_EQ(m.Magnitude(crouch + 1.5), 0.85);
    EXPECT_DOUBLE_EQ(m.Magnitude(100.0), 1.0);
    EXPECT_EQ(m.sample(1.0), engine::Vec3(0.0f, -1.0f, 0.0f));
}

TEST(GeneratedMotion, AJogLandsOncePerStepAndAveragesItsMean) {
    // Over a minute: how many impacts rise through 1.5 g, the mean, the highest and lowest.
    const struct {
        double cadence;
        GeneratedMotion::Effort effort;
    } cases[] = {{1.5, GeneratedMotion::Effort::Light}, {2.5, GeneratedMotion::Effort::Steady},
                 {3.5, GeneratedMotion::Effort::Hard}};
    for (const auto& c : cases) {
        GeneratedMotion m;
        m.Jog(-1, c.cadence, c.effort);
        int impacts = 0;
        double sum = 0.0, lowest = 9.0, highest = 0.0, last = 1.0;
        const int samples = 60000;
        for (int i = 0; i < samples; ++i) {
            const double reading = m.Magnitude(i * 0.001);
            if (last < 1.5 && reading >= 1.5) ++impacts;
            sum += reading;
            lowest = std::min(lowest, reading);
            highest = std::max(highest, reading);
            last = reading;
        }
        SCOPED_TRACE(c.cadence);
        EXPECT_NEAR(impacts, 60.0 * c.cadence, 1.0);
        EXPECT_NEAR(sum / samples, GeneratedMotion::jogMean, 0.01);
        const double impact = GeneratedMotion::Impact(c.effort, c.cadence);
        EXPECT_NEAR(highest, GeneratedMotion::jogMean + impact, 0.1 * impact);
        // In the air the reading sinks as far below the mean as the impact's area asks.
        const double dip = impact * GeneratedMotion::contactShare / (1.0 - GeneratedMotion::contactShare);
        EXPECT_GE(lowest, 0.0);
        EXPECT_NEAR(lowest, GeneratedMotion::jogMean - dip, 0.1 * dip);
    }
}

TEST(GeneratedMotion, AHarderEffortOrAQuickerCadenceLandsHarder) {
    using E = GeneratedMotion::Effort;
    for (double cadence : {1.5, 2.0, 2.5, 3.0, 3.5}) {
        EXPECT_LT(GeneratedMotion::Impact(E::Light, cadence), GeneratedMotion::Impact(E::Steady, cadence));
        EXPECT_LT(GeneratedMotion::Impact(E::Steady, cadence), GeneratedMotion::Impact(E::Hard, cadence));
        for (E e : {E::Light, E::Steady, E::Hard})
            EXPECT_LT(GeneratedMotion::Impact(e, cadence), GeneratedMotion::Impact(e, cadence + 0.5));
    }
    // A player's hardest landings stay under 2.5 g.
    EXPECT_LT(GeneratedMotion::jogMean + GeneratedMotion::Impact(E::Hard, 3.5), 2.5);
}

TEST(GeneratedMotion, TextGivesTheSameMotionAsTheCalls) {
    auto parsed = ParseGeneratedMotion(
        "rest:for=2 + jog:cadence=2,g=0.3,mean=0.95,for=5 + jog:cadence=3,effort=hard,for=4 + jump:count=3,every=2 + "
        "crouch");
    ASSERT_TRUE(parsed.motion) << parsed.error;
    GeneratedMotion expected;
    expected.Rest(2).Jog(5, 2, 0.3, 0.95).Jog(4, 3, GeneratedMotion::Effort::Hard).Jump(3, 2).Crouch();
    for (double t = 0; t < 25; t += 0.013)
        ASSERT_DOUBLE_EQ(parsed.motion->Magnitude(t), expected.Magnitude(t)) << t;

    // Without 'for' the last jog goes on for ever, with the defaults for what is not said: a
    // steady effort at 2.5 steps a second.
    auto endless = ParseGeneratedMotion("jog");
    ASSERT_TRUE(endless.motion) << endless.error;
    EXPECT_LT(endless.motion->Duration(), 0);
    GeneratedMotion steady;
    steady.Jog(-1, 2.5, GeneratedMotion::Effort::Steady);
    for (double t = 0; t < 5; t += 0.017) ASSERT_DOUBLE_EQ(endless.motion->Magnitude(t), steady.Magnitude(t)) << t;
    EXPECT_TRUE(ParseGeneratedMotion(" jump ").motion);
}

TEST(GeneratedMotion, TextThatIsNoMotionSaysWhy) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "a motion is missing"},
        {"walk", "unknown motion 'walk'"},
        {"jog:speed=3", "'jog' has no setting 'speed'"},
        {"jog:cadence", "wants name=value"},
        {"jog:cadence=fast", "is no number: 'fast'"},
        {"jog:cadence=nan", "is no number"},
        {"jog:cadence=2.5x", "is no number"},
        {"jog:cadence=0", "cadence of 'jog' must be above 0"},
        {"jog:g=-1", "the g of 'jog' must be from 0 to 1000"},
        {"jog:effort=fast", "light, steady or hard, not 'fast'"},
        {"rest:for=-2", "the 'for' of 'rest' must be from 0 to 10000000"},
        // Beyond these the readings would stop being numbers (a float past its range, a sine of
        // infinity) or a motion would outlast any game.
        {"jog:g=1e300", "the g of 'jog' must be from 0 to 1000"},
        {"jog:mean=-2000", "the mean of 'jog' must be from -1000 to 1000"},
        {"jog:cadence=1e308", "the cadence of 'jog' must be above 0 and at most 100"},
        {"rest:for=1e308 + rest", "the 'for' of 'rest' must be from 0 to 10000000"},
        {"jump:every=1e308", "the 'every' of 'jump' must be above 0 and at most 10000000"},
        {"jog:cadence=\x1b[2J", "is no number: '\\x1B[2J'"},
        {"jump:count=1.5", "whole number"},
        {"crouch:count=0", "whole number"},
        {"jump:every=0", "must be above 0"},
        {"jog + jump", "only the last motion may go on without 'for' (motion 1)"},
        {"rest:for=1 +", "a motion is missing"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseGeneratedMotion(c.text);
        EXPECT_FALSE(parsed.motion) << c.text;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.text << ": " << parsed.error;
    }
}

TEST(GeneratedMotion, WrittenAsATraceItReadsBackTheSame) {
    GeneratedMotion m;
    m.Rest(1).Jog(2, 2.5, GeneratedMotion::Effort::Steady).Jump();
    auto trace = engine::AccelTrace::parse(m.ToCsv(4.0, 0.02), "generated");
    ASSERT_TRUE(trace.ok()) << trace.error().message();
    for (int i = 0; i <= 200; ++i) {
        const double t = i * 0.02;
        EXPECT_NEAR(-trace.value().sample(t).y, m.Magnitude(t), 1e-5) << t;
    }
}

}  // namespace
