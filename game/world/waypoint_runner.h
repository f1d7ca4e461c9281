#pragma once
// An ambient runner on a loop of waypoints (the children of its path): it turns smoothly
// towards its waypoint and runs straight at it, veers away from tagged obstacles that one of two
// short forward rays meets, and at its leap waypoint takes a physics leap: its animator switches
// from running to leaping, its body gets a forward push, and once the body has come to rest it
// lands, runs on, and goes on from its landing waypoint.
//
// The loop is as long as the path: the runner wraps to the first waypoint after the path's last
// child. A body counts as slow enough to stop at the leap waypoint when no part of its velocity,
// whatever its direction, is faster than the matching part of the stop velocity.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/time/routine.h"
#include "game/input/input_manager.h"
#include "game/state/scene_names.h"
#include "game/world/occupancy_trigger.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

class WaypointRunner : public engine::Component {
public:
    /// Entries 0 and 1 are switched off at the leap.
    std::vector<engine::Ref<OccupancyTrigger>> occupancyTriggers;
    engine::Ref<engine::Object> path;
    int waypointIndex = 0;
    /// Waypoints in the loop: the path's children, counted at start.
    int waypointLimit = 0;
    float runSpeed = 4.0f;
    float turnSpeed = 3.0f;
    float leapSpeed = 8.0f;
    int leapWaypoint = 0;
    int landingWaypoint = 0;
    float rayLength = 5.0f;
    float raySideOffset = 0.3f;
    std::string runBool{InputManager::runButton};
    std::string leapBool{"Leap"};
    std::string leapStateName{"Leap"};
    std::string obstacleTag{SceneNames::obstacleTag};

    // --- Internal ---------------------------------------------------------------------------
    engine::Quat lookRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool leapStarted = false;
    bool inLeap = false;
    engine::Vec3 stopVelocity{3.0f, 3.0f, 3.0f};
    engine::Vec3 waypointPosition{0.0f}, ownPosition{0.0f};
    bool avoiding = false;

    void on_start() override;
    void frame_step() override;

    /// min(a, b) <= value <= max(a, b).
    static bool IsRange(float value, float a, float b);

private:
    engine::Routine LeapRoutine();
    /// Veers from a tagged obstacle ahead, then runs at the waypoint.
    void Run(float dt);
    void LeapBookkeeping();
    bool SlowEnoughToStop(const engine::Vec3& velocity) const;

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::RigidBody> body_;
};
