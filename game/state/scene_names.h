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
    /// The head-turned view rig that the bird follows.
    static constexpr std::string_view viewRigTag = "ViewRig";
    /// Objects that carry a perched bird along.
    static constexpr std::string_view carrierTag = "Carrier";
};
