#pragma once
// Where the scripted device's accelerometer readings come from over time.

#include "engine/math/types.h"

namespace engine {

/// A source of accelerometer readings in units of gravity, by real time in seconds.
class AccelSource {
public:
    virtual ~AccelSource() = default;
    /// The reading at `real_time` (device axes, in g).
    virtual Vec3 sample(double real_time) = 0;
};

}  // namespace engine
