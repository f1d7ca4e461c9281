#pragma once
// Moves each of its objects, with a chance of three in four, onto one of seven spawn points
// drawn at random, never two onto one point. An object whose drawn point was already taken
// found no place: it is hidden, so that no two objects stand in one another.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class RandomSpawnPlacer : public engine::Component {
public:
    static constexpr int usedPoints = 7;

    std::vector<engine::Ref<engine::Object>> placedObjects;
    /// Entries 0 to 6 are used.
    std::vector<engine::Ref<engine::Object>> spawnPoints;
    /// One flag per spawn point: 0 free, 1 taken. A point the scene marks taken is never used.
    std::vector<int> pointTaken;
    /// The last roll 0..3; 0: the object is not placed.
    int placementRoll = 0;
    /// The last spawn point drawn, 0..6.
    int chosenPoint = 0;

    void on_create() override;
};
