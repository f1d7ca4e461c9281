// The accelerometer trace reader: any text is read without a crash, and either refused with a
// message that is safe to print or read into samples whose times increase and whose readings,
// between and outside the samples, are finite.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/input/accel_trace.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool Finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the units asked for on the command line.
    constexpr std::string_view units[] = {"", "g", "m/s2", "furlongs"};
    const std::string_view asked = units[data[0] % 4];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto trace = engine::AccelTrace::parse(text, "fuzz.csv", asked);
    if (!trace.ok()) {
        const std::string message = trace.error().message();
        FUZZ_CHECK(message.starts_with("fuzz.csv"));
        FUZZ_CHECK(fuzzcheck::SafeToShow(message));
        return 0;
    }
    const auto& samples = trace.value().samples();
    FUZZ_CHECK(!samples.empty());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        FUZZ_CHECK(std::isfinite(samples[i].time));
        FUZZ_CHECK(Finite(samples[i].g));
        if (i > 0) FUZZ_CHECK(samples[i].time > samples[i - 1].time);
    }
    const engine::AccelTrace& t = trace.value();
    const double start = t.start_time(), end = t.end_time();
    for (double time : {start, end, start + (end - start) / 3.0, start - 1.0, end + 1.0,
                        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()})
        FUZZ_CHECK(Finite(t.at(time)));
    return 0;
}
