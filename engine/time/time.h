#pragma once
// The clocks of the frame loop.

#include <cstdint>

namespace engine {

struct Time {
    /// Scaled seconds since the start (frame time during the frame, step time in physics steps).
    double time = 0.0;
    /// Scaled seconds of this frame, or of the physics step while one runs.
    float delta_time = 0.0f;
    /// Real seconds since the start, and of this frame.
    double real_time = 0.0;
    float unscaled_delta_time = 0.0f;
    /// Scaled seconds at the physics steps, and the length of one step.
    double fixed_time = 0.0;
    float fixed_delta_time = 0.02f;
    float time_scale = 1.0f;
    /// A frame longer than this is cut to it (at most this much game time per frame).
    float maximum_delta_time = 1.0f / 3.0f;
    std::uint64_t frame_count = 0;
    bool in_physics_step = false;
};

}  // namespace engine
