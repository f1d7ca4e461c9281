// What a runner reads over the race on the real world scene, drawn offscreen: the countdown's
// digit in the middle of the screen, then the clock at the top and the place at the top left.

#include <gtest/gtest.h>

#include <string>

#include "scenes/world/world_scene.h"
#include "tests/window/offscreen_world.h"

namespace {

/// A box of the frame, in fractions of its width and height from the top left.
struct Box {
    float left, top, right, bottom;
};

/// Pixels of lettering (near white: the sky, track and grass are all darker) inside the box.
int Ink(const engine::PixelImage& img, const Box& box) {
    int n = 0;
    for (int y = static_cast<int>(box.top * img.height); y < static_cast<int>(box.bottom * img.height); ++y)
        for (int x = static_cast<int>(box.left * img.width); x < static_cast<int>(box.right * img.width); ++x) {
            const std::uint8_t* c = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
            n += c[0] > 235 && c[1] > 235 && c[2] > 235;
        }
    return n;
}

constexpr Box kMiddle{0.35f, 0.2f, 0.65f, 0.5f};
constexpr Box kClock{0.4f, 0.0f, 0.6f, 0.15f};
constexpr Box kPlace{0.0f, 0.0f, 0.25f, 0.15f};

class RaceDisplay : public testsupport::OffscreenWorld {
protected:
    void SetUp() override {
        OffscreenWorld::SetUp();
        if (HasFatalFailure()) return;
        g_.IntoEvent("EventsPanel", "Race", 0);
    }
};

TEST_F(RaceDisplay, TheCountdownThenTheClockAndPlaceStandOverTheRace) {
    // At the intro nothing is written over the middle or the top of the screen.
    const engine::PixelImage intro = Draw();
    const int clear_middle = Ink(intro, kMiddle), clear_clock = Ink(intro, kClock);

    ASSERT_TRUE(g_.Click(scenes::WorldNames::introStart));
    g_.Run(2.2);
    ASSERT_TRUE(g_.Shown(scenes::WorldNames::countdownDigit + std::string("3")));
    EXPECT_GT(Ink(Draw(), kMiddle), clear_middle + 100) << "the countdown's 3 is not drawn";

    g_.Run(3.5);  // to the start horn
    g_.Steer(true);
    g_.Motion("jog:cadence=2.5");
    g_.Run(3.0);
    const engine::PixelImage race = Draw();
    EXPECT_GT(Ink(race, kClock), clear_clock + 40) << "no clock at the top of the screen";
    EXPECT_GT(Ink(race, kPlace), 20) << "no place at the top left";
    EXPECT_EQ(g_.Problems(), 0u);
}

}  // namespace
