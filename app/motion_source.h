#pragma once
// Where the accelerometer's readings come from: a recorded trace (a CSV file) or a generated
// motion written as text ("jog:cadence=2.5", see game/input/generated_motion.h), and a
// source that starts either of them at a later moment of the run.

#include <memory>
#include <string>

#include "engine/input/accel_source.h"

namespace app {

/// A loaded motion, or why there is none.
struct MotionLoad {
    std::shared_ptr<engine::AccelSource> source;
    std::string error;
};

/// A generated motion from its text.
MotionLoad generated_motion(const std::string& text);
/// A recorded trace from its file; `units` as for --accel-units.
MotionLoad recorded_motion(const std::string& file, const std::string& units);
/// What --accel names: an existing file is a trace; anything else must be a motion text.
MotionLoad accel_option(const std::string& value, const std::string& units);

/// Plays `inner` from `start` on: its time 0 is the run's time `start`.
class DelayedSource : public engine::AccelSource {
public:
    DelayedSource(std::shared_ptr<engine::AccelSource> inner, double start)
        : inner_(std::move(inner)), start_(start) {}
    engine::Vec3 sample(double real_time) override { return inner_->sample(real_time - start_); }

private:
    std::shared_ptr<engine::AccelSource> inner_;
    double start_;
};

}  // namespace app
