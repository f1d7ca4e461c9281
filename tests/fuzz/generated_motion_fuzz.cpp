// Generated motions: any motion text is read without a crash, and either refused with a reason
// that is safe to print or made into a motion whose readings are finite whenever it is sampled.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/input/generated_motion.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GeneratedMotionParse parsed = ParseGeneratedMotion(text);
    if (!parsed.motion) {
        FUZZ_CHECK(fuzzcheck::SafeToShow(parsed.error));
        return 0;
    }
    GeneratedMotion& motion = *parsed.motion;
    FUZZ_CHECK(!motion.Segments().empty());
    const double duration = motion.Duration();
    FUZZ_CHECK(duration < 0.0 || std::isfinite(duration));
    const double until = duration > 0.0 ? duration * 1.1 : 30.0;
    for (int i = 0; i <= 64; ++i) {
        const engine::Vec3 reading = motion.sample(until * i / 64.0);
        FUZZ_CHECK(std::isfinite(reading.x) && std::isfinite(reading.y) && std::isfinite(reading.z));
    }
    return 0;
}
