/*
 * Runs the whole game in-process through app::main_with_args and judges it by its exit code, its
 * text output and the PNG it writes. TakeShot is the shared path: it plays the scripted race with
 * a screenshot request and reads the file back. The tests then compare that picture with a stored
 * one or a windowed one, or compare the text with that of a run without a screenshot. The last
 * test calls the game directly with requests that have to fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/window/pixel_image.h"
#include "tests/support/child_game.h"
#include "tests/support/temp_dir.h"

// The game's frames against stored reference pictures. After a change that moves what the
// scenes show, regenerate the references with
//   JOGTRAIL_UPDATE_IMAGES=1 ctest --test-dir build -R WindowImages
// and look at them (tests/window/images/) before committing them.

namespace {

namespace fs = std::filesystem;

// A channel may be this far off (rounding, the software renderer's dithering) ...
constexpr int kPixelTolerance = 24;
// ... and this share of the pixels may differ more (a prop moved by a pixel or two).
constexpr double kImageTolerance = 0.02;
constexpr const char* kSize = "640x360";

// Without JOGTRAIL_SOURCE_DIR the path is relative to the working directory, so the tests then
// have to run from the source root.
fs::path reference(const std::string& name) {
    const char* source = std::getenv("JOGTRAIL_SOURCE_DIR");
    return fs::path(source ? source : ".") / "tests" / "window" / "images" / (name + ".png");
}

struct Shot {
    int code = -1;
    std::string out, err;
    engine::PixelImage image;
};

// Plays the race script from the start and takes the frame at `at` seconds.
Shot TakeShot(const fs::path& dir, double at, bool window) {
    const fs::path file = dir / (window ? "window.png" : "offscreen.png");
    // The run lasts 0.05 s longer than the moment of the shot, since one that ends before --at
    // fails: a shot at 2.0 plays until 2.05.
    std::vector<std::string> args = {"--data-dir", (dir / "data").string(), "--random-start", "1",
                                     "--input", testsupport::example("race_from_menu.script").string(),
                                     "--seconds", std::to_string(at + 0.05), "--size", kSize,
                                     "--screenshot", file.string(), "--at", std::to_string(at)};
    if (window) args.push_back("--window");
    std::ostringstream out, err;
    Shot s;
    s.code = app::main_with_args(args, out, err);
    s.out = out.str();
    s.err = err.str();
    engine::PngRead read = engine::read_png(file.string());
    // ASSERT needs a function returning void, so a failed read is recorded here and the caller
    // still gets the Shot.
    EXPECT_EQ(read.error, "") << s.err;
    s.image = std::move(read.image);
    return s;
}

// How many different colours a picture holds: a broken renderer draws one or two.
std::size_t Colours(const engine::PixelImage& img) {
    // Packs red, green and blue into one number and leaves alpha out, so 255, 0, 1 becomes 65791.
    // An empty picture gives 0, as p + 3 cannot wrap the way size() - 3 would.
    std::set<std::uint32_t> seen;
    for (std::size_t p = 0; p + 3 < img.rgba.size(); p += 4)
        seen.insert(img.rgba[p] | img.rgba[p + 1] << 8 | img.rgba[p + 2] << 16);
    return seen.size();
}

TEST(WindowImages, TheMenuAndARaceMatchTheirReferences) {
    struct Case {
        const char* name;
        double at;
        std::size_t least_colours;  // the menu's lettering alone gives dozens of shades
    };
    for (const Case& c : {Case{"menu", 2.0, 20}, Case{"race", 20.0, 2}}) {
        SCOPED_TRACE(c.name);
        // A new directory for each case keeps the menu run's data out of the race run.
        testsupport::TempDir dir;
        const Shot shot = TakeShot(dir.path(), c.at, false);
        ASSERT_EQ(shot.code, 0) << shot.err;
        ASSERT_EQ(shot.image.width, 640);
        ASSERT_EQ(shot.image.height, 360);
        EXPECT_GE(Colours(shot.image), c.least_colours);
        // Being set is enough, whatever the value. The exit code, size and colour checks above
        // still come first, so a failed run does not overwrite a reference.
        if (std::getenv("JOGTRAIL_UPDATE_IMAGES")) {
            fs::create_directories(reference(c.name).parent_path());
            ASSERT_EQ(engine::write_png(reference(c.name).string(), shot.image), "");
            continue;
        }
        const engine::PngRead stored = engine::read_png(reference(c.name).string());
        ASSERT_EQ(stored.error, "") << "regenerate with JOGTRAIL_UPDATE_IMAGES=1";
        const engine::ImageDifference d = engine::compare_images(shot.image, stored.image, kPixelTolerance);
        ASSERT_TRUE(d.same_size);
        // At 640x360 this allows 4608 of the 230400 pixels.
        EXPECT_LE(d.differing_share(), kImageTolerance)
            << d.differing_pixels << " pixels differ, by up to " << d.largest;
    }
}

TEST(WindowImages, AScreenshotLeavesTheTranscriptAsItIs) {
    testsupport::TempDir dir;
    const Shot shot = TakeShot(dir.path(), 6.0, false);
    std::ostringstream out, err;
    // Same start, script and length (6.0 + 0.05) as the shot's run, but its own data directory, so
    // the screenshot options are the only other difference.
    const int code = app::main_with_args({"--data-dir", (dir.path() / "plain").string(), "--random-start", "1",
                                          "--input", testsupport::example("race_from_menu.script").string(),
                                          "--seconds", std::to_string(6.05)},
                                         out, err);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(shot.out, out.str());
}

TEST(WindowImages, TheWindowDrawsTheFrameOffscreenDrawingDraws) {
    // An empty DISPLAY counts as none; the null test has to come first.
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display (CI runs the tests under Xvfb)";
    testsupport::TempDir dir;
    const Shot offscreen = TakeShot(dir.path(), 2.0, false);
    const Shot window = TakeShot(dir.path() / "w", 2.0, true);
    ASSERT_EQ(window.code, 0) << window.err;
    // Much tighter than against the references, because both frames come from the same build on
    // the same machine.
    const engine::ImageDifference d = engine::compare_images(window.image, offscreen.image, 2);
    ASSERT_TRUE(d.same_size);
    EXPECT_LE(d.differing_share(), 0.001) << d.differing_pixels << " pixels differ, by up to " << d.largest;
}

TEST(WindowImages, AScreenshotThatCannotBeTakenIsToldAndFailsTheRun) {
    testsupport::TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string told;
    };
    // The first run stops at 1 s, before its shot at 5 s; the second reaches 0.5 s but has no
    // folder to write into.
    const Case cases[] = {
        {{"--seconds", "1", "--screenshot", (dir.path() / "late.png").string(), "--at", "5"}, "ended before --at"},
        {{"--seconds", "1", "--screenshot", (dir.path() / "no/such/folder.png").string(), "--at", "0.5"}, "cannot write"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", (dir.path() / "data").string(), "--quiet"});
        std::ostringstream out, err;
        EXPECT_EQ(app::main_with_args(args, out, err), app::exit_code::kBadInput) << c.told;
        EXPECT_NE(err.str().find(c.told), std::string::npos) << err.str();
    }
}

}  // namespace
