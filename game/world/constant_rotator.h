#pragma once
// Turns its object steadily by Euler angles a second, about its own axes or the world's.

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"

class ConstantRotator : public engine::Component {
public:
    /// Degrees per second.
    engine::Vec3 eulerSpeed{0.0f};
    engine::Space space = engine::Space::Self;

    void frame_step() override;
};
