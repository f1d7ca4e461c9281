/*
 * Tests the command line and whole headless games by calling the program's entry function
 * in-process and reading its exit code and two output texts. A typical runner test writes a script
 * into a fresh temporary folder, plays it against a data folder and looks for fragments of the
 * transcript or the errors. Where a test plays twice on one folder, the later run finds the store
 * left by the first. Runs that need other rights or a memory cap go through as_other_user, which
 * hands their outcome back as a single string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

#include "app/options.h"
#include "app/runner.h"
#include "engine/store/folder_lock.h"
#include "tests/support/child_game.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    int code;
    std::string out, err;
};

// The arguments start with the first option; no program name goes before them. Both streams are
// strings, so a test can tell what went to the transcript from what went to standard error.
Run run(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = app::main_with_args(args, out, err);
    return {code, out.str(), err.str()};
}

// The temporary stream is closed at the end of the statement, so the file is complete before a run
// reads it. Writing to an existing path replaces its content.
void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }



TEST(Options, TableOfCommandLines) {
    struct Case {
        std::vector<std::string> args;
        std::string error_part;  // empty: accepted
    };
    // Beyond plain typing errors, the table pins a few rules: -1 and nan read as numbers but are
    // no playing time, text after a valid size ("800x600px") is not ignored, and --screenshot and
    // --at are accepted only together.
    const Case cases[] = {
        {{"--seconds", "12.5", "--random-start", "7", "--quiet"}, ""},
        {{"--accel-units", "m/s2"}, ""},
        {{"--seconds"}, "needs a value"},
        {{"--seconds", "abc"}, "--seconds wants a number"},
        {{"--seconds", "-1"}, "--seconds wants a number"},
        {{"--seconds", "nan"}, "--seconds wants a number"},
        {{"--random-start", "-3"}, "--random-start wants a whole number"},
        {{"--accel-units", "furlongs"}, "--accel-units wants g or m/s2"},
        {{"--format", "jsonl"}, ""},
        {{"--format", "xml"}, "--format wants text or jsonl"},
        {{"--frobnicate"}, "unknown option"},
        {{"--advert-unit", "none"}, ""},
        {{"--advert-unit", "ca-app-test/1234:5"}, ""},
        {{"--advert-unit", "unit with spaces"}, "--advert-unit wants none or a unit id"},
        {{"--advert-unit", ""}, "--advert-unit wants none or a unit id"},
        {{"--advert-unit", std::string(101, 'u')}, "--advert-unit wants none or a unit id"},
        {{"--advert-unit"}, "needs a value"},
        {{"--diagnostics", "on"}, ""},
        {{"--diagnostics", "off"}, ""},
        {{"--diagnostics", "yes"}, "--diagnostics wants on or off"},
        {{"--diagnostics"}, "needs a value"},
        {{"--window", "--size", "800x600"}, ""},
        {{"--size", "800"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "8x600"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "800x600px"}, "--size wants WIDTHxHEIGHT"},
        {{"--screenshot", "a.png", "--at", "2.5"}, ""},
        {{"--screenshot", "a.png"}, "--screenshot needs --at"},
        {{"--at", "2"}, "--at needs --screenshot"},
        {{"--screenshot", "a.png", "--at", "-1"}, "--at wants a game time"},
        {{"--screenshot", "", "--at", "1"}, "--screenshot needs a file name"},
    };
    for (const auto& c : cases) {
        auto r = app::parse_options(c.args);
        // The expected text is a fragment, so the wording around it may change; an accepted line
        // must leave no error at all.
        if (c.error_part.empty()) EXPECT_EQ(r.error, "") << c.args[0];
        else EXPECT_NE(r.error.find(c.error_part), std::string::npos) << r.error;
    }
    auto ok = app::parse_options({"--seconds", "12.5", "--random-start", "7"});
    EXPECT_DOUBLE_EQ(ok.options.seconds, 12.5);
    EXPECT_EQ(ok.options.random_start, 7u);
    // Three cases are kept apart: without the option no value is held, "none" holds an empty
    // string, and an id holds that id.
    EXPECT_FALSE(ok.options.advert_unit);
    EXPECT_EQ(app::parse_options({"--advert-unit", "none"}).options.advert_unit, std::string());
    EXPECT_EQ(app::parse_options({"--advert-unit", "my-unit"}).options.advert_unit, std::string("my-unit"));
    EXPECT_FALSE(ok.options.diagnostics);
    EXPECT_EQ(app::parse_options({"--diagnostics", "off"}).options.diagnostics, false);
    auto sized = app::parse_options({"--window", "--size", "640x360"}).options;
    EXPECT_TRUE(sized.window);
    EXPECT_EQ(sized.width, 640);
    EXPECT_EQ(sized.height, 360);
    // Tells a playing time given by the player from the default one, which the value of seconds
    // alone could not do.
    EXPECT_FALSE(sized.seconds_given);
}

TEST(Runner, HelpDescribesEveryOption) {
    auto r = run({"--help"});
    EXPECT_EQ(r.code, 0);
    // The list is written out by hand: a new option is checked here only once it is added.
    for (const char* opt : {"--seconds", "--input", "--accel", "--accel-units", "--random-start", "--data-dir",
                            "--advert-unit", "--diagnostics", "--quiet", "--verbose", "--format", "--window", "--size",
                            "--screenshot", "--at", "--help"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
    // Each code must open its own line of the help, after two blanks and followed by two more.
    // Searching for the bare digit would also match other numbers in the text.
    for (int code : {app::exit_code::kPlayed, app::exit_code::kInternalError, app::exit_code::kBadInput,
                     app::exit_code::kStepFailed, app::exit_code::kSaveFailed, app::exit_code::kFolderInUse})
        EXPECT_NE(r.out.find("\n  " + std::to_string(code) + "  "), std::string::npos) << "exit code " << code;
}

TEST(Runner, BadInputFilesStopBeforeTheGameWithFileLineAndReason) {
    testsupport::TempDir dir;
    write(dir.path() / "bad.script", "0.5 press Space\n1.0 jump Space\n");
    write(dir.path() / "bad.csv", "time,x,y,z\n0,0,-1,0\n0.1,0,oops,0\n");
    // Nobody creates this folder beforehand, so its absence at the end proves that the refused
    // runs stopped before opening a store.
    const std::string data = (dir.path() / "data").string();

    auto s = run({"--input", (dir.path() / "bad.script").string(), "--data-dir", data});
    // The first line of the script is good, yet nothing is played: the whole script is read before
    // the game starts.
    EXPECT_EQ(s.code, 2);
    EXPECT_NE(s.err.find("bad.script:2:"), std::string::npos) << s.err;
    EXPECT_EQ(s.out, "");  // the game never started

    auto t = run({"--accel", (dir.path() / "bad.csv").string(), "--data-dir", data});
    EXPECT_EQ(t.code, 2);
    EXPECT_NE(t.err.find("bad.csv:3:"), std::string::npos) << t.err;

    auto m = run({"--input", (dir.path() / "missing.script").string(), "--data-dir", data});
    EXPECT_EQ(m.code, 2);
    EXPECT_NE(m.err.find("missing.script"), std::string::npos) << m.err;
    EXPECT_FALSE(fs::exists(data));  // nothing was written
}

TEST(Runner, PlaysHeadlessForTheGivenTimeAndKeepsItsStore) {
    testsupport::TempDir dir;
    write(dir.path() / "walk.script", "# a short walk\n0.2 hold UpArrow\n0.8 release UpArrow\n1.5 quit\n");
    // Two limits are given, 3 seconds and the script's quit at 1.5; the one that comes first ends
    // the game.
    auto r = run({"--seconds", "3", "--input", (dir.path() / "walk.script").string(), "--data-dir",
                  dir.path().string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("scene loaded"), std::string::npos);
    EXPECT_NE(r.out.find("played 1.5 s"), std::string::npos) << r.out;  // the script quit early
    EXPECT_TRUE(fs::exists(dir.path() / "settings.db"));
}

TEST(Runner, CorruptStoreIsReportedKeptAsideAndTheGameRuns) {
    testsupport::TempDir dir;
    write(dir.path() / "settings.db", "this is not a settings store, just some bytes of a broken file....");
    auto r = run({"--seconds", "0.5", "--data-dir", dir.path().string()});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.err.find("settings.db"), std::string::npos) << r.err;
    // The broken file has to survive under a new name. The end of that name is left open, so the
    // files are counted by their prefix, and exactly one must be there.
    int kept = 0;
    for (auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().find("settings.db.corrupt-") == 0) ++kept;
    EXPECT_EQ(kept, 1);
}

}  // namespace

namespace {

TEST(Runner, BadMotionsButtonsAndTracesInAScriptStopTheGameAndLeaveTheStore) {
    testsupport::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    // A first run stores something worth keeping.
    write(dir.path() / "ok.script", "0.1 quit\n");
    // This must succeed before going on: file_size throws when the store does not exist.
    ASSERT_EQ(run({"--input", (dir.path() / "ok.script").string(), "--data-dir", data}).code, 0);
    const auto stored = fs::file_size(fs::path(data) / "settings.db");

    const struct {
        const char* script;
        const char* says;
    } cases[] = {
        {"1 motion jog:cadence=abc\n", "bad.script:1:"},
        {"1 motion hop\n", "bad.script:1:"},
        {"0.5 click Somewhere\n1 motion trace nowhere.csv\n", "bad.script:2:"},
        {"1 motion jog:cadence=2 extra.csv\n", "takes no file"},
        {"1 button Fly\n", "unknown button 'Fly'"},
        {"1 click\n", "'click' takes 1 argument"},
        {"1 steer left\n", "'steer' takes on or off"},
        {"0 found -3\n", "'found' takes a whole number of items"},
        {"0 found 2.5\n", "'found' takes a whole number of items"},
        {"0 found 99999999999\n", "'found' takes a whole number of items"},
    };
    for (const auto& c : cases) {
        write(dir.path() / "bad.script", c.script);
        auto r = run({"--input", (dir.path() / "bad.script").string(), "--data-dir", data});
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.script << r.err;
        EXPECT_EQ(r.out, "") << c.script;
    }
    // Ten refused runs on the same data folder must leave the store at the size the first run gave
    // it.
    EXPECT_EQ(fs::file_size(fs::path(data) / "settings.db"), stored);
}

TEST(Runner, TheAccelerometerTakesATraceFileOrAGeneratedMotion) {
    testsupport::TempDir dir;
    write(dir.path() / "quit.script", "0.5 quit\n");
    const std::string script = (dir.path() / "quit.script").string(), data = dir.path().string();
    EXPECT_EQ(run({"--accel", "jog:cadence=2.5", "--input", script, "--data-dir", data}).code, 0);
    auto bad = run({"--accel", "jog:cadence=fast", "--input", script, "--data-dir", data});
    EXPECT_EQ(bad.code, 2);
    // One option takes both a file name and a motion. When the value is neither, the message
    // answers both readings, as the player may have meant either.
    EXPECT_NE(bad.err.find("no such file"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("no motion"), std::string::npos) << bad.err;
}

}  // namespace

namespace {

TEST(Runner, VerboseAddsTheEngineLogAndTheFreeRoamStopwatch) {
    testsupport::TempDir dir;
    write(dir.path() / "roam.script",
          "0.5 click \"Splash: Continue\"\n2.5 click \"MainPanel: Free roam\"\n4.0 click \"FreeRoamPanel: Play\"\n"
          "8.0 quit\n");
    const std::string script = (dir.path() / "roam.script").string(), data = dir.path().string();
    // Both runs use the same folder, so the second starts with the store of the first, and the
    // script's clicks have to work in either state.
    auto normal = run({"--input", script, "--data-dir", data});
    auto verbose = run({"--verbose", "--input", script, "--data-dir", data});
    ASSERT_EQ(normal.code, 0) << normal.err;
    ASSERT_EQ(verbose.code, 0) << verbose.err;
    for (const auto* r : {&normal, &verbose}) EXPECT_NE(r->out.find("scene loaded: World"), std::string::npos);
    EXPECT_EQ(normal.out.find("stopwatch "), std::string::npos);
    // The fragment fits readings from 00:00 to 00:09. Play is clicked at 4.0 and the script quits
    // at 8.0, so the stopwatch cannot get beyond that range.
    EXPECT_NE(verbose.out.find("stopwatch 00:0"), std::string::npos) << verbose.out;
    EXPECT_NE(verbose.out.find("log: settings store"), std::string::npos) << verbose.out;
}

// The diagnostics asked for on the command line show in the world: the frame rate on the screen,
// and the collider sign naming the avatar that walks through it (and itself when clicked).
TEST(Runner, DiagnosticsOnTheCommandLineShowTheFrameRateAndTheColliderSign) {
    testsupport::TempDir dir;
    // The jog from 7 to 12 carries the avatar through the sign before the click at 13, which gives
    // the two sign messages checked below their order.
    write(dir.path() / "roam.script",
          "0.5 click \"Splash: Continue\"\n2.5 click \"MainPanel: Free roam\"\n4.0 click \"FreeRoamPanel: Play\"\n"
          "7.0 motion jog:cadence=2.5\n12.0 motion rest\n13.0 click \"Collider sign\"\n14.0 quit\n");
    const std::string script = (dir.path() / "roam.script").string(), data = dir.path().string();
    auto shown = run({"--diagnostics", "on", "--input", script, "--data-dir", data});
    ASSERT_EQ(shown.code, 0) << shown.err;
    // The closing bracket before the text and the line end after it pin the whole message: "FPS
    // 600" would not match.
    EXPECT_NE(shown.out.find("] screen: FPS 60\n"), std::string::npos) << shown.out;
    const auto avatar = shown.out.find("] collider sign: RunnerAvatar\n");
    EXPECT_NE(avatar, std::string::npos) << shown.out;
    // The search starts at the avatar's message, so the click's message must come after it. If the
    // first was not found, this search starts at npos and fails as well.
    EXPECT_NE(shown.out.find("] collider sign: Collider sign\n", avatar), std::string::npos) << shown.out;

    // The same script on the same folder, with only the option changed: here the click at 13 finds
    // nothing, which makes the exit code differ from 0.
    auto hidden = run({"--diagnostics", "off", "--input", script, "--data-dir", data});
    EXPECT_EQ(hidden.code, app::exit_code::kStepFailed);  // no sign to click
    EXPECT_EQ(hidden.out.find("screen: "), std::string::npos);
    EXPECT_EQ(hidden.out.find("collider sign"), std::string::npos);
}

// The frame rate is the world's read-out: through a race and back in the menu, the screen tells
// it in the world only, and the menu, which draws none, tells no leftover of it.
TEST(Runner, TheFrameRateLeavesTheScreenWithTheWorld) {
    testsupport::TempDir dir;
    auto r = run({"--diagnostics", "on", "--input", testsupport::example("race_from_menu.script").string(),
                  "--data-dir", dir.path().string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto world = r.out.find("] scene loaded: World\n");
    // Searching from the world's line skips the menu shown before the race and finds the return to
    // it.
    const auto menu = r.out.find("] scene loaded: Menu\n", world);
    // The test has to stop here on a miss, because substr(menu) at the end throws when given npos.
    // A missing world line ends here too, since a search from npos finds nothing.
    ASSERT_NE(menu, std::string::npos) << r.out;
    const auto rate = r.out.find("] screen: FPS 60\n", world);
    // This also covers a frame rate that was never printed: find then returns npos, the largest
    // value of its type, which is not less than menu.
    EXPECT_LT(rate, menu) << r.out;
    EXPECT_EQ(r.out.find("] screen: ", menu), std::string::npos) << r.out.substr(menu);
}

// The engine's warnings are for whoever runs the game, not lines of play: they go to standard
// error, and into the transcript only when every log line is asked for.
TEST(Runner, EngineWarningsGoToStandardErrorAndIntoTheTranscriptOnlyWhenVerbose) {
    testsupport::TempDir dir;
    write(dir.path() / "miss.script", "0.2 click Nowhere\n0.5 quit\n");
    const std::string script = (dir.path() / "miss.script").string(), data = dir.path().string();
    const std::string warning = "warning: click on 'Nowhere' ignored";
    // Here --seconds stands for the normal level of detail, as it asks for neither less nor more
    // output. It needs a value, which is added below; 5 seconds lie well after the script's quit
    // at 0.5.
    for (const char* detail : {"--quiet", "--seconds", "--verbose"}) {
        std::vector<std::string> args = {"--input", script, "--data-dir", data, detail};
        if (std::string(detail) == "--seconds") args.push_back("5");
        auto r = run(args);
        ASSERT_EQ(r.code, app::exit_code::kStepFailed) << r.err;  // the click found nothing
        EXPECT_NE(r.err.find(warning), std::string::npos) << detail << r.err;
        // Comparing the two truth values checks both directions at once: the warning must be in
        // the transcript with --verbose and must be absent with the other two.
        EXPECT_EQ(r.out.find(warning) != std::string::npos, std::string(detail) == "--verbose") << detail << r.out;
    }
}

}  // namespace

namespace {

// What the player gives the game is refused before it starts when it is too large, empty or
// escape-laden, with a reason that is safe to print.
TEST(Runner, OverSizeEmptyAndEscapeLadenInputStopsBeforeTheGameWithItsReason) {
    testsupport::TempDir dir;
    const fs::path data = dir.path() / "data";
    // Growing a file with resize_file fills it with zero bytes, which many file systems do not
    // store, so even the 65 MB file is made quickly. It begins with a valid command, so the size
    // is the reason to refuse it.
    auto sparse = [&](const char* name, std::uintmax_t size) {
        const fs::path p = dir.path() / name;
        std::ofstream(p) << "0 quit\n";
        fs::resize_file(p, size);
        return p.string();
    };
    write(dir.path() / "quit.script", "0.5 quit\n");
    const std::string quit = (dir.path() / "quit.script").string();
    write(dir.path() / "empty.script", "# nothing but comments\n\n   \n");
    // The row of A's is added as a separate string: A is a hex digit, and written straight after
    // \x07 it would be read as part of that escape.
    write(dir.path() / "escape.script", "1 press \x1b]0;owned\x07" + std::string(10000, 'A') + "\n");

    // A megabyte here is 2 to the power of 20 bytes: 9 << 20 is 9437184 bytes and is reported as
    // 9.0 MB. In the last case the control characters must arrive as visible text, such as the
    // four characters \x1B.
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--input", sparse("big.script", std::uintmax_t{9} << 20)}, "big.script: too large (9.0 MB, at most 8.0 MB)"},
        {{"--input", quit, "--accel", sparse("big.csv", std::uintmax_t{65} << 20)},
         "big.csv: too large (65.0 MB, at most 64.0 MB)"},
        {{"--input", (dir.path() / "empty.script").string()}, "empty.script: the script has no commands"},
        {{"--input", (dir.path() / "escape.script").string()}, "escape.script:1: unknown key name '\\x1B]0;owned\\x07AAA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", data.string()});
        auto r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "no raw escape reaches the screen";
        // The bad key name alone has over 10000 characters, so this bound holds only if the
        // message cuts it short.
        EXPECT_LT(r.err.size(), 300u) << "no 10 KB line reaches the screen";
        EXPECT_EQ(r.out, "");
    }
    EXPECT_FALSE(fs::exists(data)) << "nothing was written";
}

}  // namespace

namespace {

// A store the game can read but not write: every save fails. The board's lines say the run was
// not saved, the end says the last save failed, and the exit code tells scripts and CI.
TEST(Runner, AFailedSaveIsToldAndEndsWithItsOwnCode) {
    testsupport::TempDir dir;
    const fs::path data = dir.path() / "data";
    write(dir.path() / "quit.script", "0.1 quit\n");
    // A normal run first creates the store and the lock file, whose rights are changed next.
    ASSERT_EQ(run({"--input", (dir.path() / "quit.script").string(), "--data-dir", data.string()}).code, 0);
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(data, fs::perms::all);
    // Read-only for everyone, so the store opens but cannot be written. The folders and the lock
    // file are opened to all, so that the other user can enter, take the lock and get as far as
    // saving.
    fs::permissions(data / "settings.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(data / engine::FolderLock::file_name, fs::perms::all);

    // The run needs another user because file permissions do not hold back root, under which tests
    // may well run.
    const auto said = testsupport::as_other_user([&] {
        auto r = run({"--input", testsupport::example("race_from_menu.script").string(), "--data-dir", data.string()});
        // The outcome comes back as one string: the code, a line end, the transcript, the
        // separator \x1f, then the errors. The split below relies on \x1f not occurring in the
        // transcript.
        return std::to_string(r.code) + "\n" + r.out + "\x1f" + r.err;
    });
    if (!said) GTEST_SKIP() << "no user without rights to the test's files";
    const std::string out = said->substr(0, said->find('\x1f')), err = said->substr(said->find('\x1f') + 1);
    EXPECT_EQ(out.substr(0, out.find('\n')), std::to_string(app::exit_code::kSaveFailed)) << err;
    EXPECT_NE(out.find("results board: "), std::string::npos) << out;
    EXPECT_NE(out.find("not saved: leaderboard of "), std::string::npos) << out;
    // A failed save must not be announced as a stored result as well.
    EXPECT_EQ(out.find("stored:"), std::string::npos) << out;
    EXPECT_NE(err.find("could not save to"), std::string::npos) << err;
    EXPECT_NE(err.find("jogtrail: the last save failed"), std::string::npos) << err;
}

// A store that can only be kept in memory (its folder cannot be made) plays on, and the end
// tells that this game's progress is not on disk.
TEST(Runner, ProgressKeptOnlyInMemoryEndsWithTheSaveCode) {
    testsupport::TempDir dir;
    // A regular file cannot contain a folder, so creating plain/data fails whatever rights the
    // user has, and no second user is needed here.
    write(dir.path() / "plain", "a file where the data folder should be");
    write(dir.path() / "menu.script", "0.5 click \"Splash: Continue\"\n3 quit\n");
    auto r = run({"--input", (dir.path() / "menu.script").string(), "--data-dir", (dir.path() / "plain" / "data").string()});
    // The game plays its full 3 seconds, but code 0 would tell a calling script that the progress
    // was kept.
    EXPECT_EQ(r.code, app::exit_code::kSaveFailed);
    EXPECT_NE(r.err.find("keeping settings in memory only"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("jogtrail: the settings were kept in memory only"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("played 3.0 s"), std::string::npos) << r.out;
}

// A script step that fails is told with its line; the game plays on and ends with its own code.
TEST(Runner, AFailedScriptStepEndsWithItsOwnCode) {
    testsupport::TempDir dir;
    write(dir.path() / "click.script", "0.5 click \"Nowhere: Go\"\n1 quit\n");
    // The name contains a blank, hence its quotes in the script. That the target is missing shows
    // only at 0.5, when the game is already running, so this is a failed step and not a refused
    // script.
    auto r = run({"--input", (dir.path() / "click.script").string(), "--data-dir", dir.path().string()});
    EXPECT_EQ(r.code, app::exit_code::kStepFailed);
    EXPECT_NE(r.err.find("click.script:1: 'click' failed: nothing to click named 'Nowhere: Go'"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("1 step of the script failed"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("played 1.0 s"), std::string::npos) << r.out;
}

}  // namespace

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;  // the sanitizers reserve more address space than any limit here
#else
constexpr bool kSanitized = false;
#endif

// With too little memory left for a trace, the game stops before it starts with a reason and
// code 2, never with an abort.
TEST(Runner, RunningOutOfMemoryEndsWithCodeTwoAndAReason) {
    if (kSanitized) GTEST_SKIP() << "no address-space limit under the sanitizers";
    testsupport::TempDir dir;
    const fs::path trace = dir.path() / "long.csv";
    {
        // The surrounding braces close the stream, so the whole trace is on disk before the run
        // reads it.
        std::ofstream out(trace);
        out << "time,x,y,z\n";
        std::string lines;
        // A block is 1288895 bytes: 488895 digits and 8 more characters on each of 100000 lines.
        // Forty blocks make about 51.6 million bytes, more than the 48 MB of extra room (50331648
        // bytes) and less than the 64 MB at which a trace is refused for its size. Change the
        // counts only within these two bounds.
        for (int i = 1; i <= 100000; ++i) lines += std::to_string(i) + ",0,-1,0\n";
        for (int k = 0; k < 40 && out; ++k) out << lines;  // times go back after a block: never read that far
    }
    write(dir.path() / "quit.script", "0.5 quit\n");
    const auto said = testsupport::as_other_user([&] {
        // Room for what the process holds now and a little more, not for the trace's lines.
        std::ifstream statm("/proc/self/statm");
        // The first number in statm is the total virtual size in pages, the same quantity that
        // RLIMIT_AS limits. It is read right before the cap is set, so the room left does not
        // depend on how large the test program has grown.
        long pages = 0;
        statm >> pages;
        const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (48u << 20);
        // The hard limit is lowered too, and an ordinary process cannot raise it again. The cap
        // therefore belongs inside this call and not in the process that runs the other tests.
        const rlimit cap{limit, limit};
        ::setrlimit(RLIMIT_AS, &cap);
        auto r = run({"--accel", trace.string(), "--input", (dir.path() / "quit.script").string(), "--data-dir",
                      (dir.path() / "data").string()});
        // The checks are made outside, on the returned text, with the code on the first line and
        // the errors after it.
        return std::to_string(r.code) + "\n" + r.err;
    });
    if (!said) GTEST_SKIP() << "no child process to limit";
    EXPECT_EQ(said->substr(0, said->find('\n')), "2") << *said;
    EXPECT_NE(said->find("jogtrail: out of memory"), std::string::npos) << *said;
}

}  // namespace
