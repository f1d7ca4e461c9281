#pragma once
// Animator parameter and state names of the computer-run racers. The runners, the jump
// triggers and the racers' animator controller all use these texts.

#include <string_view>

#include "game/state/anim_names.h"

struct RacerAnimNames {
    /// Float: the pace of the run state (its root motion follows it); the event's end sets it to 0.
    static constexpr std::string_view speedParam = AnimNames::runnerFloat;
    static constexpr std::string_view boostParam = "boost";
    static constexpr std::string_view jumpReadyParam = "jumpReady";
    /// Bool switched on a racer by a jump trigger for a timed pose.
    static constexpr std::string_view poseParam = "courseJumpPose";
    static constexpr std::string_view runState = "Run";
    static constexpr std::string_view jumpState = "Jump";
    static constexpr std::string_view landState = "Land";
    static constexpr std::string_view poseState = "JumpPose";
};
