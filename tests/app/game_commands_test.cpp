#include "app/game_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A trace named in a script is read once, when the script is read: what the file holds later
// (changed, gone) does not reach the run.
TEST(GameCommands, ATraceNamedInAScriptIsReadOnceWithTheScript) {
    testsupport::TempDir dir;
    const fs::path trace = dir.path() / "jog.csv";
    std::ofstream(trace) << "time,x,y,z\n0,0,-1.5,0\n10,0,-1.5,0\n";
    engine::World world;
    app::ScriptCommandSet commands = app::device_commands(world.input().device(), {});
    app::add_game_commands(commands, world, "");
    auto script = app::parse_input_script("0.5 motion trace " + trace.string() + "\n", "run.script", commands);
    ASSERT_TRUE(script.ok()) << script.error().message();

    std::ofstream(trace) << "time,x,y,z\nthis file is no longer a trace\n";
    fs::remove(trace);
    app::ScriptPlayer player(std::move(script.value()), &world.log());
    world.step(0.5);
    player.advance(world.time().real_time);
    world.step(0.1);
    EXPECT_EQ(player.steps_failed(), 0u);
    EXPECT_FALSE(world.log().contains(engine::LogLevel::Error, ""));
    EXPECT_FLOAT_EQ(world.input().acceleration().y, -1.5f);
}

}  // namespace
