/*
 * Checks the repetition counter on two hosts: a duel rival, where it keeps its own count and sets
 * the animator's pace, and the player, where it adds to the body motion's count. The rival is
 * added to the world that the body fixture supplies, so both hosts share one game state, whose
 * mode decides the pace band. Some tests let the animation's events call the counter, others call
 * it directly.
 */
#include "game/player/exercise_rep_counter.h"

#include <gtest/gtest.h>

#include "body_fixture.h"
#include "scenes/animators/player_animators.h"

namespace {

using R = RivalAnimatorNames;

// A duel rival: an animator whose exercise loops with one repetition event per pass.
struct RivalFixture : BodyFixture {
    engine::Object* rival = nullptr;
    engine::Animator* rivalAnim = nullptr;
    // The rival's counter, apart from the fixture's `reps`, which sits on the player.
    ExerciseRepCounter* counter = nullptr;

    RivalFixture() {
        motion->Rest(-1);
        world.build([&] {
            rival = &world.create("Rival");
            rivalAnim = &rival->add<engine::Animator>(
                [](engine::Animator& a) { a.set_controller(scenes::RivalAnimatorController()); });
            counter = &rival->add<ExerciseRepCounter>();
        });
    }
    float Pace() { return rivalAnim->get_float(R::repSpeedParam); }
};

TEST(ExerciseRepCounter, ARivalCountsEachRepetitionOfItsExerciseAnimation) {
    // The event run picks the duel's exercise and draws the first pace; each pass of the
    // exercise clip is one repetition, at the pace drawn after the one before.
    for (int mode = GameMode::JumpDuel; mode <= GameMode::SitupDuel; ++mode) {
        RivalFixture f;
        f.state->gameMode = mode;
        // The exercise integer is the mode less two, so successive duels ask for successive
        // exercises; 0 stands for none and leads back to idle.
        f.rivalAnim->set_integer(R::exerciseIntParam, mode - 2);
        // Draws the opening pace without counting, so the count below comes from the clip's events
        // alone.
        f.counter->SitupB();
        double passes = 0.0;
        double last = 0.0;
        for (int i = 0; i < 1000; ++i) {
            f.Run(BodyFixture::frame);
            const double t = f.rivalAnim->normalised_time();
            // Adds up the progress through the clip. When the time falls, the clip has wrapped:
            // from 0.95 to 0.05 adds 0.05 + 0.05 = 0.10. This holds while a frame covers less than
            // one pass.
            if (f.rivalAnim->has_tag("EXERCISE")) passes += t >= last ? t - last : t + (1.0 - last);
            last = t;
        }
        EXPECT_TRUE(f.rivalAnim->has_tag("EXERCISE")) << mode;
        // A pass in progress has not been counted yet, so the two may differ by up to one.
        EXPECT_NEAR(f.counter->repCount, passes, 1.0) << mode;
        EXPECT_GT(f.counter->repCount, 5) << mode;
        EXPECT_EQ(f.counter->gameMode, mode);
        // The rival's repetitions must not leak into the player's count.
        EXPECT_EQ(f.body->repCount, 0);
        // Back to idle when the event run clears the exercise: the count stands.
        f.rivalAnim->set_integer(R::exerciseIntParam, 0);
        const int reps = f.counter->repCount;
        f.Run(3.0);
        EXPECT_EQ(f.counter->repCount, reps) << mode;
        EXPECT_TRUE(f.rivalAnim->is_state(R::idleState)) << mode;
        EXPECT_FALSE(f.world.log().contains(engine::LogLevel::Warning, "Animator on 'Rival'")) << mode;
    }
}

TEST(ExerciseRepCounter, EachRepetitionDrawsThePaceWithinTheBandOfTheDuel) {
    // The first pair bounds the pace drawn by Situp, the second the one drawn by SitupB. They
    // differ in every duel, so a mix-up of the two calls is caught.
    const struct {
        int mode;
        float situpLow, situpHigh, firstLow, firstHigh;
    } cases[] = {
        {GameMode::JumpDuel, 0.7f, 1.1f, 0.8f, 1.1f},   {GameMode::CrouchDuel, 1.0f, 1.3f, 0.7f, 1.0f},
        {GameMode::CrouchDuelB, 0.4f, 0.8f, 1.0f, 1.5f}, {GameMode::JumpDuelB, 0.5f, 0.8f, 0.8f, 1.0f},
        {GameMode::SitupDuel, 0.5f, 0.9f, 0.8f, 1.2f},
    };
    for (const auto& c : cases) {
        RivalFixture f;
        f.state->gameMode = c.mode;
        // Both start outside every band, so the first draw replaces them.
        float low = 10.0f, high = -10.0f;
        for (int i = 0; i < 400; ++i) {
            f.counter->Situp();
            low = std::min(low, f.Pace());
            high = std::max(high, f.Pace());
        }
        EXPECT_EQ(f.counter->repCount, 400);
        EXPECT_GE(low, c.situpLow) << c.mode;
        EXPECT_LE(high, c.situpHigh) << c.mode;
        // The draws must also reach to within 0.02 of both ends. For a band 0.4 wide and even
        // odds, 400 draws miss one end with a chance of 0.95^400, about one in a billion.
        EXPECT_LT(low, c.situpLow + 0.02f) << c.mode;
        EXPECT_GT(high, c.situpHigh - 0.02f) << c.mode;

        low = 10.0f, high = -10.0f;
        for (int i = 0; i < 400; ++i) {
            f.counter->SitupB();
            low = std::min(low, f.Pace());
            high = std::max(high, f.Pace());
        }
        EXPECT_EQ(f.counter->repCount, 400);  // the first pace counts nothing
        EXPECT_GE(low, c.firstLow) << c.mode;
        EXPECT_LE(high, c.firstHigh) << c.mode;
    }
}

TEST(ExerciseRepCounter, OutsideTheDuelsARepetitionCountsButThePaceStays) {
    RivalFixture f;
    f.state->gameMode = GameMode::Race;
    f.counter->Situp();
    f.counter->SitupB();
    // One, not two: on a rival SitupB sets the opening pace and adds nothing. The pace keeps its
    // starting value of 1.
    EXPECT_EQ(f.counter->repCount, 1);
    EXPECT_FLOAT_EQ(f.Pace(), 1.0f);
}

TEST(ExerciseRepCounter, OnThePlayerBothCallsAddToTheBodyMotionCount) {
    RivalFixture f;
    f.state->gameMode = GameMode::JumpDuel;
    f.body->repCount = 4;
    f.reps->Situp();
    f.reps->SitupB();
    // 4 + 1 + 1: on the player SitupB counts as well, unlike on a rival, and the counter's own
    // field stays at 0.
    EXPECT_EQ(f.body->repCount, 6);
    EXPECT_EQ(f.reps->repCount, 0);
    EXPECT_FALSE(f.anim->has_parameter(R::repSpeedParam));
}

TEST(ExerciseRepCounter, WithoutAGameStateNothingIsCounted) {
    RivalFixture f;
    // Removes the state at once, without waiting for a frame, so the next call already finds none.
    f.world.destroy_immediate(f.state->object());
    EXPECT_THROW(f.counter->Situp(), engine::Missing);
    // The lookup fails before the count is raised, which leaves no half-done repetition, though
    // the animator has been found by then.
    EXPECT_EQ(f.counter->repCount, 0);
    EXPECT_EQ(f.counter->animator.get(), f.rivalAnim);
}

}  // namespace
