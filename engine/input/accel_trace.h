#pragma once
// A recorded accelerometer trace read from CSV, replayed by time with linear interpolation.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/accel_source.h"
#include "engine/input/input_file.h"
#include "engine/math/types.h"

namespace engine {

/// One reading of a trace: time in seconds and acceleration in g.
struct AccelSample {
    double time = 0.0;
    Vec3 g{0.0f};
};

/// An accelerometer trace. The CSV starts with a header naming a time column and three axis
/// columns in any order ("time,x,y,z", "t,ax,ay,az"), optionally with units ("time_s,x_g,...",
/// "time (ms),x (m/s2),..."); then one sample per line with increasing times. Blank lines and
/// `#` comments are allowed. Readings in m/s2 are turned into g.
class AccelTrace : public AccelSource {
public:
    /// The largest trace file read: hours of samples at a phone's rates.
    static constexpr std::size_t max_file_bytes = std::size_t{64} << 20;

    /// Reads a trace file. `units` is "" (the header says, or g), "g" or "m/s2"; a header
    /// naming other units than `units` is an error.
    static LoadResult<AccelTrace> load(const std::filesystem::path& path,
                                       std::string_view units = {});
    /// The same from text; `file` names it in errors.
    static LoadResult<AccelTrace> parse(std::string_view text, std::string file,
                                        std::string_view units = {});

    /// The reading at `time`: linear between samples, the first/last one outside the trace.
    Vec3 sample(double time) override;
    Vec3 at(double time) const;

    const std::vector<AccelSample>& samples() const { return samples_; }
    double start_time() const { return samples_.front().time; }
    double end_time() const { return samples_.back().time; }

private:
    explicit AccelTrace(std::vector<AccelSample> samples) : samples_(std::move(samples)) {}

    std::vector<AccelSample> samples_;  // never empty, times increasing
};

/// Standard gravity, for traces recorded in m/s2.
inline constexpr double kStandardGravity = 9.80665;

/// The largest accelerometer reading the game takes, in g: far beyond what a phone measures, and
/// small enough that readings, their squares and sums stay ordinary numbers.
inline constexpr double kLargestReading = 1000.0;

}  // namespace engine
