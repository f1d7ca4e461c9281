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
    /// True when a root that stands still (no velocity, no turn) would change nothing here now.
    /// An animator that would hand on only such motion skips its frames while this holds; it
    /// asks again at each frame it skips, where it would have stepped.
    virtual bool unmoved_by_still_root() const { return false; }
};

}  // namespace engine
