#include "game/world/fps_label.h"

#include <string>

#include "engine/ui/immediate_gui.h"
#include "tests/game/world/ambient_fixture.h"

namespace {

using ambienttest::Scene;

struct LabelScene : Scene {
    FpsLabel* label = nullptr;
    LabelScene() { label = &Make("Diagnostics").add<FpsLabel>(); }
    std::string Drawn() {
        const auto& labels = world.service<engine::ImmediateGui>().labels();
        return labels.empty() ? "(nothing)" : labels.front().text;
    }
};

// Empty for the first tenth of a second, then the rate of one frame, rounded; drawn in its
// corner at depth 2.
TEST(FpsLabel, ShowsTheRateOfAFrameAtAFixedFrameTime) {
    LabelScene s;
    s.Frames(4, 0.02);
    EXPECT_EQ(s.label->fpsText, "");
    s.Frames(2, 0.02);
    EXPECT_EQ(s.label->fpsText, "FPS 50");
    EXPECT_EQ(s.Drawn(), "FPS 50");
    const auto& drawn = s.world.service<engine::ImmediateGui>().labels().front();
    EXPECT_EQ(drawn.rect, (engine::Rect{{5.0f, 40.0f}, {100.0f, 25.0f}}));
    EXPECT_EQ(drawn.depth, 2);

    // At 40 frames a second the next reading, 0.6 s after the last, shows the new rate.
    s.Frames(10, 0.025);
    EXPECT_EQ(s.label->fpsText, "FPS 50");
    s.Frames(15, 0.025);
    EXPECT_EQ(s.label->fpsText, "FPS 40");
    EXPECT_EQ(s.Problems(), 0u);
}

// While the game's time runs at another pace the label tells that instead of measuring.
TEST(FpsLabel, ShowsThePaceNoteWhileTheTimeScaleIsNotOne) {
    LabelScene s;
    s.world.time().time_scale = 0.5f;
    s.Frames(2, 0.02);
    EXPECT_EQ(s.label->fpsText, FpsLabel::timeScaleText);
    s.label->fpsText.clear();
    s.Run(1.1, 0.02);  // 0.55 s of game time: written again
    EXPECT_EQ(s.label->fpsText, FpsLabel::timeScaleText);
    s.world.time().time_scale = 1.0f;
    s.Run(1.0, 0.02);
    EXPECT_EQ(s.label->fpsText, "FPS 50");
}

// Halves go to the even neighbour; any rate, however large, is written as a whole number.
TEST(FpsLabel, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        double rate;
        const char* text;
    };
    for (const Case c : {Case{60.5, "60"}, Case{61.5, "62"}, Case{60.4, "60"}, Case{60.6, "61"},
                         Case{0.5, "0"}, Case{1e12, "1000000000000"}}) {
        EXPECT_EQ(FpsLabel::RateText(c.rate), c.text) << c.rate;
    }
}

}  // namespace
