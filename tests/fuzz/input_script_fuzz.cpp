// The input script: any text is read without a crash, and either refused with a message that is
// safe to print (file:line: reason) or played against a world's scripted device to its end.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/game_commands.h"
#include "app/input_script.h"
#include "app/steering.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::World world;
    static app::Steering steering(world);
    static const app::ScriptCommandSet commands = [] {
        app::ScriptCommandSet set = app::device_commands(world.input().device(), [] {});
        app::add_game_commands(set, world, "", &steering);
        return set;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto script = app::parse_input_script(text, "fuzz.script", commands);
    if (!script.ok()) {
        const std::string message = script.error().message();
        FUZZ_CHECK(message.starts_with("fuzz.script:"));
        FUZZ_CHECK(fuzzcheck::SafeToShow(message));
        return 0;
    }
    FUZZ_CHECK(!script.value().steps.empty());
    double previous = 0.0;
    for (const auto& step : script.value().steps) {
        FUZZ_CHECK(step.time >= previous);
        previous = step.time;
    }
    world.log().clear();
    app::ScriptPlayer player(std::move(script.value()), &world.log());
    player.advance(previous);
    FUZZ_CHECK(player.finished());
    for (const auto& line : world.log().lines()) FUZZ_CHECK(fuzzcheck::SafeToShow(line.text));
    world.step(1.0 / 60.0);
    return 0;
}
