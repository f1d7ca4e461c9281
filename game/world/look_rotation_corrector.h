#pragma once
// Sets a child's local rotation to the difference, angle by angle, between its own Euler angles
// and those of the look rotation toward a target.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class LookRotationCorrector : public engine::Component {
public:
    engine::Ref<engine::Object> correctedChild, lookTarget;

    void frame_step() override { CalculateRot(); }
    void CalculateRot();
};
