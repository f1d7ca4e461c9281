/*
 * Tests the controls themselves: how sliders and scrollbars limit and report their values, when
 * buttons react, and how image fill and group alpha are worked out. Some tests call the setters
 * directly on a component in a bare World. Others build a UiScene and drive its event system,
 * where coordinates are measured from the screen's centre and the pointer has to be moved before
 * it is pressed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace uitest;

// Ordered comparisons with NaN are false, so a clamp built from them alone would let it through;
// the setters need to handle it separately.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

struct SliderCase {
    float min, max;
    bool whole;
    float given, kept;
};

TEST(Slider, ClampsIntoItsRange) {
    // Among the rows, -7 in -5..5 is kept as -5, 3.6 rounds to 4 with whole numbers on, and a
    // range of 2..2 leaves 2 as the one possible value.
    const SliderCase cases[] = {
        {0, 1, false, 0.4f, 0.4f},  {0, 1, false, 1.5f, 1.0f},  {0, 1, false, -2.0f, 0.0f},
        {-5, 5, false, -7, -5},     {0, 10, true, 3.4f, 3.0f},  {0, 10, true, 3.6f, 4.0f},
        {0, 10, true, 12.0f, 10.0f}, {2, 2, false, 9.0f, 2.0f}, {0, 1, false, kNan, 0.0f},
    };
    for (const auto& c : cases) {
        // A fresh world for each row, so that no value carries over from the row before.
        World w;
        auto& slider = w.create("slider").add<Slider>();
        slider.set_range(c.min, c.max);
        slider.set_whole_numbers(c.whole);
        slider.set_value(c.given);
        EXPECT_EQ(slider.value(), c.kept) << c.given << " in " << c.min << ".." << c.max;
    }
}

TEST(Slider, ListenersHearEachChangeOnly) {
    World w;
    auto& slider = w.create("slider").add<Slider>();
    std::vector<float> heard;
    slider.on_value_changed.add([&](float v) { heard.push_back(v); });
    // The listener is already attached, but the starting value fits the new range, so nothing is
    // heard.
    slider.set_range(0, 10);
    slider.set_value(4);
    slider.set_value(4);      // the same value: no call
    slider.set_value(25);     // clamped to 10
    slider.set_value(11);     // clamps to 10 again: no call
    slider.set_value(kNan);   // ignored
    // Silent, yet the value does become 2: that is why lowering the maximum to 1 on the next line
    // moves it and is heard.
    slider.set_value_without_notify(2);
    slider.set_max_value(1);  // the range shrinks under the value: it moves, and says so
    slider.set_normalized_value(0.5f);
    EXPECT_EQ(heard, (std::vector<float>{4, 10, 1, 0.5f}));
    EXPECT_EQ(slider.normalized_value(), 0.5f);

    slider.set_range(3, 3);
    // With equal ends the usual (value - min) / (max - min) would divide by zero; the result is
    // defined as 0.
    EXPECT_EQ(slider.normalized_value(), 0.0f);
}

TEST(Slider, PressingAndDraggingSetTheValueAcrossItsRectangle) {
    UiScene s;
    Object& o = s.element("volume", nullptr, {0, -100}, {200, 20});
    auto& slider = o.add<Slider>();
    slider.set_range(0, 10);
    s.events->pointer_move(UiScene::screen({-50, -100}));
    s.events->pointer_down();
    // The rectangle is 200 wide and centred, so it runs from -100 to 100. The point -50 lies a
    // quarter of the way along, which is 2.5 in a range of 0 to 10.
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    s.events->pointer_move(UiScene::screen({50, -100}));
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
    // The pointer has left the rectangle, but the press keeps the slider following it; the value
    // stops at the maximum.
    s.events->pointer_move(UiScene::screen({300, -100}));  // dragged past the end
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    s.events->pointer_up();

    slider.set_direction(SlideDirection::RightToLeft);
    slider.set_whole_numbers(true);
    // Measured from the right, -50 is three quarters of the way along, hence 7.5 before rounding.
    s.events->pointer_click(UiScene::screen({-50, -100}));
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);  // 7.5 rounded
}

TEST(Scrollbar, ValueAndSizeStayWithinZeroAndOne) {
    World w;
    auto& bar = w.create("bar").add<Scrollbar>();
    int calls = 0;
    bar.on_value_changed.add([&](float) { ++calls; });
    bar.set_value(1.7f);
    EXPECT_EQ(bar.value(), 1.0f);
    bar.set_number_of_steps(5);
    bar.set_value(0.3f);
    // Five steps include both ends and so lie 0.25 apart; 0.3 is nearest to 0.25. The later 0.27
    // lands there too, leaving two calls: one for 1.0 and one for 0.25.
    EXPECT_EQ(bar.value(), 0.25f);
    bar.set_value(0.27f);  // the same step
    EXPECT_EQ(calls, 2);
    bar.set_size(-1.0f);
    EXPECT_EQ(bar.size(), 0.0f);
    bar.set_size(kNan);
    EXPECT_EQ(bar.size(), 0.0f);
}

TEST(Button, ANonInteractableButtonIgnoresClicks) {
    UiScene s;
    Object& panel = s.element("panel", nullptr, {0, 0}, {300, 300});
    Object& o = s.element("ok", &panel, {0, 0}, {100, 40});
    auto& button = o.add<Button>();
    int clicks = 0;
    button.on_click.add([&] { ++clicks; });
    // Tries both routes to the button, so a working one gains two clicks per run. The selection is
    // set by hand because a refused click may not select, and is cleared so that each run starts
    // alike.
    auto click_and_submit = [&] {
        s.events->pointer_click(UiScene::screen({0, 0}));
        s.events->set_selected(&o);
        s.events->submit();
        s.events->clear_selected();
    };

    click_and_submit();
    EXPECT_EQ(clicks, 2);

    button.set_interactable(false);
    click_and_submit();
    EXPECT_FALSE(button.press());
    EXPECT_EQ(button.state(), SelectionState::Disabled);

    button.set_interactable(true);
    // The group sits on the parent and switches off what is below it, although the button itself
    // is interactable again.
    auto& group = panel.add<CanvasGroup>();
    group.set_interactable(false);
    click_and_submit();
    EXPECT_EQ(clicks, 2);

    // Lifts the previous block first, so that each round tests one cause.
    group.set_interactable(true);
    button.set_enabled(false);  // a disabled button hears nothing
    click_and_submit();
    EXPECT_EQ(clicks, 2);

    button.set_enabled(true);
    EXPECT_TRUE(button.press());
    EXPECT_EQ(clicks, 3);
}

TEST(Selectable, StatesFollowThePointerAndSelection) {
    UiScene s;
    auto& button = s.element("ok", nullptr, {0, 0}, {100, 40}).add<Button>();
    EXPECT_EQ(button.state(), SelectionState::Normal);
    s.events->pointer_move(UiScene::screen({0, 0}));
    EXPECT_EQ(button.state(), SelectionState::Highlighted);
    s.events->pointer_down();
    EXPECT_EQ(button.state(), SelectionState::Pressed);
    s.events->pointer_up();
    // The pointer is still over the button, but selection outranks highlighting. Clearing the
    // selection below brings Highlighted back without any pointer movement.
    EXPECT_EQ(button.state(), SelectionState::Selected);
    s.events->clear_selected();
    EXPECT_EQ(button.state(), SelectionState::Highlighted);
    s.events->pointer_move(UiScene::screen({0, 200}));
    EXPECT_EQ(button.state(), SelectionState::Normal);
}

TEST(Graphics, FillAmountAndGroupAlpha) {
    World w;
    Object& root = w.create("root");
    Object& mid = w.create("mid", &root);
    Object& leaf = w.create("leaf", &mid);
    auto& image = leaf.add<Image>();
    // The first pair names its type; the braced pairs after it take theirs from it.
    for (auto [given, kept] : {std::pair{0.3f, 0.3f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {kNan, 0.0f}}) {
        image.set_fill_amount(given);
        EXPECT_EQ(image.fill_amount(), kept) << given;
    }

    image.set_color({1, 1, 1, 0.5f});
    root.add<CanvasGroup>().set_alpha(0.5f);
    auto& middle = mid.add<CanvasGroup>();
    middle.set_alpha(2.0f);  // clamped to 1
    // The image's own 0.5 times the root's 0.5 times the middle group's 1 gives 0.25.
    EXPECT_FLOAT_EQ(image.visible_alpha(), 0.25f);
    middle.set_alpha(0.5f);
    EXPECT_FLOAT_EQ(image.visible_alpha(), 0.125f);
    middle.set_ignore_parent_groups(true);
    EXPECT_FLOAT_EQ(image.visible_alpha(), 0.25f);
    middle.set_enabled(false);
    // The same number by another route: a disabled group drops out along with its ignore setting,
    // so the root's 0.5 counts again in place of the middle one's.
    EXPECT_FLOAT_EQ(image.visible_alpha(), 0.25f);
}

}  // namespace
