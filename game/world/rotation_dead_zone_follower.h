#pragma once
// Makes a follower copy a source: its position every frame, its rotation at most every 0.02 s and
// only once the source has turned past a dead zone. The follower gets a rigid body of its own.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

class RotationDeadZoneFollower : public engine::Component {
public:
    engine::Ref<engine::Object> source, follower;
    /// Degrees.
    float deadZone = 0.15f;
    bool followerGravity = false, followerKinematic = false;
    float checkTimer = 0.0f;
    engine::Vec3 lastAngles{0.0f}, savedAngles{0.0f}, angleChange{0.0f};
    float deadZoneX = 0.0f;

    void on_start() override;
    void frame_step() override;
};
