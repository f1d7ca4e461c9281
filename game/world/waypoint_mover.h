#pragma once
// Travels a list of waypoints once, straight from one to the next at a steady speed, and stays on
// the last.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

class WaypointMover : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> waypoints;
    /// Units per second.
    float speed = 0.0f;
    int waypointIndex = 0;
    engine::Vec3 currentTarget{0.0f};

    void on_start() override;
    void frame_step() override;
};
