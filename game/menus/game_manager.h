#pragma once
// Applies the stored settings to the world and sets up the current area.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class GameManager : public engine::Component {
public:
    /// The ambient-birds option as applied: 1 means the ambient birds are off.
    int hideBirds = 0;
    /// The bird player object (may be absent).
    engine::Ref<engine::Object> birdAvatar;
    /// One object per stage of the platform-stages mode.
    std::vector<engine::Ref<engine::Object>> stageObjects;
    /// The root object of each area (0..9); only the current area's is shown during an event.
    std::vector<engine::Ref<engine::Object>> areaGroups;
    /// Every series of events is completed: the lift rides from either end.
    bool allSeriesCompleted = false;

    /// Re-applies every setting for the current game mode and sets up the area.
    virtual void GMAstart() {}
    /// Recomputes the progress-based unlocks.
    virtual void LevelLocks() {}
};
