#pragma once
// Where an animator's root motion goes. An animator moves its object's transform, unless a
// component on the object takes the motion itself (a rigid body turns it into velocity).

#include "engine/math/types.h"

namespace engine {

class RootMotionSink {
public:
    virtual ~RootMotionSink() = default;
    /// `velocity` is the root's velocity in world space over the last `dt` seconds, `turn` the
    /// rotation it made in that time.
    virtual void apply_root_motion(const Vec3& velocity, const Quat& turn, float dt) = 0;
};

}  // namespace engine
