#include "game/player/exercise_rep_counter.h"

#include <gtest/gtest.h>

#include "body_fixture.h"

namespace {

using R = RivalAnimatorNames;

// A duel rival: an animator whose exercise loops with one repetition event per pass.
struct RivalFixture : BodyFixture {
    engine::Object* rival = nullptr;
    StandInAnimator* rivalAnim = nullptr;
    ExerciseRepCounter* counter = nullptr;

    RivalFixture() {
        motion->Rest(-1);
        world.build([&] {
            rival = &world.create("Rival");
            rivalAnim = &rival->add<StandInAnimator>([](StandInAnimator& a) {
                using S = StandInAnimator::State;
                a.states = {S(R::idleState).Loop(),
                            S(R::jumpRepsState).Length(0.8f).Loop().Event(0.5f, AnimationEventNames::situp)};
                a.entry = std::string(R::idleState);
            });
            counter = &rival->add<ExerciseRepCounter>();
        });
    }
    float Pace() { return rivalAnim->floats[std::string(R::repSpeedParam)]; }
};

TEST(ExerciseRepCounter, ARivalCountsEachRepetitionOfItsExerciseAnimation) {
    RivalFixture f;
    f.state->gameMode = GameMode::JumpDuel;
    f.rivalAnim->play(R::jumpRepsState);
    f.Run(0.8 * 3);
    EXPECT_EQ(f.counter->repCount, 3);
    EXPECT_EQ(f.counter->gameMode, GameMode::JumpDuel);
    EXPECT_EQ(f.body->repCount, 0);
}

TEST(ExerciseRepCounter, EachRepetitionDrawsThePaceWithinTheBandOfTheDuel) {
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
        float low = 10.0f, high = -10.0f;
        for (int i = 0; i < 400; ++i) {
            f.counter->Situp();
            low = std::min(low, f.Pace());
            high = std::max(high, f.Pace());
        }
        EXPECT_EQ(f.counter->repCount, 400);
        EXPECT_GE(low, c.situpLow) << c.mode;
        EXPECT_LE(high, c.situpHigh) << c.mode;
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
    EXPECT_EQ(f.counter->repCount, 1);
    EXPECT_FALSE(f.rivalAnim->floats.contains(std::string(R::repSpeedParam)));
}

TEST(ExerciseRepCounter, OnThePlayerBothCallsAddToTheBodyMotionCount) {
    RivalFixture f;
    f.state->gameMode = GameMode::JumpDuel;
    f.body->repCount = 4;
    f.reps->Situp();
    f.reps->SitupB();
    EXPECT_EQ(f.body->repCount, 6);
    EXPECT_EQ(f.reps->repCount, 0);
    EXPECT_FALSE(f.anim->floats.contains(std::string(R::repSpeedParam)));
}

TEST(ExerciseRepCounter, WithoutAGameStateNothingIsCounted) {
    RivalFixture f;
    f.world.destroy_immediate(f.state->object());
    EXPECT_THROW(f.counter->Situp(), engine::Missing);
    EXPECT_EQ(f.counter->repCount, 0);
    EXPECT_EQ(f.counter->animator.get(), f.rivalAnim);
}

}  // namespace
