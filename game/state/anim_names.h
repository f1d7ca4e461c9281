#pragma once
// Animator parameter and state names of the avatars and the event characters, shared by every
// component that drives them.

#include <string_view>

struct AnimNames {
    // States.
    static constexpr std::string_view idleState = "Idle";
    static constexpr std::string_view crouchReadyState = "CrouchReady";
    static constexpr std::string_view jumpReadyState = "JumpReady";
    static constexpr std::string_view situpReadyState = "SitupReady";

    // Event characters.
    static constexpr std::string_view cheerFlag = "Cheer";
    static constexpr std::string_view runnerIntA = "RunMode";
    static constexpr std::string_view runnerIntB = "Exercise";
    static constexpr std::string_view runnerFloat = "Pace";
    static constexpr std::string_view runnerFlag = "Jumping";
    static constexpr std::string_view runnerTrigger = "Reset";

    // The runner avatar.
    static constexpr std::string_view avatarFloatA = "Speed";
    static constexpr std::string_view avatarFloatB = "Turn";
    static constexpr std::string_view avatarFlagA = "Jump";
    static constexpr std::string_view avatarFlagB = "Crouch";
    static constexpr std::string_view avatarFlagC = "Leap";
    static constexpr std::string_view avatarFlagD = "Land";
};
