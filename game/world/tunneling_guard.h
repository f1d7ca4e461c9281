#pragma once
// Records, each time it is enabled, its rigid body's position and the smallest half-extent of
// its collider, with a skin taken off; for tools that check fast bodies against thin walls.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

class TunnelingGuard : public engine::Component {
public:
    /// Every layer.
    unsigned layerMask = ~0u;
    /// The share taken off the smallest extent.
    float skinWidth = 0.1f;
    float minimumExtent = 0.0f;
    float partialExtent = 0.0f;
    float sqrMinimumExtent = 0.0f;
    engine::Vec3 lastBodyPosition{0.0f};

    void on_enable() override;

private:
    engine::Ref<engine::RigidBody> body_;
    engine::Ref<engine::Collider> collider_;
};
