#include "game/menus/ui_fader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr double kFrame = 0.1;

// A label with an image of its own and a child image, switched off, that carries a fader.
struct Faded {
    engine::World world;
    engine::Object& object = world.create("Notice");
    engine::Text& text = object.add<engine::Text>();
    engine::Image& image = object.add<engine::Image>();
    engine::Image& childImage = world.create("Notice icon", &object).add<engine::Image>();
    UiFader* fader = nullptr;
    double shownAt = 0.0;

    Faded(bool hideOnly, int mode, float fadeTime) {
        text.set_color({0.2f, 0.4f, 0.6f, 1.0f});
        image.set_color({0.5f, 0.5f, 0.5f, 0.3f});
        object.set_active(false);
        fader = &object.add<UiFader>([&](UiFader& f) {
            f.hideOnly = hideOnly;
            f.fadeMode = mode;
            f.fadeTime = fadeTime;
        });
        world.step(kFrame);
    }
    void Show() {
        object.set_active(true);
        shownAt = world.time().time;
    }
    /// Seconds from the show to the object going off, within `limit`; the alphas on the way.
    std::optional<double> OffAfter(double limit, std::vector<float>* alphas = nullptr, bool ofImage = false) {
        while (world.time().time - shownAt < limit + 1e-9) {
            world.step(kFrame);
            if (alphas) alphas->push_back(ofImage ? image.color().a : text.color().a);
            if (!object.active_self()) return world.time().time - shownAt;
        }
        return std::nullopt;
    }
};

// Every mode, from the frame it is shown: when the object goes off (two frames of the fade, then
// the hide step's wait) and where its alpha stands then.
TEST(UiFader, EachModeFadesAndHidesOnItsOwnClock) {
    const struct {
        const char* name;
        bool hideOnly;
        int mode;
        float fadeTime;
        std::optional<double> off;  // seconds after the show
        float textAlphaThen;        // of the label when it goes off (11 frames of a 2 s fade: 0.45)
    } cases[] = {
        {"hide only, mode 0: after the fade time", true, 0, 2.0f, 2.0, 1.0f},
        {"hide only, another mode: after 0.9 s", true, 2, 2.0f, 0.9, 1.0f},
        {"text fade of 2 s: about half, 0.9 s after its second frame", false, 0, 2.0f, 2 * kFrame + 0.9, 0.45f},
        {"text fade of 0.5 s: clear, and still 0.9 s after its second frame", false, 0, 0.5f, 2 * kFrame + 0.9, 0.0f},
        {"text and icon, icon fade shorter: after the fade time", false, 3, 0.5f, 2 * kFrame + 0.5, 0.0f},
        {"text and icon, icon fade longer: after 0.9 s", false, 3, 2.0f, 2 * kFrame + 0.9, 0.45f},
        {"image fade-out: stays on", false, 2, 0.5f, std::nullopt, 1.0f},
        {"a mode outside the set: nothing", false, 7, 0.5f, std::nullopt, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Faded f(c.hideOnly, c.mode, c.fadeTime);
        f.Show();
        const std::optional<double> off = f.OffAfter(3.0);
        ASSERT_EQ(off.has_value(), c.off.has_value());
        if (off) {
            EXPECT_NEAR(*off, *c.off, 1e-6);
        }
        EXPECT_NEAR(f.text.color().a, c.textAlphaThen, 1e-4);
        // Only the alpha moves.
        EXPECT_FLOAT_EQ(f.text.color().r, 0.2f);
        EXPECT_FLOAT_EQ(f.text.color().b, 0.6f);
    }
}

TEST(UiFader, ImageFadesStartFromAnUntintedImageAndMoveByTheFrameTime) {
    {
        SCOPED_TRACE("mode 2: from opaque white to clear over the fade time");
        Faded f(false, 2, 0.5f);
        f.Show();
        EXPECT_EQ(f.image.color(), (engine::Color{1, 1, 1, 1}));
        std::vector<float> alphas;
        f.OffAfter(1.0, &alphas, true);
        // The first frame sets the start, each later one takes a fifth of the way.
        EXPECT_NEAR(alphas[0], 0.8f, 1e-5);
        EXPECT_NEAR(alphas[1], 0.6f, 1e-5);
        EXPECT_EQ(alphas.back(), 0.0f);
        EXPECT_TRUE(f.object.active_self());
    }
    {
        SCOPED_TRACE("mode 1: up from clear to opaque, then one fade back down, no flicker");
        Faded f(false, 1, 0.5f);
        f.Show();
        EXPECT_EQ(f.image.color(), (engine::Color{1, 1, 1, 0}));
        std::vector<float> alphas;
        f.OffAfter(2.0, &alphas, true);
        const auto peak = std::max_element(alphas.begin(), alphas.end());
        EXPECT_EQ(*peak, 1.0f);
        EXPECT_TRUE(std::is_sorted(alphas.begin(), peak));
        EXPECT_TRUE(std::is_sorted(peak, alphas.end(), std::greater<>()));
        EXPECT_EQ(alphas.back(), 0.0f);
    }
}

// The steps belong to the object: switched off, its fades and hide steps stop; switched on again,
// the mode starts over from its set-up.
TEST(UiFader, StepsStopWhenTheObjectGoesOffAndStartOverWhenItComesBack) {
    Faded f(false, 0, 2.0f);
    f.Show();
    ASSERT_TRUE(f.OffAfter(3.0));
    const float frozen = f.text.color().a;
    f.world.run_for(1.0, kFrame);
    EXPECT_EQ(f.text.color().a, frozen);

    // Switched off by something else in the middle of an image fade: it stays where it was.
    Faded g(false, 2, 2.0f);
    g.Show();
    g.world.run_for(0.55, kFrame);
    g.object.set_active(false);
    const float midway = g.image.color().a;
    g.world.run_for(1.0, kFrame);
    EXPECT_EQ(g.image.color().a, midway);
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);

    // Shown again, it fades from the start; the text fade hides it once more on its own clock.
    f.Show();
    f.world.step(kFrame);
    EXPECT_NEAR(f.text.color().a, 0.95f, 1e-5);
    EXPECT_NEAR(*f.OffAfter(3.0), 2 * kFrame + 0.9, 1e-6);
}

}  // namespace
