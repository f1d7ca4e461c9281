#pragma once
// Tags and object names that the scenes give and the game's components look for.

#include <string_view>

struct SceneNames {
    static constexpr std::string_view gameStateTag = "GameState";
    static constexpr std::string_view avatarTag = "Avatar";
    static constexpr std::string_view runnerAvatarName = "RunnerAvatar";
    static constexpr std::string_view birdAvatarName = "BirdAvatar";
    static constexpr std::string_view racerTag = "Racer";
    static constexpr std::string_view hudTag = "StatusDisplay";
    static constexpr std::string_view eventCourseTag = "EventCourse";
    static constexpr std::string_view playerTag = "Player";
    static constexpr std::string_view hostTag = "EventHost";
    static constexpr std::string_view helpPointTag = "HelpPoint";
    static constexpr std::string_view pendulumTag = "Pendulum";
    static constexpr std::string_view stagePlatformTag = "StagePlatform";
    static constexpr std::string_view challengePlatformTag = "ChallengePlatform";
    static constexpr std::string_view risingPlatformTag = "RisingPlatform";
    /// Course ground whose contact the avatar keeps during an event.
    static constexpr std::string_view courseGroundTag = "CourseGround";
};
