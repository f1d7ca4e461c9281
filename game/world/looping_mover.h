#pragma once
// Moves an object along chosen world axes and puts it back where it began every `lifetime`
// seconds.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

class LoopingMover : public engine::Component {
public:
    engine::Ref<engine::Object> movedObject;
    float speed = 0.0f;
    /// Seconds to the next return; counts down.
    float lifetime = 0.0f;
    bool moveX = false, moveY = false, moveZ = false;
    engine::Vec3 startPosition{0.0f};
    float lifetimeReset = 0.0f;

    void on_start() override;
    void frame_step() override;
};
