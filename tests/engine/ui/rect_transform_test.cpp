/*
 * Checks how a rectangle's anchors, pivot, size delta and anchored position give its place in the
 * parent, and how a move made through the transform is turned back into an anchored position. Each
 * test builds its own 800 x 600 scene, then resizes the parent, moves the transform or changes the
 * screen and reads the numbers again. Local positions are counted from the parent's pivot, which
 * is the centre for the panels used here.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace uitest;

// Compares x and y only, so a changed z goes unnoticed here; a test that cares about z checks it
// separately.
void expect_xy(const Vec3& got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST(RectTransform, AnchoredPositionIsMeasuredFromTheAnchorsInTheParent) {
    UiScene s;
    Object& panel = s.element("panel", nullptr, {100, 50}, {400, 200});
    Object& child = s.world.create("child", &panel);
    auto& rt = child.add<RectTransform>();
    rt.set_anchors({0, 0}, {0, 0});  // the panel's lower-left corner
    rt.set_anchored_position({10, 20});
    // The panel's pivot is its centre, so its lower-left corner is at (-200, -100).
    expect_xy(child.transform().local_position(), {-190, -80});
    // The panel's own place is added: (-190 + 100, -80 + 50).
    expect_xy(child.transform().position(), {-90, -30});

    // Stretched across the panel with a margin of 10 on each side.
    rt.set_anchors({0, 0}, {1, 1});
    // With stretched anchors the delta is added to the parent's size: 400 - 20 = 380 and 200 - 20
    // = 180.
    rt.set_size_delta({-20, -20});
    EXPECT_EQ(rt.size(), Vec2(380, 180));
    // Asking for a size works backwards to the delta: 100 - 400 = -300 and 100 - 200 = -100. The
    // rectangle below is measured from the child's own centred pivot.
    rt.set_size({100, 100});
    EXPECT_EQ(rt.size_delta(), Vec2(-300, -100));
    EXPECT_EQ(rt.rect(), (Rect{{-50, -50}, {100, 100}}));
}

TEST(RectTransform, ChildrenKeepTheirPlaceWhenTheParentResizes) {
    UiScene s;
    Object& panel = s.element("panel", nullptr, {0, 0}, {200, 100});
    Object& top_right = s.world.create("top right", &panel);
    auto& corner = top_right.add<RectTransform>();
    corner.set_anchors({1, 1}, {1, 1});
    corner.set_anchored_position({-5, -5});
    Object& fill = s.world.create("fill", &panel);
    auto& stretch = fill.add<RectTransform>();
    stretch.set_anchors({0, 0}, {1, 1});
    stretch.set_size_delta({0, 0});
    Object& fill_corner = s.world.create("fill corner", &fill);
    auto& inner = fill_corner.add<RectTransform>();
    inner.set_anchors({1, 0}, {1, 0});
    inner.set_anchored_position({0, 0});

    // The panel's upper-right corner moves from (100, 50) to (200, 150), so the offset of -5 gives
    // (195, 145). The change must also reach the grandchild through the stretched element, whose
    // lower-right corner is now (200, -150).
    panel.get_component<RectTransform>()->set_size_delta({400, 300});
    EXPECT_EQ(corner.anchored_position(), Vec2(-5, -5));
    expect_xy(top_right.transform().local_position(), {195, 145});
    EXPECT_EQ(stretch.size(), Vec2(400, 300));
    expect_xy(fill_corner.transform().local_position(), {200, -150});
}

TEST(RectTransform, MovesThroughTheTransformAreKept) {
    UiScene s;
    Object& panel = s.element("panel", nullptr, {0, 0}, {200, 100});
    Object& marker = s.world.create("marker", &panel);
    auto& rt = marker.add<RectTransform>();
    rt.set_anchors({0, 0}, {0, 0});
    rt.set_anchored_position({0, 0});
    marker.transform().set_local_position({-50, -20, 3});
    // The anchor is the panel's corner at (-100, -50), so (-50, -20) lies (50, 30) away from it.
    EXPECT_EQ(rt.anchored_position(), Vec2(50, 30));

    panel.get_component<RectTransform>()->set_size_delta({300, 100});
    // The wider panel has that corner at (-150, -50); adding the kept (50, 30) gives (-100, -20).
    expect_xy(marker.transform().local_position(), {-100, -20});
    EXPECT_EQ(marker.transform().local_position().z, 3.0f);

    // An object placed before it got its rectangle transform stays where it was.
    Object& placed = s.world.create("placed", s.canvas_object);
    placed.transform().set_local_position({30, 40, 0});
    auto& placed_rt = placed.add<RectTransform>();
    EXPECT_EQ(placed_rt.anchored_position(), Vec2(30, 40));
    expect_xy(placed.transform().local_position(), {30, 40});
}

TEST(RectTransform, SetUpInASceneAndFollowingTheScreen) {
    UiScene s;
    RectTransform* bar = nullptr;
    s.world.build([&] {
        Object& o = s.world.create("bar", s.canvas_object);
        bar = &o.add<RectTransform>([](RectTransform& rt) {
            rt.set_anchors({0, 1}, {1, 1});  // along the top of the screen
            rt.set_pivot({0.5f, 1});
            rt.set_anchored_position({0, -10});
            // The size comes after the anchors because it is stored against their span: 600 - 800
            // = -200 across. On the 1000 wide screen the same delta gives 800. The top pivot sits
            // 10 below the edge, at 300 - 10 = 290 and later 250 - 10 = 240.
            rt.set_size({600, 40});
        });
    });
    EXPECT_EQ(bar->size(), Vec2(600, 40));
    expect_xy(bar->transform().local_position(), {0, 290});

    s.world.device().screen_width = 1000;
    s.world.device().screen_height = 500;
    s.world.step(0.02, 0);  // the canvas re-lays its elements for the new screen
    EXPECT_EQ(bar->size(), Vec2(800, 40));
    EXPECT_EQ(bar->anchored_position(), Vec2(0, -10));
    expect_xy(bar->transform().local_position(), {0, 240});
}

}  // namespace
