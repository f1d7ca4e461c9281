#pragma once
// A character that walks by being told where to go: each simple move slides it by a velocity
// for the frame, stops it short of what stands in its way, and lets it fall under the physics
// world's gravity until it stands on something. It moves its object's transform; the
// character's own colliders are not in its way.

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

class CharacterController : public Component {
public:
    /// The character's upright capsule, in its object's space.
    float height = 2.0f;
    float radius = 0.5f;
    Vec3 centre{0.0f, 1.0f, 0.0f};
    /// How far below its feet the ground may be and still be stood on.
    float skin_width = 0.08f;

    /// Moves by `velocity` (units per second, its vertical part ignored) over this frame's
    /// time, falling while nothing is underfoot. True when it stands on something afterwards.
    bool simple_move(const Vec3& velocity);
    bool is_grounded() const { return grounded_; }
    /// The velocity of the last move, fall included.
    const Vec3& velocity() const { return velocity_; }

private:
    float fall_speed_ = 0.0f;
    bool grounded_ = false;
    Vec3 velocity_{0.0f};
};

}  // namespace engine
