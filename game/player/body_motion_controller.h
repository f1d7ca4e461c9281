#pragma once
// Turns the player's body motion into the avatar's movement. Each physics step it smooths the
// magnitude of the accelerometer reading, subtracts a slowly adapting baseline to get a motion
// signal and, by game mode, detects half-steps, jumps, crouches and sit-ups: steps raise a run
// speed that drives the run animation, jumps push the body up and start a short leap, and
// `stepCount` and `repCount` collect the run's steps and repetitions. The run and jump buttons
// of the input map give a run and a jump without body motion. The game state switches it off
// on the runner avatar when an event mode is chosen; the event run switches it on and off.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/time/routine.h"
#include "game/player/animator_names.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

class InputManager;

class BodyMotionController : public engine::Component {
public:
    // --- References and mode -----------------------------------------------------------------
    engine::Ref<InputManager> inputMap;
    /// Carries the status display; the avatar takes its heading from it.
    engine::Ref<engine::Object> hudRig;
    /// Shown in the sit-up duel while no event runs.
    engine::Ref<engine::Object> situpIdleObject;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RigidBody> rigidBody;
    /// The controller's own copy of the game mode; every branch reads this copy.
    int gameMode = 0;

    // --- Signal --------------------------------------------------------------------------------
    float fastMean = 0.0f;
    float slowMean = 0.0f;
    float fastSmoothingRate = 10.0f;
    float slowSmoothingRate = 0.1f;
    float baseline = 0.0f;
    /// `fastMean` − the previous step's `baseline`.
    float signal = 0.0f;

    // --- Thresholds (the step windows are empty until a calibration or the scene sets them) --
    float upResetLevel = 0.005f;
    float crouchLevel = -0.3f;
    float upWindowLow = 0.1f;
    float upWindowHigh = 0.1f;
    float downWindowLow = 0.1f;
    float jumpLevel = 0.3f;
    float downWindowHigh = -0.1f;
    float downResetLevel = -0.005f;

    // --- Calibration from the stored move-sensitivity option ---------------------------------
    float sensitivity = 0.0f;
    bool sensitivityApplied = false;
    /// The calibration offset never goes below this, so that both step windows stay open.
    static constexpr float lowestCalibrationOffset = -0.05f;

    // --- Speed ---------------------------------------------------------------------------------
    float maxSpeed = 6.0f;
    float accelerationTime = 2.5f;
    float decelerationTime = 6.0f;
    float stepGain = 2.0f;
    float accelerationRate = 0.0f;
    float decelerationRate = 0.0f;
    float speed = 0.0f;

    // --- Latches -------------------------------------------------------------------------------
    bool stepUpPhase = false;
    bool stepDownPhase = false;
    bool forwardJumpActive = false;
    bool verticalJumpActive = false;
    bool crouchActive = false;
    bool duelJumpActive = false;
    bool situpCounted = false;

    // --- Counters ------------------------------------------------------------------------------
    int stepCount = 0;
    int repCount = 0;
    int cadenceCount = 0;
    float cadence = 0.0f;
    float stepTimer = 0.0f;
    float startTime = 0.0f;

    // --- Activity ------------------------------------------------------------------------------
    float activity = 0.0f;
    float activityIdleTime = 0.0f;

    // --- Jumps and leap ------------------------------------------------------------------------
    engine::Vec3 jumpForce{0.0f};
    float jumpForceLimit = 0.0f;
    float jumpLift = 0.0f;
    float leapSpeed = 0.0f;
    float leapDuration = 3.0f;
    float leapTimer = 0.0f;
    float courseJumpLift = 0.0f;
    float duelJumpLift = 0.0f;
    /// 3 selects the high forward-jump lift.
    int motionStyle = 0;

    // --- Force drive (on ice) ------------------------------------------------------------------
    bool forceDrive = false;
    bool rootMotionRestored = false;

    // --- Waits of the delayed steps (seconds) --------------------------------------------------
    float crouchRecoverDelay = 0.0f;
    float moveResetDelay = 0.0f;
    float forwardJumpResetDelay = 0.0f;
    float jumpEndDelay = 0.0f;

    // --- Sit-ups -------------------------------------------------------------------------------
    /// Degrees, positive when the head looks down; copied from the status display in the
    /// sit-up duel.
    float headPitch = 0.0f;

    // --- Animator names ------------------------------------------------------------------------
    std::string styleParam{AvatarAnimatorNames::styleParam};
    std::string speedParam{AvatarAnimatorNames::speedParam};
    std::string exerciseParam{AvatarAnimatorNames::exerciseParam};
    std::string leapParam{AvatarAnimatorNames::leapParam};
    std::string jumpParam{AvatarAnimatorNames::jumpParam};
    std::string jumpDoneParam{AvatarAnimatorNames::jumpDoneParam};
    std::string courseCrouchParam{AvatarAnimatorNames::courseCrouchParam};
    std::string crouchParam{AvatarAnimatorNames::crouchParam};
    std::string crouchParamB{AvatarAnimatorNames::crouchParamB};
    std::string duelJumpParam{AvatarAnimatorNames::duelJumpParam};
    std::string situpParam{AvatarAnimatorNames::situpParam};
    std::string forwardLeapState{AvatarAnimatorNames::forwardLeapState};
    std::string upLeapState{AvatarAnimatorNames::upLeapState};
    std::string busyStateA{AvatarAnimatorNames::busyStateA};
    std::string busyStateB{AvatarAnimatorNames::busyStateB};
    std::string busyStateC{AvatarAnimatorNames::busyStateC};
    std::string crouchEndState{AvatarAnimatorNames::crouchEndState};
    std::string resetState{AvatarAnimatorNames::resetState};

    // --- State flags read from the animator's base layer ---------------------------------------
    bool inBusyStateA = false;
    bool inBusyStateB = false;
    bool inForwardLeapState = false;
    bool startedInResetState = false;
    bool startedInJumpState = false;

    // --- Capsule shapes --------------------------------------------------------------------------
    static constexpr engine::Vec3 standingCapsuleCenter{0.0f, 1.39f, 0.0f};
    static constexpr float standingCapsuleHeight = 2.8f;
    static constexpr engine::Vec3 crouchingCapsuleCenter{0.0f, 0.9f, 0.0f};
    static constexpr float crouchingCapsuleHeight = 1.0f;

    void on_create() override;
    void on_start() override;
    void physics_step() override;

    /// Forgets the motion under way: the latches, and the baseline falls back to its floor; the
    /// next sit-up waits for the head to lie back.
    virtual void ResetMoves();
    void ForwardJump();
    void VerticalJump();

    // Delayed steps; each call makes a new one. The controller starts Waits and Waitscrouch,
    // animation events start the others.
    engine::Routine Waits();
    engine::Routine Waits3();
    engine::Routine WaitsFjump();
    engine::Routine WaitsFjumpR();
    engine::Routine Waitscrouch();
    engine::Routine Jumpc();
    /// Hands the avatar's movement back to its animations.
    void Endjumper();

    const engine::HandlerTable* handlers() const override;

private:
    void BaselineRule();
    void CalibrateIfDue();
    void UpdateCadence();
    void RunningBlock(float dt);
    void ButtonRunBranch(float dt);
    void BirdBranch(float dt);
    /// While a move is under way a low signal ends the vertical jump; otherwise a high one
    /// starts one.
    void DetectVerticalJump(bool moveUnderWay);
    void JumpDuelBranch();
    void CrouchDuelBranch();
    void CrouchDuelBBranch();
    void JumpDuelBBranch();
    void SitupDuelBranch();
    void JumpDuckCourseBranch();
    void PendulumBlock(float dt);
    void ModeBranch(float dt);
    void SpeedModel(float dt);
    void Leap(float dt);
    void ApplyJumpForce(engine::Vec3 v);
    void SetCapsule(const engine::Vec3& centre, float height);
    enum class Latched { Unchanged, Set, Released };
    /// A latch with its animator flag: while set it is released (flag and all) when `release`
    /// holds; while clear it is set when `trigger` holds.
    Latched FlagLatch(bool& latch, std::string_view flag, bool release, bool trigger);
    /// In `state`, the latch and its flag are cleared; true when the avatar is in it.
    bool ClearInState(std::string_view state, bool& latch, std::string_view flag);
    bool InState(std::string_view state) const;
    bool InAnyState(std::initializer_list<std::string_view> states) const;

    engine::Routine WaitsRoutine(double wait);
    engine::Routine Waits3Routine(double wait);
    engine::Routine WaitsFjumpRoutine(double wait);
    engine::Routine WaitscrouchRoutine(double wait);

    /// `stepGain` as it was before the first calibration: each calibration starts from it.
    float baseStepGain_ = 0.0f;
    bool baseStepGainTaken_ = false;
    /// The running block counts one repetition per rise of the signal above `jumpLevel`.
    bool jumpCounted_ = false;
    /// The running leap has played its animator state.
    bool leapStatePlayed_ = false;
    /// `ResetMoves` ran before the first start.
    bool movesReset_ = false;
};
