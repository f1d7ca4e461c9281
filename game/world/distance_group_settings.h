#pragma once
// Settings for a group of distance-switched objects, kept for the scene; nothing reads them.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class DistanceGroupSettings : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> groupObjects;
    engine::Ref<engine::Object> target;
    float farDistance = 500.0f;
    float nearDistance = 150.0f;
    int baseRate = 35;
    bool switchByDistance = true;
    float nearFactor = 1.0f;
    float farFactor = 1.0f;
    bool fadeBetween = false;
    float fadeTime = 0.0f;
};
