/*
 * Checks how timed input scripts are parsed and then played onto an input device. The fixture
 * joins the device's own commands with two that record their calls; parse_ok turns text into a
 * script, and a ScriptPlayer runs it as the test advances the clock. Effects are read from the
 * input or its device, from the quit flag or from the list of recorded calls. Bad scripts are
 * judged by the line and reason in the parse error, failing steps by the log.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/missing.h"
#include "engine/input/input.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::KeyCode;
using engine::Vec2;
using engine::Vec3;

class InputScriptTest : public ::testing::Test {
protected:
    InputScriptTest() {
        // Commands the game adds beside the device's, recorded with the time they ran at.
        commands.add(
            "click", {{app::ArgKind::Text, "OBJECTNAME"}},
            [this](const app::ScriptArgs& a) { ran.emplace_back(now, "click " + a.text(0)); });
        // The last member checks the arguments while the script is parsed: an empty string accepts
        // them, other text becomes the error's reason. So "button fly" is refused before any step
        // runs.
        app::ScriptCommand button{
            "button",
            {{app::ArgKind::Text, "NAME"}},
            [this](const app::ScriptArgs& a) { ran.emplace_back(now, "button " + a.text(0)); },
            [](const app::ScriptArgs& a) -> std::string {
                return a.text(0) == "run" || a.text(0) == "jump"
                           ? ""
                           : "unknown button '" + a.text(0) + "'";
            }};
        commands.add(std::move(button));
    }

    // A failed parse is recorded and an empty script returned, so the error is never read as a
    // value. ASSERT_TRUE would not compile here, as it needs a function returning void.
    app::InputScript parse_ok(const std::string& text) {
        auto r = app::parse_input_script(text, "run.txt", commands);
        EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message());
        return r.ok() ? r.value() : app::InputScript{};
    }

    // The order of these members matters: input takes the log's address, and commands is built
    // from input's device, so each has to exist before the next is constructed.
    engine::Log log;
    engine::Input input{&log};
    bool quit = false;
    app::ScriptCommandSet commands = app::device_commands(input.device(), [this] { quit = true; });
    double now = 0.0;
    std::vector<std::pair<double, std::string>> ran;
};

TEST_F(InputScriptTest, GoodScriptIsAppliedInTimeOrder) {
    app::ScriptPlayer player(parse_ok(R"(# a short run
0.5 press Space
1   hold LeftShift
1   axis "Look X" 0.25      # a name with a blank
1.5 mouse 10 20
2   head 90 30
2   accel 0 -1.05 0
2.5 click "Start Button"
2.5 button jump
3   release LeftShift
4   quit
)"));
    // A quarter of a second is exact in binary, so the comparisons with == on now below hold
    // without a tolerance.
    constexpr double kFrame = 0.25;
    std::vector<double> space_downs, space_ups, shift_held;
    for (int i = 0; i <= 18; ++i) {
        now = i * kFrame;
        // The player acts before the frame begins, so a step due at 0.5 is seen in the frame of
        // 0.5 and not one frame later.
        player.advance(now);
        input.begin_frame(now, kFrame);
        if (input.get_key_down(KeyCode::Space)) space_downs.push_back(now);
        if (input.get_key_up(KeyCode::Space)) space_ups.push_back(now);
        if (input.get_key(KeyCode::LeftShift)) shift_held.push_back(now);
        EXPECT_EQ(quit, now >= 4.0) << now;
        if (now == 1.0) {
            EXPECT_FLOAT_EQ(input.get_axis("Look X"), 0.25f);
        }
        if (now == 1.25) {
            EXPECT_EQ(input.mouse_position(), Vec2(0, 0));
        }
        if (now == 1.5) {
            EXPECT_EQ(input.mouse_position(), Vec2(10, 20));
        }
    }
    // A press is a tap that ends by itself: down at 0.5, up one frame later at 0.75. A hold lasts
    // until its release, and the frame of the release at 3 no longer counts as held.
    EXPECT_EQ(space_downs, std::vector<double>{0.5});
    EXPECT_EQ(space_ups, std::vector<double>{0.75});
    EXPECT_EQ(shift_held, (std::vector<double>{1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75}));
    EXPECT_EQ(input.acceleration(), Vec3(0, -1.05f, 0));
    EXPECT_EQ(ran, (std::vector<std::pair<double, std::string>>{{2.5, "click Start Button"},
                                                                {2.5, "button jump"}}));
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(player.steps_done(), 10u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(InputScriptTest, HeadAppliesPitchFirstThenYawAboutWorldUp) {
    app::ScriptPlayer player(parse_ok("0 head 90 30\n"));
    player.advance(0.0);
    // The order shows in the numbers: pitch first gives (0.866, -0.5, 0). Turning first would lay
    // forward along the x axis, where a pitch about that same axis leaves it at (1, 0, 0).
    const Vec3 forward = input.device().head_orientation() * engine::kForward;
    // Pitched 30 degrees down, then turned to face right.
    EXPECT_NEAR(forward.x, std::sqrt(3.0f) / 2, 1e-5f);
    EXPECT_NEAR(forward.y, -0.5f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

TEST_F(InputScriptTest, PlayerRunsEachDueStepOnce) {
    app::ScriptPlayer player(parse_ok("1 click a\n1 click b\n2 click c\n"));
    EXPECT_EQ(player.advance(0.5), 0u);
    EXPECT_EQ(player.advance(1.0), 2u);
    // Asking again for the same time runs nothing, since the steps due at 1 are already done.
    EXPECT_EQ(player.advance(1.0), 0u);
    EXPECT_FALSE(player.finished());
    EXPECT_EQ(player.advance(10.0), 1u);
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(InputScriptTest, MalformedLinesNameTheirLineAndReason) {
    struct Case {
        std::string line;    // placed on line 4, after a comment, a blank line and a good line
        std::string reason;  // a fragment of it
    };
    // Some of these look like numbers and are still refused: nan, a decimal comma, and 1e39, which
    // fits a double but exceeds a float's largest value of about 3.4e38.
    const Case cases[] = {
        {"2 jump",
         "unknown command 'jump' (known: accel, axis, button, click, head, hold, mouse, "
         "press, quit, release)"},
        {"2 press", "'press' takes 1 argument (press KEY), found 0"},
        {"2 press Space Return", "'press' takes 1 argument (press KEY), found 2"},
        {"2 quit now", "'quit' takes 0 arguments (quit), found 1"},
        {"2 accel 0 1", "'accel' takes 3 arguments (accel X Y Z), found 2"},
        {"2 press space", "unknown key name 'space'"},
        {"2 hold Mouse9", "unknown key name 'Mouse9'"},
        {"2 mouse 10 abc", "bad number 'abc' for Y"},
        {"2 head nan 0", "bad number 'nan' for YAW"},
        {"2 accel 0 1e39 0", "bad number '1e39' for Y"},
        {"2 axis Lift 0,5", "bad number '0,5' for VALUE"},
        {"soon press Space", "bad time 'soon'"},
        {"-1 press Space", "bad time '-1'"},
        {"0.5 press Space",
         "time 0.5 comes before the previous line's 1 (times must not decrease)"},
        {"2", "a command must follow the time"},
        {"2 axis \"Look X 0.5", "a quote is not closed"},
        {"2 click \"Start\"Button", "a closing quote must end its argument"},
        {"2 button fly", "unknown button 'fly'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto r = app::parse_input_script("# warm-up\n\n1 press Space\n" + c.line + "\n3 quit\n",
                                         "run.txt", commands);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().line, 4);
        EXPECT_NE(r.error().reason.find(c.reason), std::string::npos) << r.error().reason;
        EXPECT_EQ(r.error().message().rfind("run.txt:4: ", 0), 0u);
    }
}

TEST_F(InputScriptTest, LoadsAFileAndReportsAMissingOne) {
    testsupport::TempDir dir;
    const auto path = dir.path() / "run.txt";
    // With Windows line ends, a carriage return left in place would make the key name "Space\r",
    // which is unknown.
    std::ofstream(path) << "0 press Space\r\n1 quit\r\n";
    auto r = app::load_input_script(path, commands);
    ASSERT_TRUE(r.ok()) << r.error().message();
    EXPECT_EQ(r.value().steps.size(), 2u);
    EXPECT_EQ(r.value().steps[1].line, 2);

    auto missing = app::load_input_script(dir.path() / "absent.txt", commands);
    ASSERT_FALSE(missing.ok());
    // No line is to blame when the file cannot be opened, so the line number is 0.
    EXPECT_EQ(missing.error().line, 0);
    EXPECT_NE(missing.error().reason.find("cannot open the file (No such file"), std::string::npos);
}

TEST_F(InputScriptTest, AFailingStepIsLoggedAndPlayGoesOn) {
    commands.add("open", {{app::ArgKind::Text, "DOOR"}},
                 [](const app::ScriptArgs& a) { throw engine::Missing("no door " + a.text(0)); });
    app::ScriptPlayer player(parse_ok("1 open front\n2 click after\n"), &log);
    // Both steps are due by now: the exception from the first must be caught inside advance for
    // the second to be recorded.
    player.advance(5.0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "run.txt:1: 'open' failed: no door front"));
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_EQ(player.steps_failed(), 1u);
}

TEST_F(InputScriptTest, ACommandCannotBeAddedTwice) {
    EXPECT_THROW(commands.add("press", {}, [](const app::ScriptArgs&) {}), std::invalid_argument);
}

}  // namespace
