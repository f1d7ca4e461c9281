/*
 * Drives a simulated player body with generated accelerometer motions, button presses and head
 * poses, and checks the counts, latches, forces and animator values that result. A test builds its
 * own BodyFixture, scripts the motion, runs the world for a while and then usually calls
 * StartEvent to enter a game mode. Script times are world times, so a motion after Rest(3) begins
 * at 3 s and the RunUntil calls are matched to it. StartEvent writes the leap fields, the speed
 * and the latches, so a test that needs other values there must set them after that call. Many
 * tests first let two seconds pass, because the body's own start-up routine clears all latches
 * after about a second.
 */
#include "game/player/body_motion_controller.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_log.h"

#include "body_fixture.h"
#include "engine/input/accel_trace.h"
#include "engine/math/rotation.h"

namespace {

using engine::KeyCode;
using N = AvatarAnimatorNames;

// --- Jogging ---------------------------------------------------------------------------------

// 25 strides at 2.5 a second, after a rest in free roam; the event modes start at 2 s.
// `impact` is how hard each footfall lands (a steady jog's unless said).
struct JogRun {
    // Both counts are differences over the ten seconds of jogging, not the body's running totals.
    int steps = 0;
    int cadenceCount = 0;
    float topSpeed = 0.0f;
};

// The impact of a steady effort at 2.5 strides a second, the same rate the jogs below use, so
// strength and rhythm belong together.
const double kSteady = GeneratedMotion::Impact(GeneratedMotion::Effort::Steady, 2.5);

// Plays the jog from 3 s to 13 s and measures only that span. The fixture comes from the caller,
// so that it can be tuned or calibrated beforehand and inspected afterwards.
JogRun Jog(int mode, BodyFixture& f, double impact = kSteady) {
    f.motion->Rest(3).Jog(10, 2.5, impact).Rest(-1);
    f.RunUntil(2.0);
    // The event starts a second before the first stride, which leaves the signal time to settle
    // after ResetMoves. Free roam skips this and keeps the values the fixture was built with.
    if (mode != GameMode::FreeRoam) f.StartEvent(mode);
    f.RunUntil(3.0);
    // The body's counters run on from its start, so they are read at the first stride and
    // subtracted at the end.
    const int before = f.body->stepCount;
    const int cadenceBefore = f.body->cadenceCount;
    JogRun run;
    // The tolerance absorbs rounding in the summed 0.02 s frames. Without it a clock at
    // 12.9999999999 would run one frame too many; with it the loop makes 500 frames.
    while (f.world.time().real_time < 13.0 - 1e-9) {
        f.Run(BodyFixture::frame);
        run.topSpeed = std::max(run.topSpeed, f.body->speed);
    }
    run.steps = f.body->stepCount - before;
    run.cadenceCount = f.body->cadenceCount - cadenceBefore;
    return run;
}

// Ten seconds at 2.5 strides a second are 25 strides: 50 half-steps where both halves count, 25
// where one does.
TEST(BodyMotion, JoggingCountsTwoHalfStepsPerStrideInTheRunningModesAndOneInThePendulum) {
    // With the world scene's thresholds and no sensitivity chosen yet, as for a new player.
    const struct {
        int mode;
        int steps;
    } cases[] = {
        {GameMode::FreeRoam, 50},       {GameMode::Race, 50},
        {GameMode::CheckpointRace, 50}, {GameMode::PlatformStages, 50},
        {GameMode::PlatformChallenge, 50}, {GameMode::RaceReversed, 50},
        {GameMode::CheckpointRaceReversed, 50}, {GameMode::ObstacleRace, 50},
        {GameMode::PyramidCourse, 50},  {GameMode::ObstacleRaceReversed, 50},
        {GameMode::PendulumChallenge, 25},
    };
    // Counters, latches and the motion script live in the fixture, so a new one for each mode
    // keeps one mode's steps out of the next.
    for (const auto& c : cases) {
        BodyFixture f;
        const JogRun run = Jog(c.mode, f);
        EXPECT_EQ(run.steps, c.steps) << "mode " << c.mode;
        EXPECT_GT(run.topSpeed, 0.0f) << "mode " << c.mode;
        // A jog must not be taken for a jump or another repetition in any of these modes.
        EXPECT_EQ(f.body->repCount, 0) << "mode " << c.mode;
    }
}

TEST(BodyMotion, AWeakJogCountsNothing) {
    for (int mode : {GameMode::FreeRoam, GameMode::Race, GameMode::ObstacleRace, GameMode::PendulumChallenge}) {
        BodyFixture f;
        const JogRun run = Jog(mode, f, 0.2);
        // The top speed is checked as well as the count, because a half could latch and raise the
        // speed without being counted.
        EXPECT_EQ(run.steps, 0) << "mode " << mode;
        EXPECT_EQ(run.topSpeed, 0.0f) << "mode " << mode;
    }
}

TEST(BodyMotion, TheSpeedRisesWhileAHalfIsLatchedAndTheAnimatorGetsAHundredth) {
    BodyFixture f;
    f.motion->Rest(3).Jog(10, 2.5, kSteady).Rest(-1);
    // The reading starts at 7 s, four seconds into the jog, when the speed has already climbed to
    // its top.
    f.RunUntil(7.0);
    // Between the halves it sinks, with the next half it is back at the top: over a second a
    // steady jog keeps it near the top.
    float sum = 0.0f, top = 0.0f;
    // Fifty frames of 0.02 s make one second, or two and a half strides, so the mean covers
    // several rises and falls rather than one lucky moment.
    for (int i = 0; i < 50; ++i) {
        f.Run(BodyFixture::frame);
        sum += f.body->speed;
        top = std::max(top, f.body->speed);
        EXPECT_FLOAT_EQ(f.anim->get_float(N::speedParam), f.body->speed / 100.0f);
    }
    EXPECT_GT(sum / 50.0f, 0.8f * f.body->maxSpeed);
    EXPECT_FLOAT_EQ(top, f.body->maxSpeed);
    // Without steps it falls at the deceleration rate.
    f.RunUntil(14.0);
    // The jog ended at 13 s, so from here no new half-step can lift the speed and the next second
    // shows the deceleration alone.
    const float at14 = f.body->speed;
    f.Run(1.0);
    // The rate is negative, so adding it once gives the loss over one second. The floor of zero
    // covers a body that comes to rest within that second.
    EXPECT_NEAR(f.body->speed, std::max(at14 + f.body->decelerationRate, 0.0f), 1e-3);
    EXPECT_FLOAT_EQ(f.body->decelerationRate, -f.body->maxSpeed / f.body->decelerationTime);
}

TEST(BodyMotion, ARecordedTraceOfAMotionCountsWhatTheMotionItselfCounts) {
    GeneratedMotion session;
    session.Rest(2).Jog(6, 2.5, kSteady).Jump(2).Jog(4, 2.0, GeneratedMotion::Effort::Light).Rest(2);
    // Samples every 0.01 s, two for each physics step, over the full 18 s that are played back
    // below.
    auto trace = engine::AccelTrace::parse(session.ToCsv(18.0, 0.01), "session.csv");
    ASSERT_TRUE(trace.ok()) << trace.error().message();

    auto play = [](std::shared_ptr<engine::AccelSource> source) {
        BodyFixture f;
        // The fixture has already installed its own motion, so the source is replaced before the
        // first frame runs.
        f.world.input().device().set_accel_source(std::move(source));
        f.RunUntil(18.0);
        return std::pair{f.body->stepCount, f.body->repCount};
    };
    // Plays a copy, so the session object that wrote the trace is not shared with the running
    // world.
    const auto generated = play(std::make_shared<GeneratedMotion>(session));
    const auto recorded = play(std::make_shared<engine::AccelTrace>(std::move(trace.value())));
    // Between its samples a trace is a straight line, so the sharp edges of the jumps come out a
    // little softer: a half-step may come or go there, never a jump.
    EXPECT_NEAR(recorded.first, generated.first, 3);
    EXPECT_EQ(recorded.second, generated.second);
    EXPECT_EQ(generated.second, 2);
    // The jogs hold 6 × 2.5 = 15 and 4 × 2.0 = 8 strides, so 46 half-steps are due and at least 44
    // must be seen. There is no upper bound, since the jumps may add some.
    EXPECT_GE(generated.first, 2 * (15 + 8) - 2);
}

// --- Calibration -------------------------------------------------------------------------------

TEST(BodyMotion, CalibrationFromTheMoveSensitivity) {
    // The rows follow an offset of a hundredth of the sensitivity. It widens the windows at both
    // ends and adds twice itself to the gain: for 10 the offset is 0.10, so the upper window is
    // 0.25 − 0.10 = 0.15 to 0.45 + 0.10 = 0.55 and the gain 2 + 0.20 = 2.2. The lower window
    // mirrors the upper one, and the reset level stays at 0.12.
    const struct {
        float sensitivity;
        float upLow, upHigh, downLow, downHigh, reset, gain;
    } cases[] = {
        // 0 leaves the construction values: both windows empty.
        {0.0f, 0.1f, 0.1f, 0.1f, -0.1f, 0.005f, 2.0f},
        {10.0f, 0.15f, 0.55f, -0.55f, -0.15f, 0.12f, 2.2f},
        // Below −5 the offset is held at −0.05 so that the windows keep their width.
        {-10.0f, 0.30f, 0.40f, -0.40f, -0.30f, 0.12f, 1.9f},
        {-20.0f, 0.30f, 0.40f, -0.40f, -0.30f, 0.12f, 1.9f},
        {-4.0f, 0.29f, 0.41f, -0.41f, -0.29f, 0.12f, 1.92f},
    };
    for (const auto& c : cases) {
        // Untuned, so the limits come from the construction values and the sensitivity alone, not
        // from the world scene's thresholds.
        BodyFixture f(false);
        f.body->sensitivity = c.sensitivity;
        f.Run(BodyFixture::frame);
        BodyMotionController& b = *f.body;
        EXPECT_TRUE(b.sensitivityApplied);
        EXPECT_NEAR(b.upWindowLow, c.upLow, 1e-6) << c.sensitivity;
        EXPECT_NEAR(b.upWindowHigh, c.upHigh, 1e-6) << c.sensitivity;
        EXPECT_NEAR(b.downWindowLow, c.downLow, 1e-6) << c.sensitivity;
        EXPECT_NEAR(b.downWindowHigh, c.downHigh, 1e-6) << c.sensitivity;
        EXPECT_NEAR(b.upResetLevel, c.reset, 1e-6) << c.sensitivity;
        EXPECT_NEAR(b.downResetLevel, -c.reset, 1e-6) << c.sensitivity;
        EXPECT_NEAR(b.stepGain, c.gain, 1e-6) << c.sensitivity;

        // The game manager writes the option again at every event load: nothing drifts.
        for (int again = 0; again < 3; ++again) {
            // Clearing the flag makes the next step calibrate again. If the offset were added to
            // the current values instead of fixed ones, the gain for 10 would creep from 2.2 to
            // 2.8 in these three rounds.
            b.sensitivityApplied = false;
            f.Run(BodyFixture::frame);
        }
        EXPECT_NEAR(b.stepGain, c.gain, 1e-6) << c.sensitivity;
        EXPECT_NEAR(b.upWindowLow, c.upLow, 1e-6) << c.sensitivity;
    }
}

TEST(BodyMotion, WithoutThresholdsFromTheSceneOrACalibrationNoStepIsSeen) {
    // Neither the scene's tuning nor a sensitivity is given, so the windows stay empty and no
    // signal can fall inside them, however strong the jog.
    BodyFixture f(false);
    const JogRun run = Jog(GameMode::FreeRoam, f);
    EXPECT_EQ(run.steps, 0);
}

TEST(BodyMotion, ANegativeSensitivityStillLetsTheBodyRun) {
    for (float sensitivity : {-10.0f, -20.0f}) {
        BodyFixture f(false);
        f.body->sensitivity = sensitivity;
        const JogRun run = Jog(GameMode::FreeRoam, f);
        // The narrower windows may miss a half now and then, but never switch running off.
        EXPECT_GE(run.steps, 45) << sensitivity;
    }
}

// --- Jumps -------------------------------------------------------------------------------------

TEST(BodyMotion, AJumpInTheRunningModesCountsOneRepetitionAndPushesOnce) {
    BodyFixture f;
    f.motion->Rest(3).Jump(1).Rest(-1);
    f.RunUntil(3.0);
    // Called for its side effect: it sets the counter to zero, so only leaps from here on are
    // counted.
    f.JumpsStarted();
    // Shows that the signal stays above the jump level for several steps, so the single repetition
    // below is the work of the latch and not of a short spike.
    int stepsAboveJumpLevel = 0;
    engine::Vec3 launch{0.0f};
    while (f.world.time().real_time < 5.0 - 1e-9) {
        f.Run(BodyFixture::frame);
        if (f.body->signal > f.body->jumpLevel) ++stepsAboveJumpLevel;
        // Keeps the first velocity that is not zero while only one step has been above the level,
        // before later steps can change it.
        if (stepsAboveJumpLevel == 1 && launch == engine::Vec3(0.0f)) launch = f.rb->velocity();
    }
    EXPECT_GT(stepsAboveJumpLevel, 2);
    EXPECT_EQ(f.body->repCount, 1);
    EXPECT_EQ(f.JumpsStarted(), 1);
    // The low lift of motion style 1, and the leap's push capped at the force limit.
    EXPECT_NEAR(f.body->jumpForce.y, 310.0f, 1e-3);
    // The push is 400 × 0.02 = 8, the force limit times the step time.
    EXPECT_NEAR(f.body->jumpForce.z, 400.0f * 0.02f, 1e-3);
    // A force for one step of a body of mass 1, from a standstill.
    EXPECT_NEAR(launch.y, f.body->jumpForce.y * 0.02f, 1e-3);
    // One jump must enter the leap state once, even though the signal is above the level for more
    // than one step.
    EXPECT_EQ(f.states.Entered(N::forwardLeapState), 1);
}

TEST(BodyMotion, TheJumpButtonJumpsAndLengthensThatOneLeap) {
    BodyFixture f;
    f.motion->Rest(-1);
    f.Run(2.0);
    f.rb->set_kinematic(true);  // only the leap moves it
    f.JumpsStarted();
    f.world.input().device().press(KeyCode::Mouse1);
    f.Run(BodyFixture::frame);
    // The pressed frame stretches the leap from 1.0 to 1.5 s and restarts its timer. The next
    // frame puts the duration back, so a later leap is not lengthened too.
    EXPECT_FLOAT_EQ(f.body->leapDuration, 1.5f);
    EXPECT_FLOAT_EQ(f.body->leapTimer, 0.0f);
    EXPECT_EQ(f.JumpsStarted(), 1);
    f.Run(BodyFixture::frame);
    EXPECT_FLOAT_EQ(f.body->leapDuration, 1.0f);
    EXPECT_TRUE(f.anim->is_state(N::forwardLeapState));
    // The leap moves the avatar forward at the leap speed until it has lasted a second.
    const float z = f.avatar->transform().position().z;
    f.Run(2.0);
    // The position was read after the leap had already moved for one step, so 0.98 s remain: 3.2 ×
    // 0.98 = 3.136. The tolerance is the way of one more step.
    EXPECT_NEAR(f.avatar->transform().position().z - z, 3.2f * (1.0f - 0.02f), 3.2f * 0.02f + 1e-3);
    EXPECT_FALSE(f.anim->get_bool(N::leapParam));
}

TEST(BodyMotion, WithTheConstructionLeapTimerTheAvatarLeapsRightAfterItsStartButTheWorldsStandsStill) {
    {
        // Untuned, so the leap timer keeps its construction value, which lies below the leap
        // duration and therefore counts as a leap under way.
        BodyFixture f(false);
        f.body->leapSpeed = 3.2f;
        f.motion->Rest(-1);
        f.Run(0.5);
        EXPECT_TRUE(f.anim->get_bool(N::leapParam));
        EXPECT_TRUE(f.anim->is_state(N::forwardLeapState));
        f.Run(1.5);
        EXPECT_FALSE(f.anim->get_bool(N::leapParam));
        // One second at 3.2 a second gives 3.2, give or take one step of 0.064.
        EXPECT_NEAR(f.avatar->transform().position().z, 3.2f, 3.2f * 0.02f + 1e-3);
    }
    BodyFixture f;
    f.motion->Rest(-1);
    f.Run(2.0);
    // The state watch looks after every frame, so this also rules out a leap that started and
    // ended within the two seconds.
    EXPECT_EQ(f.states.Entered(N::forwardLeapState), 0);
    EXPECT_FLOAT_EQ(f.avatar->transform().position().z, 0.0f);
}

TEST(BodyMotion, ALeapThatOutlastsItsStatePlaysItOnceSoAJumpDuelJumpCountsOnce) {
    BodyFixture f;
    f.motion->Rest(2).Jump(1).Rest(-1);
    f.RunUntil(1.0);
    // Must come before the next assignment, because StartEvent sets the leap duration to 1.0. It
    // leaves the timer alone.
    f.StartEvent(GameMode::JumpDuel);
    // The construction value, longer than the jump's states; no leap is under way.
    f.body->leapDuration = f.body->leapTimer = 3.0f;
    f.RunUntil(6.0);
    // The leap parameter outlives the jump's states here. If it could start the state again, one
    // jump would enter it twice and count double.
    EXPECT_EQ(f.states.Entered(N::upLeapState), 1);
    EXPECT_EQ(f.body->repCount, 1);
}

TEST(BodyMotion, AHeldCourseCrouchTriggersOnEverySecondStep) {
    BodyFixture f;
    f.motion->Rest(2).Jog(-1, 1.0, 0.0, 0.3);  // sinking down and staying low
    f.RunUntil(1.5);
    f.StartEvent(GameMode::JumpDuckCourse);
    f.RunUntil(2.3);  // the signal is now held below the crouch level
    int triggers = 0;
    for (int i = 0; i < 10; ++i) {
        f.Run(BodyFixture::frame);
        if (f.body->crouchActive) ++triggers;
    }
    // The latch lasts one step and the held signal sets it again on the step after, so ten steps
    // show it five times.
    EXPECT_EQ(triggers, 5);
}

TEST(BodyMotion, AJumpTriggersOnceInTheJumpDuels) {
    for (int mode : {GameMode::JumpDuel, GameMode::JumpDuelB}) {
        BodyFixture f;
        f.motion->Rest(3).Jump(3).Rest(-1);
        f.RunUntil(2.0);
        f.StartEvent(mode);
        f.JumpsStarted();
        f.RunUntil(9.0);
        EXPECT_EQ(f.body->repCount, 3) << "mode " << mode;
        if (mode == GameMode::JumpDuel) {
            EXPECT_EQ(f.JumpsStarted(), 3);
            // The forward part adds 3.2 / 400 × 400 × 0.02 = 0.064 to the lift.
            EXPECT_NEAR(f.body->jumpForce.y, f.body->duelJumpLift + 3.2f / 400.0f * 400.0f * 0.02f, 1e-3);
            EXPECT_EQ(f.states.Entered(N::upLeapState), 3);
            EXPECT_FALSE(f.anim->apply_root_motion());
        } else {
            // In this mode the state has the same name as the animator parameter, so the
            // parameter's constant finds it.
            EXPECT_EQ(f.states.Entered(N::duelJumpParam), 3);
            EXPECT_FALSE(f.body->duelJumpActive);
        }
        // The parameters must be down again after the last jump, or the animator would repeat the
        // jump by itself.
        EXPECT_FALSE(f.anim->get_bool(N::jumpParam));
        EXPECT_FALSE(f.anim->get_bool(N::duelJumpParam));
    }
}

// Each jump comes down with the ground probe's fall sound: once from the feet, once more from
// the avatar's own source at the probe's next step.
TEST(BodyMotion, EachJumpOfTheJumpDuelLandsWithAThud) {
    BodyFixture f;
    f.motion->Rest(3).Jump(3).Rest(-1);
    f.RunUntil(2.0);
    f.StartEvent(GameMode::JumpDuel);
    f.RunUntil(9.0);
    // Three jumps with two sounds each make six. The name is the one the fixture gives its fall
    // clip.
    EXPECT_EQ(f.world.service<engine::AudioLog>().count("fall"), 6u);
}

// --- Crouches ----------------------------------------------------------------------------------

TEST(BodyMotion, ACrouchLatchesAndReleasesInBothCrouchDuels) {
    // The two duels use different animator parameters for the crouch and different exercise
    // values, so each row names its own.
    const struct {
        int mode;
        std::string_view param;
        float exercise;
    } cases[] = {
        {GameMode::CrouchDuel, N::crouchParam, 2.0f},
        {GameMode::CrouchDuelB, N::crouchParamB, 2.1f},
    };
    for (const auto& c : cases) {
        BodyFixture f;
        f.motion->Rest(3).Crouch(2).Rest(-1);
        f.RunUntil(2.0);
        f.StartEvent(c.mode);
        int latchedSteps = 0, rises = 0;
        bool wasSet = false;
        while (f.world.time().real_time < 9.0 - 1e-9) {
            f.Run(BodyFixture::frame);
            if (f.body->crouchActive) ++latchedSteps;
            const bool set = f.anim->get_bool(c.param);
            // Counts changes from off to on rather than steps, so a parameter held through a long
            // crouch counts once.
            if (set && !wasSet) ++rises;
            wasSet = set;
        }
        EXPECT_GT(latchedSteps, 0) << "mode " << c.mode;
        EXPECT_EQ(rises, 2) << "mode " << c.mode;
        EXPECT_FALSE(f.body->crouchActive) << "mode " << c.mode;
        EXPECT_FALSE(f.anim->get_bool(c.param)) << "mode " << c.mode;
        EXPECT_EQ(f.body->repCount, 2) << "mode " << c.mode;
        EXPECT_FLOAT_EQ(f.anim->get_float(N::exerciseParam), c.exercise);
    }
}

TEST(BodyMotion, TheCrouchDuelEndsEachCrouchInItsEndStateWithTheBaselineAtItsFloor) {
    BodyFixture f;
    f.motion->Rest(3).Crouch(1).Rest(-1);
    f.RunUntil(2.0);
    f.StartEvent(GameMode::CrouchDuel);
    while (!f.anim->is_state(N::crouchEndState) && f.world.time().real_time < 6.0) f.Run(BodyFixture::frame);
    // The loop also ends at its 6 s limit, so this tells a reached state from a timeout.
    ASSERT_TRUE(f.anim->is_state(N::crouchEndState));
    // The controller sees the end state only on its next step, and that step drops the baseline
    // and sets the levels checked below.
    f.Run(BodyFixture::frame);
    EXPECT_LT(f.body->slowMean, 0.01f);
    EXPECT_FLOAT_EQ(f.body->upResetLevel, 0.15f);
    EXPECT_FLOAT_EQ(f.body->crouchLevel, -0.5f);
}

TEST(BodyMotion, TheCourseCrouchShrinksTheCapsuleUntilItsDelayedStepRestoresIt) {
    BodyFixture f;
    f.motion->Rest(3).Crouch(1).Rest(-1);
    f.RunUntil(2.0);
    f.StartEvent(GameMode::JumpDuckCourse);
    while (!f.body->crouchActive && f.world.time().real_time < 5.0) f.Run(BodyFixture::frame);
    ASSERT_TRUE(f.body->crouchActive);
    // The capsule must already be small on the step that sets the latch, not a frame later.
    EXPECT_EQ(f.capsule->centre(), BodyMotionController::crouchingCapsuleCenter);
    EXPECT_FLOAT_EQ(f.capsule->height(), 1.0f);
    EXPECT_TRUE(f.anim->get_bool(N::courseCrouchParam));
    f.Run(BodyFixture::frame);
    EXPECT_FALSE(f.body->crouchActive);  // the latch lasts one step
    // The latch is gone by now, but the capsule waits for the delayed routine; the extra half
    // second is margin over its delay.
    f.Run(f.body->crouchRecoverDelay + 0.5);
    EXPECT_EQ(f.capsule->centre(), BodyMotionController::standingCapsuleCenter);
    EXPECT_FLOAT_EQ(f.capsule->height(), 2.8f);
    EXPECT_FALSE(f.anim->get_bool(N::courseCrouchParam));
}

// --- Sit-ups -----------------------------------------------------------------------------------

TEST(BodyMotion, SitUpsCountWhenTheHeadRisesAboveMinusThirtyAfterGoingBelowMinusSeventy) {
    BodyFixture f;
    f.motion->Rest(-1);
    // The head lies back before the event starts. ResetMoves leaves the sit-up marked as counted,
    // so a pitch below −70 is needed before the first one can count.
    f.hud->transform().set_local_rotation(engine::euler(-80.0f, 0.0f, 0.0f));
    f.Run(1.0);
    f.StartEvent(GameMode::SitupDuel);
    // The path shows both thresholds: −80 arms, −20 counts one; −40 and −20 add nothing, since the
    // head never went below −70; −75 arms and −25 counts two; −71 arms again, but −31 is still
    // short of −30.
    const struct {
        float pitch;
        int reps;
    } sequence[] = {{-80, 0}, {-20, 1}, {-40, 1}, {-20, 1}, {-75, 1}, {-25, 2}, {-29, 2}, {-71, 2}, {-31, 2}};
    for (const auto& s : sequence) {
        f.hud->transform().set_local_rotation(engine::euler(s.pitch, 0.0f, 0.0f));
        f.Run(0.1);
        EXPECT_NEAR(f.body->headPitch, s.pitch, 1e-3);
        EXPECT_EQ(f.body->repCount, s.reps) << s.pitch;
    }
    EXPECT_FLOAT_EQ(f.anim->get_float(N::exerciseParam), 3.1f);
}

TEST(BodyMotion, TheSitupIdleObjectShowsWhileNoEventRuns) {
    BodyFixture f;
    f.motion->Rest(-1);
    f.StartEvent(GameMode::SitupDuel);
    // StartEvent marks the event as running, so the flag is cleared afterwards.
    f.events->eventRunning = false;
    f.Run(BodyFixture::frame);
    EXPECT_TRUE(f.situpIdle->active_self());
    f.events->eventRunning = true;
    f.Run(BodyFixture::frame);
    EXPECT_FALSE(f.situpIdle->active_self());
}

// --- The run button ----------------------------------------------------------------------------

TEST(BodyMotion, TheRunButtonRaisesTheSpeedWhileHeldAndItFallsAfterTheRelease) {
    BodyFixture f;
    // The construction values: the rates are 2.4 and −1 per second.
    f.body->maxSpeed = 6.0f;
    f.body->accelerationTime = 2.5f;
    f.body->decelerationTime = 6.0f;
    f.motion->Rest(-1);
    f.Run(4.0);
    ASSERT_FLOAT_EQ(f.body->speed, 0.0f);
    f.Hold(KeyCode::Mouse0);
    f.Run(5.0);
    // The raised baseline keeps the lower half latched all the while.
    EXPECT_TRUE(f.body->stepDownPhase);
    // Holding the button replaces the top speed of 6 with 240, so the speed can pass the old
    // limit.
    EXPECT_FLOAT_EQ(f.body->maxSpeed, 240.0f);
    // The acceleration still comes from the values set at the start: 6 / 2.5 = 2.4 a second, times
    // the step gain, for five seconds. Raising the top speed must not raise the rate.
    EXPECT_NEAR(f.body->speed, 2.4f * f.body->stepGain * 5.0f, 0.05f);
    f.Release(KeyCode::Mouse0);
    f.Run(BodyFixture::frame);
    EXPECT_FALSE(f.body->stepDownPhase);
    EXPECT_FLOAT_EQ(f.body->maxSpeed, 265.0f);
    const float released = f.body->speed;
    f.Run(3.0);
    EXPECT_NEAR(f.body->speed, released - 3.0f, 0.05f);
    // Far longer than the remaining speed needs at 1 per second, to show that it stops at zero and
    // does not turn negative.
    f.Run(30.0);
    EXPECT_FLOAT_EQ(f.body->speed, 0.0f);
}

TEST(BodyMotion, InTheButtonRacesTheSpeedRisesForAsLongAsTheButtonIsHeld) {
    BodyFixture f;
    f.motion->Rest(-1);
    f.Run(2.0);
    f.StartEvent(GameMode::ObstacleRace);
    const int steps = f.body->stepCount;
    // The button overrides this on the next step, so the speed levels off at 240 below and not at
    // 500.
    f.body->maxSpeed = 500.0f;
    f.Hold(KeyCode::Mouse0);
    f.Run(1.0);
    const float after1 = f.body->speed;
    f.Run(30.0);
    EXPECT_TRUE(f.body->stepDownPhase);
    EXPECT_FLOAT_EQ(f.body->speed, 240.0f);
    EXPECT_GT(after1, 0.0f);
    f.Release(KeyCode::Mouse0);
    f.Run(BodyFixture::frame);
    EXPECT_FLOAT_EQ(f.body->maxSpeed, 265.0f);
    EXPECT_FALSE(f.body->stepDownPhase);
    // Running by button raises the speed but must not add to the steps that the player has really
    // made.
    EXPECT_EQ(f.body->stepCount, steps);
}

TEST(BodyMotion, AButtonReleaseInAFrameWithoutPhysicsStepReachesTheNextStep) {
    BodyFixture f;
    f.motion->Rest(-1);
    f.Run(2.0);
    f.Hold(KeyCode::Mouse0);
    f.Run(1.0);
    ASSERT_TRUE(f.body->stepDownPhase);
    f.Release(KeyCode::Mouse0);
    f.world.step(0.005, 0);  // a short frame: no physics step
    // After this second short frame the release is no longer new when the physics step comes, so
    // the step finds it only if the controller has kept it.
    f.world.step(0.005, 0);
    f.world.step(0.02, 1);
    EXPECT_FALSE(f.body->stepDownPhase);
    EXPECT_FLOAT_EQ(f.body->maxSpeed, 265.0f);
    EXPECT_LT(f.body->slowMean, 0.01f);
}

TEST(BodyMotion, AJumpPressInAFrameWithTwoPhysicsStepsJumpsOnce) {
    BodyFixture f;
    f.motion->Rest(-1);
    f.Run(2.0);
    f.JumpsStarted();
    f.world.input().device().press(KeyCode::Mouse1);
    // Frame compares the leap timer once before and once after both steps, so it adds one jump at
    // most. The leap duration below is what shows that the second step ran without a press.
    f.Frame(0.04, 2);
    EXPECT_EQ(f.JumpsStarted(), 1);
    EXPECT_FLOAT_EQ(f.body->leapDuration, 1.0f);  // the second step saw no press
}

// --- Heading, activity, force drive --------------------------------------------------------------

TEST(BodyMotion, TheAvatarTakesTheYawOfTheStatusRigAndKeepsItWhenTheRigHasNone) {
    BodyFixture f;
    f.motion->Rest(-1);
    f.hud->transform().set_rotation(engine::euler(30.0f, 70.0f, 10.0f));
    f.Run(BodyFixture::frame);
    const engine::Quat expected = engine::yaw_only(engine::euler(30.0f, 70.0f, 10.0f), engine::identity_rotation());
    // A quaternion and its negative stand for the same rotation, so the size of the dot product is
    // compared with 1 and not its sign.
    EXPECT_NEAR(std::fabs(glm::dot(f.avatar->transform().rotation(), expected)), 1.0f, 1e-5);
    // Upside down about x: no yaw is left to take; the avatar keeps its heading.
    f.hud->transform().set_rotation(engine::Quat(0.0f, 1.0f, 0.0f, 0.0f));
    f.Run(BodyFixture::frame);
    EXPECT_NEAR(std::fabs(glm::dot(f.avatar->transform().rotation(), expected)), 1.0f, 1e-5);
    // Normalising a heading of zero length would give NaN, which would then stay in the avatar's
    // transform.
    EXPECT_TRUE(std::isfinite(f.avatar->transform().rotation().w));
}

TEST(BodyMotion, ActivityGrowsWithStrongMotionAndDropsAfterTwoQuietSeconds) {
    BodyFixture f;
    f.motion->Rest(3).Jog(2, 2.5, 1.0).Rest(-1);
    f.RunUntil(5.0);
    EXPECT_GT(f.body->activity, 1.0f);
    f.RunUntil(6.5);
    // The jog ended at 5 s, so this is 1.5 s of quiet, inside the two seconds of grace; at 8 s it
    // is three seconds and the value must be exactly zero.
    EXPECT_GT(f.body->activity, 0.0f);
    f.RunUntil(8.0);
    EXPECT_FLOAT_EQ(f.body->activity, 0.0f);
}

TEST(BodyMotion, OnIceTheBodyIsPushedForwardWhileItIsSlowerThanTwelve) {
    BodyFixture f;
    f.motion->Rest(-1);
    f.Run(2.0);
    f.body->forceDrive = true;
    f.body->speed = 100.0f;
    // Leaves room above the speed of 100, so that the speed limit does not cut the force under
    // test.
    f.body->maxSpeed = 500.0f;
    f.rb->set_velocity(engine::Vec3(0.0f));
    f.Run(BodyFixture::frame);
    EXPECT_FALSE(f.anim->apply_root_motion());
    // A force of the step's speed × step time along the avatar's forward, for one step, on
    // mass 1; the speed model runs after it.
    EXPECT_NEAR(f.rb->velocity().z, 100.0f * 0.02f * 0.02f, 1e-3);
    // Exactly the limit: 12 is no longer slower than twelve, so no push may be added.
    f.rb->set_velocity({0.0f, 0.0f, 12.0f});
    f.Run(BodyFixture::frame);
    EXPECT_NEAR(f.rb->velocity().z, 12.0f, 1e-4);
    f.body->forceDrive = false;
    f.Run(BodyFixture::frame);
    EXPECT_TRUE(f.anim->apply_root_motion());
    EXPECT_TRUE(f.body->rootMotionRestored);
}

// --- Delayed steps -------------------------------------------------------------------------------

TEST(BodyMotion, TheDelayedStepsClearTheirLatchesAfterTheirWaits) {
    using Factory = engine::Routine (BodyMotionController::*)();
    // One flag for each latch, in the order in which the expected values are listed in the table.
    struct Latches {
        bool up, down, forward, vertical, crouch, duel;
    };
    const struct {
        const char* name;
        Factory make;
        double wait;
        Latches after;  // true: still set after the step
    } cases[] = {
        {"Waits", &BodyMotionController::Waits, 1.0, {false, false, false, false, false, false}},
        {"Waits3", &BodyMotionController::Waits3, 0.3, {false, false, true, false, false, false}},
        {"WaitsFjump", &BodyMotionController::WaitsFjump, 0.6, {false, false, false, true, true, true}},
        {"WaitsFjumpR", &BodyMotionController::WaitsFjumpR, 2.0, {false, false, false, true, true, true}},
        {"Jumpc", &BodyMotionController::Jumpc, 0.0, {true, true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        BodyFixture f;
        f.motion->Rest(-1);
        // Lets the start-up routine finish first; it clears the same latches and would hide what
        // the routine under test does.
        f.Run(2.0);
        BodyMotionController& b = *f.body;
        b.enabled();
        b.set_enabled(false);  // no detection meanwhile; delayed steps still run
        b.stepUpPhase = b.stepDownPhase = b.forwardJumpActive = true;
        b.verticalJumpActive = b.crouchActive = b.duelJumpActive = true;
        // Root motion is switched off and the jump parameter on, so that a routine which changes
        // them back can be told from one which leaves them.
        f.anim->set_apply_root_motion(false);
        f.anim->set_bool(N::jumpParam, true);
        b.start_routine((b.*c.make)());
        // Checked 0.1 s before the wait ends, and again 0.1 s after it. Jumpc has no wait, so it
        // has no moment before to check.
        if (c.wait > 0.0) {
            f.Run(c.wait - 0.1);
            EXPECT_TRUE(b.stepUpPhase && b.forwardJumpActive && b.crouchActive) << c.name;
        }
        f.Run(0.2);
        const Latches now{b.stepUpPhase, b.stepDownPhase, b.forwardJumpActive,
                          b.verticalJumpActive, b.crouchActive, b.duelJumpActive};
        EXPECT_EQ(now.up, c.after.up) << c.name;
        EXPECT_EQ(now.down, c.after.down) << c.name;
        EXPECT_EQ(now.forward, c.after.forward) << c.name;
        EXPECT_EQ(now.vertical, c.after.vertical) << c.name;
        EXPECT_EQ(now.crouch, c.after.crouch) << c.name;
        EXPECT_EQ(now.duel, c.after.duel) << c.name;
        const bool handsBackMotion = c.make == &BodyMotionController::Waits || c.make == &BodyMotionController::Waits3;
        EXPECT_EQ(f.anim->apply_root_motion(), handsBackMotion) << c.name;
        if (c.make == &BodyMotionController::Waits3) {
            EXPECT_TRUE(f.anim->get_bool(N::jumpDoneParam));
            EXPECT_FALSE(f.anim->get_bool(N::jumpParam));
        }
    }
}

TEST(BodyMotion, ADelayedStepKeepsTheWaitItStartedWith) {
    BodyFixture f;
    f.motion->Rest(-1);
    f.Run(2.0);
    BodyMotionController& b = *f.body;
    b.set_enabled(false);
    b.crouchActive = true;
    b.moveResetDelay = 1.0f;
    b.start_routine(b.Waits());
    // The routine has been started with a wait of 1 s. If it read the delay again later, the latch
    // would already be clear at the check after 0.5 s.
    b.moveResetDelay = 0.1f;
    f.Run(0.5);
    EXPECT_TRUE(b.crouchActive);
    f.Run(0.6);
    EXPECT_FALSE(b.crouchActive);
}

TEST(BodyMotion, TheStartsDelayedStepClearsEveryLatch) {
    BodyFixture f;
    f.motion->Rest(-1);
    // Set before the first frame, so the routine that the body starts on its own is the only one
    // that can clear them.
    f.body->crouchActive = f.body->duelJumpActive = true;
    f.Run(0.5);
    EXPECT_TRUE(f.body->crouchActive);
    f.Run(0.6);
    EXPECT_FALSE(f.body->crouchActive);
    EXPECT_FALSE(f.body->duelJumpActive);
    EXPECT_TRUE(f.anim->apply_root_motion());
}

TEST(BodyMotion, AnimationEventsStartTheDelayedStepsByName) {
    BodyFixture f;
    f.motion->Rest(-1);
    f.Run(2.0);
    f.body->set_enabled(false);
    f.body->stepUpPhase = f.body->forwardJumpActive = true;
    f.anim->play(N::busyStateC);  // its clip starts WaitsFjumpR half-way
    // The routine waits 2 s from the middle of the clip, so the latches must last past 2.4 s and
    // be gone by 2.6 s.
    f.Run(2.4);
    EXPECT_TRUE(f.body->forwardJumpActive);
    f.Run(0.2);
    EXPECT_FALSE(f.body->forwardJumpActive);
    EXPECT_FALSE(f.body->stepUpPhase);
}

TEST(BodyMotion, ResetMovesClearsTheLatchesAndDropsTheBaselineToItsFloor) {
    BodyFixture f;
    f.motion->Rest(-1);
    f.Run(2.0);
    BodyMotionController& b = *f.body;
    b.situpCounted = b.crouchActive = b.duelJumpActive = b.stepUpPhase = true;
    b.stepDownPhase = b.forwardJumpActive = b.verticalJumpActive = true;
    b.ResetMoves();
    EXPECT_FALSE(b.crouchActive || b.duelJumpActive || b.stepUpPhase || b.stepDownPhase ||
                 b.forwardJumpActive || b.verticalJumpActive);
    // The next sit-up waits for the head to lie back.
    EXPECT_TRUE(b.situpCounted);
    // ResetMoves clears the latches at once, but the baseline is checked only after a step has
    // worked it out anew.
    f.Run(BodyFixture::frame);
    EXPECT_FLOAT_EQ(b.baseline, 1.1f);
}

}  // namespace

namespace {

// --- The avatar's animator controller ------------------------------------------------------------

TEST(BodyMotion, TheAvatarsAnimatorKnowsEveryNameThatTheGameUsesInEveryMode) {
    // Covers the values from free roam up to, but not including, the count, so a mode added in
    // between is tested without a change here.
    for (int mode = GameMode::FreeRoam; mode < GameMode::count; ++mode) {
        BodyFixture f;
        f.motion->Rest(2).Jog(3, 2.5, kSteady).Jump(2).Crouch(2).Rest(-1);
        f.RunUntil(1.5);
        f.StartEvent(mode);
        // Lying back now and rising at 4 s makes a full sit-up beside the scripted jog, jumps and
        // crouches, so the modes meet each kind of move.
        f.hud->transform().set_local_rotation(engine::euler(-80.0f, 0.0f, 0.0f));
        f.RunUntil(4.0);
        f.hud->transform().set_local_rotation(engine::euler(-10.0f, 0.0f, 0.0f));
        f.world.input().device().press(engine::KeyCode::Mouse1);
        f.RunUntil(12.0);
        // Searches the whole log for the word, so any message that mentions the animator fails the
        // mode, and its text is printed to show which name was involved.
        for (const auto& line : f.world.log().lines())
            EXPECT_EQ(line.text.find("Animator"), std::string::npos) << "mode " << mode << ": " << line.text;
    }
}

}  // namespace
