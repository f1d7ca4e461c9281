/*
 * Runs the motion detection once per physics step: an ongoing leap moves first, then the
 * accelerometer magnitude feeds a fast and a slow mean, and their difference drives the blocks
 * chosen by `gameMode`. The blocks turn the signal into latches, which `SpeedModel` reads as
 * "running" and the jump and crouch code reads as "move under way". Most thresholds and latches
 * are shared between modes, and several branches overwrite them in every step, so a change in one
 * branch can reach another. Delayed routines clear the latches later, outside the physics step.
 * `on_start` has to run before the first step, because it sets the rates, the baseline and the
 * component references.
 */
#include "game/player/body_motion_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/input/input_manager.h"
#include "game/player/bird_flight.h"
#include "game/player/player_status_hud.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"

namespace {

// Bit m of the mask stands for mode m, so {1, 3} gives 2 + 8 = 10. Mode numbers must lie between 0
// and 31, or the shift leaves the 32 bits of the mask.
constexpr unsigned Modes(std::initializer_list<int> modes) {
    unsigned mask = 0;
    for (int m : modes) mask |= 1u << m;
    return mask;
}

constexpr unsigned kRunningModes =
    Modes({GameMode::FreeRoam, GameMode::Race, GameMode::CheckpointRace, GameMode::PlatformStages,
           GameMode::PlatformChallenge, GameMode::RaceReversed, GameMode::CheckpointRaceReversed});
constexpr unsigned kButtonRunModes =
    Modes({GameMode::ObstacleRace, GameMode::PyramidCourse, GameMode::ObstacleRaceReversed});

// Run-button settings.
constexpr float kButtonRunMaxSpeed = 240.0f;
// Higher than the limit while the button is held. Both limits replace `maxSpeed` alone:
// `accelerationRate` was worked out in `on_start` and does not follow them.
constexpr float kReleasedMaxSpeed = 265.0f;
constexpr float kButtonRunSlowMean = 2.0f;

// Stands in for the slow mean while that lies below 1.0, which includes the time after something
// has set it to 0.
constexpr float kBaselineFloor = 1.1f;
constexpr float kCadenceWindow = 0.5f;
constexpr float kActivityLevel = 0.2f;
constexpr float kActivityGain = 5.0f;
constexpr float kActivityIdleLimit = 2.0f;
// Compared with the x and the z velocity separately, in both directions, so a diagonal drive may
// reach about 17 before the force stops.
constexpr float kDriveVelocityLimit = 12.0f;
constexpr float kFlapWindowLow = 0.04f;
constexpr float kRunningJumpLevel = 0.8f;
constexpr double kFixedForwardJumpReset = 2.0;

// One half of a step, judged on the latch as it stood before the step: a set latch is released
// when `release` holds, a clear one set when `trigger` holds. True when it was set now.
bool HalfStep(bool& latch, bool wasSet, bool release, bool trigger) {
    // `latch` may already differ from `wasSet`, because a button changed it earlier in the same
    // step. Judging by `wasSet` keeps a latch just cleared by a released button from being set
    // again at once, and lets a latch just set by a press survive its first step.
    if (wasSet) {
        if (release) latch = false;
        return false;
    }
    if (trigger) latch = true;
    return trigger;
}

// Both bounds are exclusive, and a window whose low end is not below its high end matches nothing.
// The header's 0.1 to 0.1 is such an empty window.
bool Inside(float low, float value, float high) { return low < value && value < high; }

}  // namespace

void BodyMotionController::on_create() {
    animator = get_component<engine::Animator>();
    stepUpPhase = stepDownPhase = forwardJumpActive = verticalJumpActive = false;
    crouchActive = duelJumpActive = situpCounted = false;
}

void BodyMotionController::on_start() {
    start_routine(Waits());
    // An event that reset the moves before this first start keeps its reset slow mean: a single
    // reading taken mid-stride is no resting level. The baseline follows from the slow mean and
    // the fast mean starts on it, so the first steps see no motion that was never made.
    if (!movesReset_) slowMean = glm::length(world().input().acceleration());
    // Has to come before the fast mean is seeded. After an early `ResetMoves` the slow mean is 0,
    // so the baseline and the fast mean both start at 1.1 and the first signal is close to 0.
    BaselineRule();
    fastMean = baseline;
    // Speed units per second. With the header's defaults this gives 6 / 2.5 = 2.4 up and -6 / 6 =
    // -1 down. A time of 0 gives a rate of 0 instead of a division by zero, and the speed then
    // does not change in that direction.
    accelerationRate = accelerationTime != 0.0f ? maxSpeed / accelerationTime : 0.0f;
    decelerationRate = decelerationTime != 0.0f ? -maxSpeed / decelerationTime : 0.0f;
    speed = 0.0f;
    startTime = static_cast<float>(world().time().real_time);
    rigidBody = get_component<engine::RigidBody>();
    animator = get_component<engine::Animator>();
    inBusyStateA = InState(busyStateA);
    inBusyStateB = InState(busyStateB);
    inForwardLeapState = InState(forwardLeapState);
    // This class writes the two `startedIn` flags nowhere else, so they keep describing the moment
    // of the start and not the current animator state.
    startedInResetState = InState(resetState);
    startedInJumpState = InState(jumpParam);
}

// The order matters: the branches need this step's signal, and they set the baseline that the next
// step's signal is measured against. A baseline changed by a button therefore takes effect one
// step later.
void BodyMotionController::physics_step() {
    const float dt = world().time().delta_time;
    animator->set_float(styleParam, static_cast<float>(motionStyle));
    Leap(dt);

    // Outside the bird modes the body takes over the heading alone, so looking up or down does not
    // tilt the avatar.
    if (!GameMode::IsBirdMode(gameMode))
        transform().set_rotation(engine::yaw_only(hudRig->transform().rotation(), transform().rotation()));

    // The length of the vector does not depend on how the sensor is turned, so the same motion
    // reads alike in any orientation.
    const float m = glm::length(world().input().acceleration());
    // With a step of 0.02 s and the default rates, the fast mean closes 0.2 of its gap to the
    // reading per step and the slow mean 0.002. The fast one follows single strides while the slow
    // one barely moves.
    fastMean = engine::lerp(fastMean, m, dt * fastSmoothingRate);
    slowMean = engine::lerp(slowMean, m, dt * slowSmoothingRate);
    signal = fastMean - baseline;

    if (signal < -kActivityLevel || signal > kActivityLevel) {
        // A signal of 0.4 or -0.4 over 0.02 s adds 5 * 0.4 * 0.02 = 0.04. The sum is dropped after
        // more than two seconds of unbroken quiet; a single stronger signal restarts that wait.
        activity += kActivityGain * std::fabs(signal) * dt;
        activityIdleTime = 0.0f;
    } else {
        activityIdleTime += dt;
        if (activityIdleTime > kActivityIdleLimit) activity = 0.0f;
    }

    if (GameMode::InMask(gameMode, kRunningModes)) RunningBlock(dt);
    ModeBranch(dt);
    if (gameMode == GameMode::PendulumChallenge) PendulumBlock(dt);
}

// Driven by the timer alone: `ApplyJumpForce` starts a leap by setting `leapTimer` back to 0. The
// move is in the avatar's own space, so a forward leap follows its current heading.
void BodyMotionController::Leap(float dt) {
    if (leapTimer < leapDuration) {
        const bool upward = gameMode == GameMode::JumpDuckCourse || gameMode == GameMode::JumpDuel;
        transform().translate((upward ? engine::kUp : engine::kForward) * leapSpeed * dt, engine::Space::Self);
        leapTimer += dt;
        animator->set_bool(leapParam, true);
        // One leap plays its state once: a leap that outlasts its state does not start it again,
        // since the jump duel counts a repetition each time the state plays.
        if (!leapStatePlayed_ && !InAnyState({upLeapState, forwardLeapState, busyStateA, busyStateB})) {
            animator->play(upward ? upLeapState : forwardLeapState);
            leapStatePlayed_ = true;
        }
    } else {
        animator->set_bool(leapParam, false);
    }
}

void BodyMotionController::BaselineRule() {
    // A slow mean of 1.3 is used as it is, while 0.99 or 0 gives 1.1. Setting `slowMean` to 0 is
    // thus the way the other methods send the baseline back to its floor.
    baseline = slowMean >= 1.0f ? slowMean : kBaselineFloor;
}

void BodyMotionController::CalibrateIfDue() {
    if (sensitivityApplied) return;
    // Below the lowest offset the windows would close and body-motion running would stop.
    const float x = std::max(sensitivity / 100.0f, lowestCalibrationOffset);
    // A sensitivity of 10 gives x = 0.1: the upper window becomes 0.15 to 0.55, the lower one
    // -0.55 to -0.15, and the gain rises by 0.2. A sensitivity of 0 leaves the existing thresholds
    // alone. NaN passes through `std::max` and is stopped here.
    if (std::isfinite(x) && x != 0.0f) {
        if (!baseStepGainTaken_) {
            baseStepGain_ = stepGain;
            baseStepGainTaken_ = true;
        }
        upWindowLow = 0.25f - x;
        upWindowHigh = x + 0.45f;
        downWindowLow = -0.45f - x;
        downWindowHigh = x - 0.25f;
        upResetLevel = 0.12f;
        downResetLevel = -0.12f;
        // Every application starts from the same gain, so applying it again changes nothing.
        stepGain = baseStepGain_ + 2.0f * x;
    }
    // Set even when no value was changed, so the work is done once. Clearing the flag makes the
    // next call calibrate again.
    sensitivityApplied = true;
}

void BodyMotionController::UpdateCadence() {
    const float running = static_cast<float>(world().time().real_time) - startTime;
    // Beats per second since `on_start`. The guard avoids dividing by zero when no time has
    // passed; `cadence` then keeps its value.
    if (running > 0.0f) cadence = static_cast<float>(cadenceCount) / running;
}

void BodyMotionController::RunningBlock(float dt) {
    // Taken before the buttons are read, because `HalfStep` needs the latches as the previous step
    // left them.
    const bool upWasSet = stepUpPhase;
    const bool downWasSet = stepDownPhase;

    BaselineRule();
    jumpLevel = kRunningJumpLevel;
    CalibrateIfDue();
    if (stepTimer > kCadenceWindow) cadenceCount = 0;
    else cadence = 0.0f;

    if (inputMap->GetButtonDown(InputManager::runButton)) {
        maxSpeed = kButtonRunMaxSpeed;
        // Pushes the baseline to 2.0, so a resting reading of 1.0 gives a signal of -1.0. That is
        // far below `downResetLevel`, so the lower latch stays set and `SpeedModel` keeps
        // accelerating without any body motion.
        slowMean = kButtonRunSlowMean;
        stepDownPhase = true;
        // The raised baseline holds from the next signal on, so the lower half stays latched.
        BaselineRule();
    }
    if (inputMap->GetButtonUp(InputManager::runButton)) {
        // Sends the baseline back to 1.1 from the next step on. The signal of that next step is
        // still measured against the old baseline, but about -1.0 lies outside a lower window such
        // as -0.55 to -0.15, so it does not count as a step.
        slowMean = 0.0f;
        maxSpeed = kReleasedMaxSpeed;
        stepDownPhase = false;
    }
    if (inputMap->GetButtonDown(InputManager::jumpButton)) {
        ForwardJump();
        leapDuration = 1.5f;
    } else {
        leapDuration = 1.0f;
    }

    // The release level lies below the window, which keeps jitter at its edge from counting twice.
    // With a window of 0.15 to 0.55 and a release at 0.12, the signals 0.2, 0.14, 0.2 make one
    // step; a further one needs a drop below 0.12 first.
    if (HalfStep(stepUpPhase, upWasSet, signal < upResetLevel, Inside(upWindowLow, signal, upWindowHigh)))
        ++stepCount;
    if (HalfStep(stepDownPhase, downWasSet, signal > downResetLevel,
                 Inside(downWindowLow, signal, downWindowHigh))) {
        ++stepCount;
        ++cadenceCount;
        stepTimer = 0.0f;
    }

    // Clearing both step latches makes `SpeedModel` slow the run down during the jump.
    // `ForwardJump` is called in every step the signal stays up, and returns at once while a leap
    // or busy state plays.
    if (signal > jumpLevel) {
        stepUpPhase = stepDownPhase = false;
        forwardJumpActive = true;
        ForwardJump();
        // One repetition per jump, however many steps the signal stays up.
        if (!jumpCounted_) ++repCount;
        jumpCounted_ = true;
    } else {
        jumpCounted_ = false;
    }

    if (inBusyStateB) animator->set_apply_root_motion(true);
    if (startedInResetState) forwardJumpActive = false;

    // Has to follow the `inBusyStateB` line above, so that root motion ends up off while forces
    // drive the body. `rootMotionRestored` makes the return to root motion happen once after the
    // drive ends, leaving later changes by other methods in place.
    if (forceDrive) {
        animator->set_apply_root_motion(false);
        const engine::Vec3 v = rigidBody->velocity();
        if (-kDriveVelocityLimit < v.x && v.x < kDriveVelocityLimit && -kDriveVelocityLimit < v.z &&
            v.z < kDriveVelocityLimit)
            rigidBody->add_force(transform().forward() * speed * dt);
        rootMotionRestored = false;
    } else if (!rootMotionRestored) {
        animator->set_apply_root_motion(true);
        rootMotionRestored = true;
    }

    SpeedModel(dt);
    animator->set_float(speedParam, speed / 100.0f);
}

void BodyMotionController::SpeedModel(float dt) {
    // With an acceleration rate of 2.4, a gain of 2 and 0.02 s the speed rises by 0.096 per step.
    // The `min` also cuts at once when the limit drops, for instance from 265 to 240 on a button
    // press. `decelerationRate` is negative, hence added, and the `max` stops the speed at 0.
    if (stepUpPhase || stepDownPhase) speed = std::min(speed + accelerationRate * stepGain * dt, maxSpeed);
    else if (speed > 0.0f) speed = std::max(speed + decelerationRate * dt, 0.0f);
    else speed = 0.0f;
}

// The two group tests come before the switch, so a mode that belongs to a group never reaches a
// case. Modes without a case do nothing here.
void BodyMotionController::ModeBranch(float dt) {
    if (GameMode::IsBirdMode(gameMode)) return BirdBranch(dt);
    if (GameMode::InMask(gameMode, kButtonRunModes)) return ButtonRunBranch(dt);
    switch (gameMode) {
        case GameMode::JumpDuel: return JumpDuelBranch();
        case GameMode::CrouchDuel: return CrouchDuelBranch();
        case GameMode::CrouchDuelB: return CrouchDuelBBranch();
        case GameMode::JumpDuelB: return JumpDuelBBranch();
        case GameMode::SitupDuel: return SitupDuelBranch();
        case GameMode::JumpDuckCourse: return JumpDuckCourseBranch();
        default: return;
    }
}

void BodyMotionController::BirdBranch(float dt) {
    BaselineRule();
    // Written in every step, so a value from the scene or a calibration has no effect on flapping.
    upWindowLow = kFlapWindowLow;
    UpdateCadence();
    stepTimer += dt;
    if (stepTimer > kCadenceWindow) cadenceCount = 0;
    else cadence = 0.0f;

    // One flap per rise of the signal.
    if (HalfStep(stepDownPhase, stepDownPhase, signal < upResetLevel, signal > upWindowLow)) {
        ++cadenceCount;
        // Just a request, which the bird takes up in its own physics step. Being a flag, it merges
        // several rises into one flap if they come before it is taken up.
        if (auto bird = get_component<BirdFlight>()) bird->flapRequested = true;
    }
}

void BodyMotionController::ButtonRunBranch(float dt) {
    const bool upWasSet = stepUpPhase;
    const bool downWasSet = stepDownPhase;
    // Reads the held button and not the press, so the slow mean is pinned to 2.0 in every step and
    // cannot drift back to the real reading. The run lasts as long as the button is held.
    if (inputMap->GetButton(InputManager::runButton)) {
        maxSpeed = kButtonRunMaxSpeed;
        slowMean = kButtonRunSlowMean;
        stepDownPhase = true;
    }
    if (inputMap->GetButtonUp(InputManager::runButton)) {
        slowMean = 0.0f;
        stepDownPhase = false;
        maxSpeed = kReleasedMaxSpeed;
    }
    // Placed after the buttons, so the next signal already uses the new baseline. After a release,
    // a resting 1.0 then reads 1.0 - 1.1 = -0.1.
    BaselineRule();
    CalibrateIfDue();

    // Here both halves count a step and a cadence beat.
    if (HalfStep(stepUpPhase, upWasSet, signal < upResetLevel, Inside(upWindowLow, signal, upWindowHigh)))
        ++stepCount, ++cadenceCount;
    if (HalfStep(stepDownPhase, downWasSet, signal > downResetLevel,
                 Inside(downWindowLow, signal, downWindowHigh)))
        ++stepCount, ++cadenceCount;
    SpeedModel(dt);
    animator->set_float(speedParam, speed / 100.0f);
}

void BodyMotionController::DetectVerticalJump(bool moveUnderWay) {
    // A jump already seen holds until the signal falls again, so one rise is one jump however
    // many steps it stays above the jump level.
    if (moveUnderWay || verticalJumpActive) {
        // With the jump duel's levels of 0.7 and 0.12, the signals 0.75, 0.9, 0.5, 0.1 make one
        // jump, and the 0.1 frees the latch for the next.
        if (signal < upResetLevel) {
            verticalJumpActive = false;
            animator->set_bool(jumpParam, false);
        }
    } else if (signal > jumpLevel) {
        verticalJumpActive = true;
        VerticalJump();
    }
}

void BodyMotionController::JumpDuelBranch() {
    // Repeated in every step because the delayed routines, such as the `Waits` begun in
    // `on_start`, turn root motion on again.
    animator->set_apply_root_motion(false);
    BaselineRule();
    jumpLevel = 0.7f;
    upResetLevel = 0.12f;
    UpdateCadence();
    // Refreshed before the detection below, which must not start a jump while one of these states
    // plays.
    inBusyStateA = InState(busyStateA);
    inBusyStateB = InState(busyStateB);
    inForwardLeapState = InState(forwardLeapState);

    DetectVerticalJump(forwardJumpActive || inForwardLeapState || inBusyStateA || inBusyStateB);
    ClearInState(jumpParam, verticalJumpActive, jumpParam);
    animator->set_float(exerciseParam, 3.0f);
}

void BodyMotionController::CrouchDuelBranch() {
    BaselineRule();
    upResetLevel = 0.15f;
    crouchLevel = -0.5f;
    // Going down pulls the signal below -0.5 and coming up lifts it above 0.15. `Waits` also
    // clears the latch after `moveResetDelay`, so a crouch whose rise is too weak to be seen does
    // not block the next one.
    if (FlagLatch(crouchActive, crouchParam, signal > upResetLevel, signal < crouchLevel) == Latched::Set)
        start_routine(Waits());
    if (ClearInState(crouchEndState, crouchActive, crouchParam)) slowMean = 0.0f;
    animator->set_float(exerciseParam, 2.0f);
}

void BodyMotionController::CrouchDuelBBranch() {
    BaselineRule();
    crouchLevel = -0.4f;
    // `upResetLevel` is not set in this branch, so the release uses whatever value the scene or
    // another branch left there.
    if (FlagLatch(crouchActive, crouchParamB, signal > upResetLevel, signal < crouchLevel) == Latched::Set)
        start_routine(Waits());
    ClearInState(crouchParamB, crouchActive, crouchParamB);
    animator->set_float(exerciseParam, 2.1f);
}

void BodyMotionController::JumpDuelBBranch() {
    jumpLevel = 0.6f;
    BaselineRule();
    upResetLevel = 0.1f;
    // The delay starts when the signal falls below 0.1 again, not at take-off as with the
    // crouches, so a long jump is not cut short by its own reset.
    if (FlagLatch(duelJumpActive, duelJumpParam, signal < upResetLevel, signal > jumpLevel) == Latched::Released)
        start_routine(Waits());
    ClearInState(duelJumpParam, duelJumpActive, duelJumpParam);
    animator->set_float(exerciseParam, 1.4f);
}

void BodyMotionController::SitupDuelBranch() {
    // Takes the slow mean without the floor. Sit-ups are judged by head pitch, so the signal plays
    // no part in this branch's counting.
    baseline = slowMean;
    // Needs a `PlayerStatusHud` on `hudRig` and, for the next line, an `EventController` on this
    // object.
    headPitch = hudRig->get_component<PlayerStatusHud>()->headPitch;
    situpIdleObject->set_active(!get_component<EventController>()->eventRunning);
    // Pitch is negative when the head looks up, so below -70 the player lies back. The sequence
    // -80, -50, -20, -20 counts one: -80 arms it, -50 lies in the dead zone, the first -20 counts,
    // the second finds it counted. The animator flag is true for that one step.
    if (headPitch < -70.0f) {
        situpCounted = false;
        animator->set_bool(situpParam, false);
    } else if (headPitch > -30.0f && !situpCounted) {
        situpCounted = true;
        ++repCount;
        animator->set_bool(situpParam, true);
    } else {
        animator->set_bool(situpParam, false);
    }
    animator->set_float(exerciseParam, 3.1f);
}

void BodyMotionController::JumpDuckCourseBranch() {
    animator->set_apply_root_motion(false);
    BaselineRule();
    DetectVerticalJump(forwardJumpActive || startedInJumpState || inBusyStateA);
    if (crouchActive) {
        crouchActive = false;
    } else if (signal < crouchLevel) {
        crouchActive = true;
        animator->set_bool(courseCrouchParam, true);
        // Lowers the top of the capsule from 1.39 + 1.4 = 2.79 to 0.9 + 0.5 = 1.4, so the avatar
        // fits under obstacles. `Waitscrouch` restores the standing shape after
        // `crouchRecoverDelay`, whatever the signal does meanwhile.
        SetCapsule(crouchingCapsuleCenter, crouchingCapsuleHeight);
        start_routine(Waitscrouch());
    }
    animator->set_float(exerciseParam, 1.0f);
}

void BodyMotionController::PendulumBlock(float dt) {
    // The outer bounds `upWindowHigh` and `downWindowLow` are left as they are and must lie beyond
    // 0.25 and -0.25, or the windows are empty and no step is seen.
    upWindowLow = 0.25f;
    upResetLevel = 0.12f;
    downWindowHigh = -0.25f;
    downResetLevel = -0.12f;
    BaselineRule();
    // The lower half only beats the cadence here.
    if (HalfStep(stepUpPhase, stepUpPhase, signal < 0.12f, Inside(0.25f, signal, upWindowHigh)))
        ++stepCount, ++cadenceCount;
    if (HalfStep(stepDownPhase, stepDownPhase, signal > -0.12f, Inside(downWindowLow, signal, -0.25f)))
        ++cadenceCount;
    SpeedModel(dt);
    // Gives a fifth of the run's animation value for the same speed: 240 becomes 0.48 here and 2.4
    // in the running modes.
    animator->set_float(speedParam, speed / 500.0f);
}

// Leaves the speed, the counters and the animator flags as they are.
void BodyMotionController::ResetMoves() {
    slowMean = 0.0f;
    movesReset_ = true;
    // A sit-up counts when the head comes up after lying back: one that starts upright must
    // lie back first.
    situpCounted = true;
    crouchActive = duelJumpActive = false;
    stepUpPhase = stepDownPhase = forwardJumpActive = verticalJumpActive = false;
}

void BodyMotionController::ForwardJump() {
    if (InAnyState({forwardLeapState, busyStateA, busyStateB, busyStateC})) return;
    const float dt = world().time().delta_time;
    // The clamp means that any `leapSpeed` of 1 or more yields exactly the limit: with 2 and a
    // limit of 300, 600 is cut to 300, and 0.02 s makes it 6. The lift is added after the clamp,
    // the time scaling and the turn into world space, so it keeps its full size and points
    // straight up.
    engine::Vec3 v = engine::clamp_magnitude({0.0f, 0.0f, leapSpeed * jumpForceLimit}, jumpForceLimit) * dt;
    v = transform().transform_direction(v);
    jumpLift = motionStyle == 3 ? 620.0f : 310.0f;
    v.y += jumpLift;
    ApplyJumpForce(v);
}

void BodyMotionController::VerticalJump() {
    if (InAnyState({upLeapState, busyStateA, busyStateB})) return;
    const float dt = world().time().delta_time;
    engine::Vec3 v =
        engine::clamp_magnitude({0.0f, leapSpeed / 400.0f * jumpForceLimit, 0.0f}, jumpForceLimit) * dt;
    // Added unscaled, as in `ForwardJump`. The part before it grows up to a `leapSpeed` of 400,
    // where it reaches the limit.
    jumpLift = gameMode == GameMode::JumpDuckCourse ? courseJumpLift : duelJumpLift;
    v.y += jumpLift;
    ApplyJumpForce(v);
}

void BodyMotionController::ApplyJumpForce(engine::Vec3 v) {
    jumpForce = v;
    // Stops the body first, so the jump is equally strong whether the avatar was running, falling
    // or standing. `Leap` runs before the branches, so a jump found by them begins its leap in the
    // next physics step.
    rigidBody->set_velocity(engine::Vec3(0.0f));
    rigidBody->add_force(v);
    leapTimer = 0.0f;
    leapStatePlayed_ = false;
    animator->set_bool(leapParam, false);
}

void BodyMotionController::SetCapsule(const engine::Vec3& centre, float height) {
    auto capsule = get_component<engine::CapsuleCollider>();
    capsule->set_centre(centre);
    capsule->set_height(height);
}

BodyMotionController::Latched BodyMotionController::FlagLatch(bool& latch, std::string_view flag, bool release,
                                                              bool trigger) {
    // Makes at most one change per call and touches the animator only on a change. The return
    // value lets the caller start a delay exactly once per change.
    if (latch) {
        if (!release) return Latched::Unchanged;
        latch = false;
        animator->set_bool(flag, false);
        return Latched::Released;
    }
    if (!trigger) return Latched::Unchanged;
    latch = true;
    animator->set_bool(flag, true);
    return Latched::Set;
}

bool BodyMotionController::ClearInState(std::string_view state, bool& latch, std::string_view flag) {
    // Once the animator has reached the state, its flag has done its work; clearing flag and latch
    // together readies both for the next move.
    if (!InState(state)) return false;
    latch = false;
    animator->set_bool(flag, false);
    return true;
}

bool BodyMotionController::InState(std::string_view state) const {
    return animator->is_state(state);
}

// An empty list gives false.
bool BodyMotionController::InAnyState(std::initializer_list<std::string_view> states) const {
    for (std::string_view s : states)
        if (InState(s)) return true;
    return false;
}

// ---- Delayed steps ----

engine::Routine BodyMotionController::Waits() { return WaitsRoutine(moveResetDelay); }
// As in `Waits`, the delay is read at the call and passed by value, so changing the field later
// does not affect a wait already running.
engine::Routine BodyMotionController::Waits3() { return Waits3Routine(jumpEndDelay); }
engine::Routine BodyMotionController::WaitsFjump() { return WaitsFjumpRoutine(forwardJumpResetDelay); }
engine::Routine BodyMotionController::WaitsFjumpR() { return WaitsFjumpRoutine(kFixedForwardJumpReset); }
engine::Routine BodyMotionController::Waitscrouch() { return WaitscrouchRoutine(crouchRecoverDelay); }

// Changes no state; it gives the animation event of that name a handler to call.
engine::Routine BodyMotionController::Jumpc() { co_await engine::wait(0.0); }

engine::Routine BodyMotionController::WaitsRoutine(double wait) {
    co_await engine::wait(wait);
    // Calls do not cancel one another: every started routine clears the latches when its own wait
    // ends, including latches set in the meantime.
    stepUpPhase = stepDownPhase = verticalJumpActive = false;
    crouchActive = duelJumpActive = forwardJumpActive = false;
    animator->set_apply_root_motion(true);
}

engine::Routine BodyMotionController::Waits3Routine(double wait) {
    co_await engine::wait(wait);
    stepUpPhase = stepDownPhase = verticalJumpActive = false;
    // Unlike `WaitsRoutine` this leaves `forwardJumpActive` alone and also tells the animator that
    // the jump is over.
    crouchActive = duelJumpActive = false;
    animator->set_apply_root_motion(true);
    animator->set_bool(jumpDoneParam, true);
    animator->set_bool(jumpParam, false);
}

engine::Routine BodyMotionController::WaitsFjumpRoutine(double wait) {
    co_await engine::wait(wait);
    // `DetectVerticalJump` is blocked in both its callers while `forwardJumpActive` is set, so the
    // latch has to be cleared here once the forward jump is over.
    stepUpPhase = forwardJumpActive = stepDownPhase = false;
}

engine::Routine BodyMotionController::WaitscrouchRoutine(double wait) {
    co_await engine::wait(wait);
    crouchActive = false;
    animator->set_bool(courseCrouchParam, false);
    SetCapsule(standingCapsuleCenter, standingCapsuleHeight);
}

void BodyMotionController::Endjumper() { animator->set_apply_root_motion(true); }

// Maps names to methods, so a method renamed in code keeps working as long as its string stays the
// same. The table is built on the first call and shared by all instances; being static, it
// outlives the returned pointer's use.
const engine::HandlerTable* BodyMotionController::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("ResetMoves", &BodyMotionController::ResetMoves)
                                  .add(std::string(AnimationEventNames::waits3), &BodyMotionController::Waits3)
                                  .add(std::string(AnimationEventNames::waitsFjump),
                                       &BodyMotionController::WaitsFjump)
                                  .add(std::string(AnimationEventNames::waitsFjumpR),
                                       &BodyMotionController::WaitsFjumpR)
                                  .add(std::string(AnimationEventNames::jumpc), &BodyMotionController::Jumpc)
                                  .add(std::string(AnimationEventNames::endjumper),
                                       &BodyMotionController::Endjumper)
                                  .add("Waits", &BodyMotionController::Waits)
                                  .add("Waitscrouch", &BodyMotionController::Waitscrouch);
    return &table;
}
