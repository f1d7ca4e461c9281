/*
 * Turns the text given for the accelerometer into a motion source, or into the reason there is
 * none. accel_option tries the text as a file first and as a generated motion second; the other
 * two wrap one loader each and return either a source or an error text.
 */
#include "app/motion_source.h"

#include <filesystem>
#include <system_error>

#include "engine/input/accel_trace.h"
#include "engine/input/input_file.h"
#include "game/input/generated_motion.h"

namespace app {

MotionLoad generated_motion(const std::string& text) {
    GeneratedMotionParse parsed = ParseGeneratedMotion(text);
    if (!parsed.motion) return {nullptr, engine::quote_input(text) + " is no motion: " + parsed.error};
    return {parsed.motion, {}};
}

MotionLoad recorded_motion(const std::string& file, const std::string& units) {
    auto loaded = engine::AccelTrace::load(file, units);
    if (!loaded.ok()) return {nullptr, loaded.error().message()};
    return {std::make_shared<engine::AccelTrace>(std::move(loaded.value())), {}};
}

MotionLoad accel_option(const std::string& value, const std::string& units) {
    std::error_code ec;
    // With ec a failed lookup doesn't throw but counts as no file.
    if (std::filesystem::exists(value, ec)) return recorded_motion(value, units);
    MotionLoad motion = generated_motion(value);
    if (motion.source) return motion;
    // Neither a file nor a motion: say both, as the user may have meant either.
    return {nullptr, engine::quote_input(value) + ": no such file, and " + motion.error};
}

}  // namespace app
