/*
 * Exercises PNG writing and reading, image comparison with a tolerance, the renderer's choice of
 * surface colour, and the mapping from SDL key codes to engine keys. The image tests build small
 * RGBA pictures in memory and use a temporary folder for files. The colour and key tests call
 * static or free functions and need neither a window nor a world.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/window/desktop_input.h"
#include "engine/window/gl_renderer.h"
#include "engine/window/pixel_image.h"
#include "tests/support/temp_dir.h"

namespace {

// Sets all four channels to v, alpha included. The width is widened before multiplying so that the
// byte count is computed as size_t.
engine::PixelImage Filled(int w, int h, std::uint8_t v) {
    engine::PixelImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, v)};
    return img;
}

TEST(PixelImage, WritesAndReadsBackTheSamePixels) {
    testsupport::TempDir dir;
    engine::PixelImage img = Filled(5, 3, 0);
    // The cast wraps at 256, so byte 59 holds 413 - 256 = 157. The next loop then overwrites every
    // fourth byte, which makes all pixels opaque.
    for (std::size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = static_cast<std::uint8_t>(i * 7);
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    const std::string file = (dir.path() / "p.png").string();
    // An assertion rather than an expectation: reading back makes no sense if the file was not
    // written.
    ASSERT_EQ(engine::write_png(file, img), "");
    const engine::PngRead back = engine::read_png(file);
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(back.image.width, 5);
    EXPECT_EQ(back.image.height, 3);
    EXPECT_EQ(back.image.rgba, img.rgba);
}

TEST(PixelImage, BadFilesAndPicturesAreToldNotWritten) {
    testsupport::TempDir dir;
    EXPECT_NE(engine::read_png((dir.path() / "none.png").string()).error.find("cannot read"), std::string::npos);
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
    // closed before the read below.
    std::ofstream((dir.path() / "junk.png").string()) << "not a picture";
    EXPECT_NE(engine::read_png((dir.path() / "junk.png").string()).error, "");
    EXPECT_NE(engine::write_png((dir.path() / "no/such/dir.png").string(), Filled(2, 2, 9)), "");
    engine::PixelImage broken = Filled(2, 2, 9);
    // Leaves 15 bytes where a 2 x 2 picture needs 16; the writer must refuse the mismatch.
    broken.rgba.pop_back();
    EXPECT_NE(engine::write_png((dir.path() / "b.png").string(), broken), "");
}

TEST(PixelImage, ComparisonCountsPixelsBeyondTheTolerance) {
    engine::PixelImage a = Filled(10, 10, 100), b = a;
    b.rgba[0] = 104;           // pixel 0 within a tolerance of 5
    // Byte 30 is the third channel of pixel 7. One channel that is off by 40 is enough to count
    // the whole pixel, once.
    b.rgba[4 * 7 + 2] = 140;   // pixel 7 beyond it
    const engine::ImageDifference d = engine::compare_images(a, b, 5);
    EXPECT_TRUE(d.same_size);
    EXPECT_EQ(d.differing_pixels, 1u);
    EXPECT_EQ(d.largest, 40);
    // One pixel of 100 differs. Pictures of unequal size count as wholly different, even though
    // their colours match.
    EXPECT_DOUBLE_EQ(d.differing_share(), 0.01);
    EXPECT_DOUBLE_EQ(engine::compare_images(a, Filled(10, 9, 100), 5).differing_share(), 1.0);
}

TEST(SurfaceColor, MainColourWinsElseTheNameTellsASteadyColour) {
    auto painted = engine::Material::make(nullptr, "painted");
    painted->set_main_color({0.1f, 0.2f, 0.3f, 1.0f});
    EXPECT_EQ(engine::GlRenderer::surface_color(painted.get(), "x"), (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    auto a = engine::Material::make(nullptr, "runner 1 body"), b = engine::Material::make(nullptr, "runner 2 body");
    // Neither material has a main colour set, so the material's name decides and the object's
    // name, x or y, has no effect.
    EXPECT_EQ(engine::GlRenderer::surface_color(a.get(), "x"), engine::GlRenderer::surface_color(a.get(), "y"));
    // The number inside these material names keeps their colours apart, whereas the object names
    // below differ in case and final number and still share one.
    EXPECT_NE(engine::GlRenderer::surface_color(a.get(), "x"), engine::GlRenderer::surface_color(b.get(), "x"));
    // Without a material the object's name decides.
    EXPECT_EQ(engine::GlRenderer::surface_color(nullptr, "Ring 3"), engine::GlRenderer::surface_color(nullptr, "ring 4"));
    EXPECT_TRUE(engine::GlRenderer::unlit_shader("Particles/Additive"));
    EXPECT_FALSE(engine::GlRenderer::unlit_shader("Diffuse"));
}

TEST(SdlKeys, LettersDigitsArrowsAndUnknownKeys) {
    EXPECT_EQ(engine::key_for_sdl('j'), engine::KeyCode::J);
    EXPECT_EQ(engine::key_for_sdl('7'), engine::KeyCode::Alpha7);
    EXPECT_EQ(engine::key_for_sdl(' '), engine::KeyCode::Space);
    EXPECT_EQ(engine::key_for_sdl(0x40000052), engine::KeyCode::UpArrow);  // SDL's up arrow
    // A code without a counterpart gives None instead of failing.
    EXPECT_EQ(engine::key_for_sdl(0x40000101), engine::KeyCode::None);
}

}  // namespace
