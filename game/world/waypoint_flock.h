#pragma once
// A flock of ambient creatures: copies of a member template that fly forward and steer towards
// a few invisible waypoints drifting around the flock's own position. Every few seconds the
// waypoints get new targets, the members new speeds and offsets, and some members another
// waypoint; with the obstacle probe on, the whole flock speeds up and turns more slowly while an
// obstacle is near one probed member. Pure scenery: nothing in the game reads it.
//
// The member template is kept switched off in the scene, as a pattern; each copy is switched on.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/time/routine.h"

class WaypointFlock : public engine::Component {
public:
    // --- Settings ---------------------------------------------------------------------------
    /// Seconds between retargets, drawn in [x, y].
    engine::Vec2 retargetInterval{2.0f, 6.0f};
    bool showHelpers = false;
    int waypointCount = 2;
    int waypointRadius = 30;
    float waypointHeightFactor = 0.5f;
    float memberRetargetChance = 0.1f;
    float waypointMoveChance = 0.5f;
    float waypointSmoothTime = 0.5f;
    engine::Ref<engine::Object> memberTemplate;
    int memberCount = 10;
    float flySpeed = 1.0f;
    int spreadRadius = 10;
    float spreadHeightFactor = 1.0f;
    /// Radians a second.
    float turnSpeed = 0.5f;
    float bobAmplitude = 20.0f;
    bool clampPitch = false;
    /// Degrees.
    float maxPitch = 50.0f;
    engine::Vec2 scaleRange{1.0f, 1.5f};
    bool avoidObstacles = false;
    float avoidRadius = 15.0f;
    float avoidSpeedFactor = 1.5f;
    float avoidTurnFactor = 0.5f;
    std::uint32_t avoidLayers = 0;

    // --- State, made at wake ----------------------------------------------------------------
    std::vector<engine::Ref<engine::Object>> waypoints;
    std::vector<engine::Vec3> waypointTargets, waypointVelocities;
    engine::Ref<engine::Object> probe;
    int probedMember = 0;
    std::vector<engine::Ref<engine::Object>> members;
    std::vector<engine::Vec3> memberOffsets;
    std::vector<float> targetSpeeds, currentSpeeds, speedVelocities;
    std::vector<int> memberWaypoint;
    float speedFactor = 1.0f;
    float turnFactor = 1.0f;
    float bobTime = 0.0f;

    void on_create() override;
    void late_step() override;

    /// `q` with its pitch kept within ±maxPitch and its roll dropped.
    engine::Quat ClampPitch(const engine::Quat& q) const;

private:
    /// The rotation that looks along `heading` with ClampPitch's limit and no roll.
    engine::Quat PitchAndYaw(const engine::Vec3& heading) const;
    engine::Routine RetargetRoutine();
    engine::Routine AvoidRoutine();
    /// A random offset inside the spread, flattened by its height factor.
    engine::Vec3 SpreadOffset();
};
