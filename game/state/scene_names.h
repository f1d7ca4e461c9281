#pragma once
// Tags and object names that the scenes give and the game's components look for.

#include <array>
#include <string_view>

struct SceneNames {
    static constexpr std::string_view gameStateTag = "GameState";
    static constexpr std::string_view avatarTag = "Avatar";
    static constexpr std::string_view runnerAvatarName = "RunnerAvatar";
    static constexpr std::string_view birdAvatarName = "BirdAvatar";
    /// Carried by the computer-run racers; the ground probes re-tint only characters with it.
    static constexpr std::string_view racerTag = "Racer";
    static constexpr std::string_view hudTag = "StatusDisplay";
    static constexpr std::string_view eventCourseTag = "EventCourse";
    static constexpr std::string_view playerTag = "Player";
    static constexpr std::string_view hostTag = "EventHost";
    static constexpr std::string_view pendulumTag = "Pendulum";
    static constexpr std::string_view stagePlatformTag = "StagePlatform";
    static constexpr std::string_view challengePlatformTag = "ChallengePlatform";
    static constexpr std::string_view risingPlatformTag = "RisingPlatform";
    /// Course ground whose contact the avatar keeps during an event.
    static constexpr std::string_view courseGroundTag = "CourseGround";
    /// The ground of each area 0..9 carries its area's tag; walking onto another area's ground
    /// in free roam makes that area the current one.
    static constexpr std::array<std::string_view, 10> zoneTags = {
        "AreaGround0", "AreaGround1", "AreaGround2", "AreaGround3", "AreaGround4",
        "AreaGround5", "AreaGround6", "AreaGround7", "AreaGround8", "AreaGround9"};
};
