#pragma once
// Runs an opponent along its route, or tracks the avatar's way along it, and counts laps.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class RaceRunner : public engine::Component {
public:
    /// Every path object; a path object's children are its nodes.
    std::vector<engine::Ref<engine::Object>> paths;
    float lapsDone = 0.0f;
    int nodesPassed = 0;
    /// While set the runner counts a timer instead of steering.
    bool holdSteering = false;

    /// Back to the start of the route: no nodes, laps or gates passed.
    virtual void Resetpoints() {}
};
