#pragma once
// Animator parameter and state names of the avatars and the event characters, shared by every
// component that drives them.

#include <string_view>

#include "game/player/animator_names.h"

// The names the event run sets are those of the controllers that the scenes give the avatars and
// the duel rivals, so each is one text.
struct AnimNames {
    // States.
    static constexpr std::string_view idleState = AvatarAnimatorNames::idleState;
    static constexpr std::string_view crouchReadyState = "CrouchReady";
    static constexpr std::string_view jumpReadyState = "JumpReady";
    static constexpr std::string_view situpReadyState = "SitupReady";

    // Event characters.
    static constexpr std::string_view cheerFlag = RivalAnimatorNames::cheerParam;
    static constexpr std::string_view runnerIntA = RivalAnimatorNames::exerciseIntParam;
    static constexpr std::string_view runnerIntB = "Exercise";
    static constexpr std::string_view runnerFloat = "Pace";
    static constexpr std::string_view runnerFlag = "Jumping";
    static constexpr std::string_view runnerTrigger = "Reset";

    // The runner avatar.
    static constexpr std::string_view avatarFloatA = AvatarAnimatorNames::speedParam;
    static constexpr std::string_view avatarFloatB = AvatarAnimatorNames::styleParam;
    static constexpr std::string_view avatarFlagA = AvatarAnimatorNames::jumpParam;
    static constexpr std::string_view avatarFlagB = AvatarAnimatorNames::crouchParam;
    static constexpr std::string_view avatarFlagC = AvatarAnimatorNames::leapParam;
    static constexpr std::string_view avatarFlagD = AvatarAnimatorNames::jumpDoneParam;

    // The chasing characters: a pose only ever cleared, running, standing and the catch.
    static constexpr std::string_view chaserPose = "Sniff";
    static constexpr std::string_view chaserRun = "Run";
    static constexpr std::string_view chaserIdle = "Idle";
    static constexpr std::string_view chaserCatch = "Catch";

    // The wandering animals.
    static constexpr std::string_view animalWalk = "Walk";
    static constexpr std::string_view animalIdleAction = "Graze";
};
