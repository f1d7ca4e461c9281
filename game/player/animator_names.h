#pragma once
// Parameter and state names of the animator controllers of the avatars, the bird and the duel
// rivals. The components that drive an animator and the controllers built in scenes/ take
// their texts from here.

#include <string_view>

struct AvatarAnimatorNames {
    // Parameters.
    static constexpr std::string_view styleParam = "MotionStyle";
    static constexpr std::string_view speedParam = "RunSpeed";
    static constexpr std::string_view exerciseParam = "ExerciseKind";
    static constexpr std::string_view leapParam = "Leaping";
    /// The vertical jump of the jump duel and the jump-and-duck course; also its state.
    static constexpr std::string_view jumpParam = "VerticalJump";
    /// Set when a jump has landed; the bird's perched flag has the same text.
    static constexpr std::string_view jumpDoneParam = "Landed";
    static constexpr std::string_view courseCrouchParam = "Duck";
    static constexpr std::string_view crouchParam = "CrouchDown";
    /// The crouch of the second crouch duel; also its state.
    static constexpr std::string_view crouchParamB = "DeepCrouch";
    /// The jump of the second jump duel; also its state.
    static constexpr std::string_view duelJumpParam = "TuckJump";
    static constexpr std::string_view situpParam = "SitUpDone";

    // States.
    static constexpr std::string_view idleState = "Idle";
    static constexpr std::string_view runState = "Run";
    static constexpr std::string_view forwardLeapState = "ForwardLeap";
    static constexpr std::string_view upLeapState = "UpLeap";
    static constexpr std::string_view busyStateA = "Stumble";
    static constexpr std::string_view busyStateB = "Landing";
    static constexpr std::string_view busyStateC = "Recover";
    static constexpr std::string_view crouchState = "Crouching";
    static constexpr std::string_view crouchEndState = "CrouchEnd";
    static constexpr std::string_view duckState = "Ducking";
    static constexpr std::string_view situpState = "SitUp";
    static constexpr std::string_view resetState = "Respawn";
    /// The obstacle races' hop: running on in the air while a jump volume holds the jump switch.
    static constexpr std::string_view obstacleHopState = "ObstacleHop";
};

struct BirdAnimatorNames {
    static constexpr std::string_view landedParam = AvatarAnimatorNames::jumpDoneParam;
    static constexpr std::string_view perchViewParam = "PerchView";
    static constexpr std::string_view flapTriggerParam = "Flap";

    static constexpr std::string_view glideState = "Glide";
    static constexpr std::string_view flapState = "Flapping";
    static constexpr std::string_view perchedState = "Perched";
};

/// The duel rivals: the event run picks a rival's exercise by `exerciseIntParam` (the duel's
/// game mode − 2) and clears `cheerParam`; each repetition of the exercise calls the rival's
/// repetition counter, whose pace scales the exercise.
struct RivalAnimatorNames {
    static constexpr std::string_view repSpeedParam = "RepSpeed";
    static constexpr std::string_view exerciseIntParam = "RunMode";
    static constexpr std::string_view cheerParam = "Cheer";

    static constexpr std::string_view idleState = "Idle";
    static constexpr std::string_view cheerState = "Cheering";
    static constexpr std::string_view jumpRepsState = "JumpReps";
    static constexpr std::string_view crouchRepsState = "CrouchReps";
    static constexpr std::string_view deepCrouchRepsState = "DeepCrouchReps";
    static constexpr std::string_view tuckJumpRepsState = "TuckJumpReps";
    static constexpr std::string_view situpRepsState = "SitUpReps";
};

/// The handlers that animation events of these controllers call.
struct AnimationEventNames {
    static constexpr std::string_view situp = "Situp";
    static constexpr std::string_view situpB = "SitupB";
    static constexpr std::string_view waits3 = "Waits3";
    static constexpr std::string_view waitsFjump = "WaitsFjump";
    static constexpr std::string_view waitsFjumpR = "WaitsFjumpR";
    static constexpr std::string_view jumpc = "Jumpc";
    static constexpr std::string_view endjumper = "Endjumper";
    static constexpr std::string_view flapdrag = "Flapdrag";
    static constexpr std::string_view flapdrag0 = "Flapdrag0";
    static constexpr std::string_view flapSound = "BridflapSound";
    /// The ground probe's: a footstep by the surface underfoot, the thud of a landing, and the
    /// release of a racer's held steering.
    static constexpr std::string_view playStepSound = "PlayStepSound";
    static constexpr std::string_view enfallSound = "EnfallSound";
    static constexpr std::string_view colff = "Colff";
};
