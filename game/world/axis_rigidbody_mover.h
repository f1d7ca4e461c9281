#pragma once
// Drives its rigid body from two input axes, diagonally across the ground, at a speed scaled by
// the frame time; a collision can place a marker at its first contact.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
struct Collision;
}

class AxisRigidbodyMover : public engine::Component {
public:
    engine::Ref<engine::Object> placedTransform;
    float speed = 0.0f;
    std::string moveAxisA{"Horizontal"}, moveAxisB{"Vertical"};

    void frame_step() override;
    /// Moves `placedTransform` to the collision's first contact point.
    void PositionTheBooper(const engine::Collision& collision);
};
