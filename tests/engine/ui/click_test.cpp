/*
 * Tests click(world, name), which finds a control by its object's name and works it through the
 * event system as a pointer would. It returns true when something was there to take the click, and
 * otherwise returns false and logs the reason. The fixture puts a Button and a Recorder on one
 * object, so the tests can check both the button's effect and the exact order of events.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace uitest;
using Events = std::vector<std::string>;

struct ClickFixture : ::testing::Test {
    UiScene s;
    Events heard;
    Button* play = nullptr;
    int plays = 0;

    void SetUp() override {
        Object& o = s.element("Play", nullptr, {100, 50}, {120, 40});
        play = &o.add<Button>();
        play->on_click.add([this] { ++plays; });
        o.add<Recorder>().log = &heard;
        // The label has no handlers of its own and shares the button's centre, so a click on it
        // must climb to the parent.
        s.element("Play label", &o, {0, 0}, {100, 30}).add<Text>().set_text("Play");
    }
};

TEST_F(ClickFixture, ClicksAControlByNameAsAPointerWould) {
    EXPECT_TRUE(click(s.world, "Play"));
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(heard, (Events{"enter Play", "select Play", "down Play", "up Play", "click Play"}));
    EXPECT_EQ(s.events->pointer().position, UiScene::screen({100, 50}));  // the control's centre
    EXPECT_EQ(s.events->selected().get(), &play->object());

    // Its label reaches the button above it; the pointer stays over the button.
    heard.clear();
    EXPECT_TRUE(click(s.world, "Play label"));
    EXPECT_EQ(plays, 2);
    // No enter or select this time: the pointer already rests on the button, and the button is
    // still selected from the first click.
    EXPECT_EQ(heard, (Events{"down Play", "up Play", "click Play"}));
}

TEST_F(ClickFixture, RefusesWhatCannotBeClicked) {
    s.element("Banner", nullptr, {0, -100}, {100, 40});  // hears nothing
    Object& hidden = s.element("Hidden", nullptr, {0, -200}, {100, 40});
    hidden.add<Button>();
    hidden.set_active(false);

    struct Case {
        const char* name;
        const char* why;
    };
    // Done before the loop, so that Play exists and is active but is refused for this reason
    // alone.
    play->set_interactable(false);
    for (auto c : {Case{"Nothing", "no active object"}, Case{"Banner", "nothing there hears clicks"},
                   Case{"Hidden", "no active object"}, Case{"Play", "the control is not interactable"}}) {
        EXPECT_FALSE(click(s.world, c.name)) << c.name;
        EXPECT_TRUE(s.world.log().contains(LogLevel::Warning, "click on '" + std::string(c.name) + "' ignored: " + c.why))
            << c.name;
    }
    // A name from a script is shown safely: no terminal escape reaches the log as it is.
    EXPECT_FALSE(click(s.world, "\x1b[2JPlay"));
    // The doubled backslash stands for four printable characters, backslash, x, 1 and B, where the
    // name held a single control byte.
    EXPECT_TRUE(s.world.log().contains(LogLevel::Warning, "click on '\\x1B[2JPlay' ignored"));
    EXPECT_FALSE(s.world.log().contains("\x1b"));
    EXPECT_EQ(plays, 0);
    // Empty even of enter events, so a refusal comes before anything is sent to the control.
    EXPECT_EQ(heard, (Events{}));

    // Makes the control usable again, leaving the disabled event system as the one reason to
    // refuse.
    play->set_interactable(true);
    s.events->set_enabled(false);
    EXPECT_FALSE(click(s.world, "Play"));
    EXPECT_TRUE(s.world.log().contains("no event system"));
}

/// A control that answers submits only, as keyboard-driven menus do.
struct SubmitOnly : Component, SubmitHandler {
    int submits = 0;
    void on_submit(BaseEventData&) override { ++submits; }
};

TEST_F(ClickFixture, SubmitsAControlThatHearsNoClicks) {
    // Made with create and not with the fixture's element helper, so click has to fall back to a
    // submit.
    Object& o = s.world.create("Confirm", s.canvas_object);  // no rectangle: there is no screen point
    auto& confirm = o.add<SubmitOnly>();
    EXPECT_TRUE(click(s.world, "Confirm"));
    EXPECT_EQ(confirm.submits, 1);
    EXPECT_EQ(plays, 0);
}

}  // namespace
