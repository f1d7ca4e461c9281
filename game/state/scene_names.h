#pragma once
// Tags, object names and scene names that the scenes give and the game's components look for.

#include <array>
#include <string_view>

struct SceneNames {
    static constexpr std::string_view gameStateTag = "GameState";
    /// Carried by the world's game manager object.
    static constexpr std::string_view gameManagerTag = "GameController";
    static constexpr std::string_view avatarTag = "Avatar";
    static constexpr std::string_view runnerAvatarName = "RunnerAvatar";
    static constexpr std::string_view birdAvatarName = "BirdAvatar";
    /// Carried by the computer-run racers; the ground probes re-tint only characters with it.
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
    /// Carried by every panel of the menus that shows one panel at a time.
    static constexpr std::string_view panelTag = "MenuPanel";

    // The game's scenes: the splash and the menu by build position, the world by name.
    static constexpr std::string_view splashSceneName = "Splash";
    static constexpr int splashBuildIndex = 0;
    static constexpr std::string_view menuSceneName = "Menu";
    static constexpr int menuBuildIndex = 1;
    static constexpr std::string_view worldSceneName = "World";
    /// The head-turned view rig that the bird follows.
    static constexpr std::string_view viewRigTag = "ViewRig";
    /// Objects that carry a perched bird along.
    static constexpr std::string_view carrierTag = "Carrier";

    // --- The course of an event --------------------------------------------------------------
    static constexpr std::string_view checkpointTag = "Checkpoint";
    static constexpr std::string_view obstacleTag = "Obstacle";
    /// The waypoint routes of the opponents, each a path object whose children are its nodes.
    static constexpr std::string_view pathTag = "RacePath";
    /// The object whose children are the route gates, in the order the course runs them.
    static constexpr std::string_view gateParentTag = "RaceGates";
    /// The two time gates that end an event instead of adding time.
    static constexpr std::string_view endGateNameA = "FinishGate";
    static constexpr std::string_view endGateNameB = "FinishGateB";
    /// The ground of each area 0..9 carries its area's tag; walking onto another area's ground
    /// in free roam makes that area the current one.
    static constexpr std::array<std::string_view, 10> zoneTags = {
        "AreaGround0", "AreaGround1", "AreaGround2", "AreaGround3", "AreaGround4",
        "AreaGround5", "AreaGround6", "AreaGround7", "AreaGround8", "AreaGround9"};

    // --- Free roam -----------------------------------------------------------------------------
    /// The avatar's collider, by its object's name, picks up items and frightens animals.
    static constexpr std::string_view collectorName = runnerAvatarName;
    static constexpr std::string_view scareObjectName = runnerAvatarName;
    /// Carried by a butterfly's sensor and by the proximity activator that shows the butterfly.
    static constexpr std::string_view butterflySensorTag = "ButterflySensor";
    static constexpr std::string_view animalSensorTag = "AnimalSensor";
    /// The layer of the pickups' and the creatures' volumes.
    static constexpr std::string_view pickupLayer = "Pickup";
    /// The layers of the player's two avatars, model and all: the projected shadow's camera
    /// draws them.
    static constexpr std::string_view avatarLayer = "Avatar";
    static constexpr std::string_view birdLayer = "Bird";
    /// The lift takes the summit's area tag once it rises past the middle of its shaft and the
    /// bottom's once it is down again.
    static constexpr std::string_view liftUpperTag = zoneTags[9];
    static constexpr std::string_view liftLowerTag = zoneTags[2];
};
