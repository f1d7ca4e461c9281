/*
 * Tests how the event system turns pointer moves, presses and releases into calls on handlers, and
 * how it keeps the selection and the current system of a world. A move finds the element under the
 * pointer, and an event then goes to that element or climbs to the nearest ancestor able to hear
 * it. Recorders write what they hear into one shared list, so the order across several objects can
 * be compared. State such as hover, press and selection carries over between calls, which makes
 * the order of steps in a test matter.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace uitest;
using Events = std::vector<std::string>;

struct PointerFixture : ::testing::Test {
    UiScene s;
    Events heard;
    Object* row = nullptr;
    Object* icon = nullptr;
    Object* caption = nullptr;

    // Only the row can hear events. Its two children are there to be hit, side by side: the icon
    // spans x from -120 to -80, the caption from -25 to 125.
    void SetUp() override {
        row = &s.element("row", nullptr, {0, 0}, {300, 50});
        row->add<Recorder>().log = &heard;
        icon = &s.element("icon", row, {-100, 0}, {40, 40});
        caption = &s.element("caption", row, {50, 0}, {150, 40});
    }
    // Hands over the events and leaves the list empty, so each check covers what happened since
    // the last one.
    Events take() { return std::exchange(heard, {}); }
};

TEST_F(PointerFixture, EnterClickAndExitReachTheHandlerOnAnAncestor) {
    s.events->pointer_move(UiScene::screen({-100, 0}));
    EXPECT_EQ(take(), (Events{"enter row"}));
    // The event data names the element actually hit, while the enter event was heard by the row
    // above it.
    EXPECT_EQ(s.events->pointer().pointer_enter.get(), icon);
    EXPECT_EQ(s.events->pointer().pointer_current_raycast.object.get(), icon);

    s.events->pointer_move(UiScene::screen({50, 0}));  // still inside the row
    // Moving between two children of the row is neither an exit nor an enter for the row itself.
    EXPECT_EQ(take(), (Events{}));

    s.events->pointer_down();
    // Two objects are remembered for a press: the one that handles it and the one that was under
    // the pointer.
    EXPECT_EQ(s.events->pointer().pointer_press.get(), row);
    EXPECT_EQ(s.events->pointer().raw_pointer_press.get(), caption);
    s.events->pointer_up();
    EXPECT_EQ(take(), (Events{"down row", "up row", "click row"}));

    s.events->pointer_move(UiScene::screen({0, 200}));
    EXPECT_EQ(take(), (Events{"exit row"}));
    EXPECT_FALSE(s.events->is_pointer_over_element());
}

TEST_F(PointerFixture, ReleasingElsewhereIsNoClick) {
    s.events->pointer_move(UiScene::screen({-100, 0}));
    s.events->pointer_down();
    s.events->pointer_move(UiScene::screen({0, 200}));
    s.events->pointer_up();
    // The release still goes to the row that took the press, even though the pointer has left it;
    // only the click is withheld.
    EXPECT_EQ(take(), (Events{"enter row", "down row", "exit row", "up row"}));

    // Another button is ignored while one is held.
    s.events->pointer_move(UiScene::screen({-100, 0}));
    s.events->pointer_down(PointerButton::Left);
    s.events->pointer_up(PointerButton::Right);
    s.events->pointer_up(PointerButton::Left);
    EXPECT_EQ(take(), (Events{"enter row", "down row", "up row", "click row"}));
}

TEST_F(PointerFixture, OnlyEnabledHandlersOnActiveObjectsHear) {
    auto& inner = icon->add<Recorder>();
    inner.log = &heard;
    inner.set_enabled(false);
    PointerEventData data{Ref<EventSystem>(s.events)};
    // execute_event climbs from the icon and returns the object that handled the event; execute_on
    // below tries the icon alone and so reports failure.
    EXPECT_EQ(execute_event<PointerClickHandler>(*icon, data), row);
    EXPECT_FALSE(execute_on<PointerClickHandler>(*icon, data));
    inner.set_enabled(true);
    EXPECT_EQ(execute_event<PointerClickHandler>(*icon, data), icon);
    EXPECT_EQ(take(), (Events{"click row", "click icon"}));

    // Hiding the row hides the icon beneath it as well, so no handler is left on the whole path.
    row->set_active(false);
    EXPECT_EQ(execute_event<PointerClickHandler>(*icon, data), nullptr);
    EXPECT_EQ(take(), (Events{}));
}

/// Clicks through a reference to something that has been destroyed.
struct StaleClick : Component, PointerClickHandler {
    Ref<Object> gone;
    void on_pointer_click(PointerEventData&) override { gone->set_name("never"); }
};

TEST_F(PointerFixture, AMissingObjectEndsOnlyThatDelivery) {
    Object& doomed = s.world.create("doomed");
    Object& first = s.element("first", nullptr, {0, 100}, {100, 40});
    // Added before the Recorder, so the failing handler comes first on the object; the recorded
    // clicks show that the next component is still served.
    first.add<StaleClick>().gone = Ref<Object>(&doomed);
    first.add<Recorder>().log = &heard;
    s.world.destroy_immediate(doomed);

    for (int i = 0; i < 2; ++i) s.events->pointer_click(UiScene::screen({0, 100}));
    // The second click has no enter because the pointer never left. Nothing selects the object
    // either, as it carries no control.
    EXPECT_EQ(take(), (Events{"enter first", "down first", "up first", "click first", "down first", "up first",
                              "click first"}));
    EXPECT_EQ(s.world.log().count("call ended at StaleClick.on_pointer_click"), 1u);
}

TEST_F(PointerFixture, SelectionIsSetClearedAndFollowsPresses) {
    Object& a = s.element("a", nullptr, {0, 150}, {50, 50});
    a.add<Recorder>().log = &heard;
    Object& b = s.element("b", nullptr, {100, 150}, {50, 50});
    b.add<Recorder>().log = &heard;

    s.events->set_selected(&a);
    s.events->set_selected(&a);  // no change, nothing sent
    s.events->set_selected(&b);
    EXPECT_EQ(s.events->selected().get(), &b);
    s.events->clear_selected();
    EXPECT_FALSE(s.events->selected());
    // The old object is told before the new one, and repeating the same selection sends nothing.
    EXPECT_EQ(take(), (Events{"select a", "deselect a", "select b", "deselect b"}));

    // A pressed control selects itself; pressing empty space takes the selection away.
    Object& ok = s.element("ok", nullptr, {-200, 150}, {80, 40});
    auto& button = ok.add<Button>();
    int clicks = 0;
    button.on_click.add([&] { ++clicks; });
    s.events->pointer_click(UiScene::screen({-200, 150}));
    EXPECT_EQ(s.events->selected().get(), &ok);
    EXPECT_EQ(button.state(), SelectionState::Selected);
    EXPECT_TRUE(s.events->submit());
    // One click came from the pointer, the second from submit, which acts on the selected object.
    EXPECT_EQ(clicks, 2);
    s.events->pointer_click(UiScene::screen({0, -250}));
    EXPECT_FALSE(s.events->selected());
    EXPECT_FALSE(button.has_selection());
    EXPECT_FALSE(s.events->submit());
}

/// Tries to change the selection while being told of one.
struct Grabby : Component, SelectHandler {
    Object* other = nullptr;
    // Runs while the outer set_selected is still in progress, so accepting it would nest one
    // change inside another.
    void on_select(BaseEventData& d) override { d.event_system->set_selected(other); }
};

TEST_F(PointerFixture, ASelectionChangeInsideOneIsRefused) {
    Object& a = s.element("a", nullptr, {0, 150}, {50, 50});
    a.add<Grabby>().other = icon;
    s.events->set_selected(&a);
    // The outer change stands as if the inner call had not been made.
    EXPECT_EQ(s.events->selected().get(), &a);
    EXPECT_TRUE(s.world.log().contains(LogLevel::Warning, "selection change refused"));
}

/// Hears drags; the object behaves like a scrolling list.
struct DragRecorder : Component, BeginDragHandler, DragHandler, EndDragHandler {
    Events* log = nullptr;
    std::vector<Vec2> at;
    void on_begin_drag(PointerEventData&) override { log->push_back("begin drag"); }
    void on_drag(PointerEventData& d) override { at.push_back(d.position); }
    void on_end_drag(PointerEventData&) override { log->push_back("end drag"); }
};

TEST_F(PointerFixture, DragsBeginPastTheThresholdAndCancelTheClick) {
    auto& list = row->add<DragRecorder>();
    list.log = &heard;
    auto& item = caption->add<Recorder>();
    item.log = &heard;

    s.events->pointer_move(UiScene::screen({50, 0}));
    s.events->pointer_down();
    // The press was at x = 50: a distance of 5 is too little to start a drag, while 20, at x = 70,
    // is enough.
    s.events->pointer_move(UiScene::screen({55, 0}));  // within the threshold: no drag yet
    EXPECT_TRUE(list.at.empty());
    s.events->pointer_move(UiScene::screen({70, 0}));
    s.events->pointer_move(UiScene::screen({90, 0}));
    s.events->pointer_up();
    // Enter reaches the caption first and then the row, whereas down stops at the caption, the
    // nearest handler. The drag goes up to the row, and no click follows the release.
    EXPECT_EQ(take(), (Events{"enter caption", "enter row", "down caption", "begin drag", "up caption",
                              "end drag"}));
    // The move that crosses the threshold delivers a drag as well as the beginning, so 70 is in
    // the list.
    EXPECT_EQ(list.at, (std::vector<Vec2>{UiScene::screen({70, 0}), UiScene::screen({90, 0})}));
}

TEST(EventSystem, TheCurrentOneIsTheLatestEnabled) {
    World w;
    EXPECT_FALSE(EventSystem::current(w));
    auto& first = w.create("first").add<EventSystem>();
    Object& second_object = w.create("second");
    auto& second = second_object.add<EventSystem>();
    EXPECT_EQ(EventSystem::current(w).get(), &second);
    second_object.set_active(false);
    EXPECT_EQ(EventSystem::current(w).get(), &first);
    second_object.set_active(true);
    // With the first system out of the way, destroying the second leaves the world with none to
    // fall back on.
    first.set_enabled(false);
    EXPECT_EQ(EventSystem::current(w).get(), &second);
    w.destroy_immediate(second_object);
    EXPECT_FALSE(EventSystem::current(w));
}

}  // namespace
