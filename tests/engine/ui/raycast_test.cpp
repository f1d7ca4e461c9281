/*
 * Tests which elements a screen point or a ray meets, and in what order. On screen canvases the
 * results run from front to back: by sort order, then by the later canvas, then by position in the
 * hierarchy, with children over their parents. World canvases are sorted by distance and follow
 * the screen ones. Most checks use names_at, which reduces the hits to object names; a few read
 * the full results for distance, position and canvas.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace uitest;
using Names = std::vector<std::string>;

TEST(UiRaycast, FrontFirstAcrossCanvasesAndHierarchy) {
    UiScene s;
    Object& overlay_root = s.world.create("overlay");
    overlay_root.add<Canvas>().set_sort_order(1);

    Object& panel = s.element("panel", nullptr, {0, 0}, {400, 300});
    Object& button = s.element("button", &panel, {50, 0}, {100, 100});
    s.element("label", &button, {0, 0}, {80, 40});
    // Covers x from 40 to 80, so it includes the probe point at 50 and competes there with the
    // panel's children.
    s.element("badge", nullptr, {60, 0}, {40, 40});  // a later sibling of the panel: drawn over it
    s.element("popup", &overlay_root, {50, 0}, {20, 20});

    Object& late_root = s.world.create("late");
    late_root.add<Canvas>();  // same order as the first canvas, made later: drawn over it
    s.element("sticker", &late_root, {50, 0}, {10, 10});

    // None of these can be hit.
    s.element("ghost", nullptr, {50, 0}, {50, 50}).get_component<Image>()->set_raycast_target(false);
    Object& pass = s.element("pass-through", nullptr, {50, 0}, {50, 50});
    pass.add<CanvasGroup>().set_blocks_raycasts(false);
    s.element("hidden", nullptr, {50, 0}, {50, 50}).set_active(false);
    // It has a rectangle and an image, but no canvas above it to draw it or to be searched.
    Object& loose = s.world.create("outside any canvas");
    loose.add<RectTransform>();
    loose.add<Image>();

    // Popup leads by sort order and sticker by its later canvas. In the first canvas the badge
    // beats the whole panel subtree, in which label lies over button and button over panel.
    EXPECT_EQ(s.names_at(UiScene::screen({50, 0})), (Names{"popup", "sticker", "badge", "label", "button", "panel"}));
    EXPECT_EQ(s.names_at(UiScene::screen({-100, 0})), (Names{"panel"}));
    EXPECT_EQ(s.names_at(UiScene::screen({-300, 0})), (Names{}));

    auto results = s.events->raycast_all(UiScene::screen({50, 0}));
    ASSERT_EQ(results.size(), 6u);
    EXPECT_EQ(results[0].sort_order, 1);
    EXPECT_EQ(results[2].index, 2);
    EXPECT_EQ(results[2].screen_position, UiScene::screen({50, 0}));
    EXPECT_EQ(results[4].canvas.get(), s.canvas);

    // A disabled canvas hides all of its elements.
    overlay_root.get_component<Canvas>()->set_enabled(false);
    // Only the canvas component is switched off, not its object; popup drops out and the next
    // canvas leads.
    EXPECT_EQ(s.names_at(UiScene::screen({50, 0})).front(), "sticker");
}

TEST(UiRaycast, AnchorsScaleFactorRotationAndLocalScale) {
    UiScene s;
    s.canvas->set_scale_factor(2.0f);  // the canvas is 400 x 300 units on the 800 x 600 screen

    Object& corner = s.world.create("corner", s.canvas_object);
    auto& rt = corner.add<RectTransform>();
    rt.set_anchors({1, 1}, {1, 1});
    // With anchor and pivot both at the upper right, position 0,0 puts the element's own corner in
    // the canvas's corner.
    rt.set_pivot({1, 1});
    rt.set_size_delta({50, 50});
    rt.set_anchored_position({0, 0});
    corner.add<Image>();

    // At scale 2 the 50 units cover 100 pixels, so the element fills x from 700 to 800 and y from
    // 500 to 600. The two misses below lie 10 pixels outside, one on each axis.
    EXPECT_EQ(s.names_at({750, 550}), (Names{"corner"}));
    EXPECT_EQ(s.names_at({799, 599}), (Names{"corner"}));
    EXPECT_EQ(s.names_at({690, 550}), (Names{}));
    EXPECT_EQ(s.names_at({750, 490}), (Names{}));

    s.canvas->set_scale_factor(1.0f);
    // At scale 1 it shrinks to 50 pixels and starts at 750 and 550, which leaves 740, 540 outside.
    EXPECT_EQ(s.names_at({780, 580}), (Names{"corner"}));
    EXPECT_EQ(s.names_at({740, 540}), (Names{}));

    Object& bar = s.element("bar", nullptr, {0, 0}, {200, 20});
    bar.transform().set_local_euler_angles({0, 0, 90});
    // A quarter turn makes the 200 by 20 bar 20 wide and 200 tall: 80 up is now inside, 80 to the
    // side is not.
    EXPECT_EQ(s.names_at(UiScene::screen({0, 80})), (Names{"bar"}));
    EXPECT_EQ(s.names_at(UiScene::screen({80, 0})), (Names{}));

    Object& dot = s.element("dot", nullptr, {-200, 0}, {20, 20});
    dot.get_component<RectTransform>()->set_local_scale({3, 3, 1});
    // Tripled, the dot reaches 30 from its centre instead of 10, so x runs from -230 to -170: -175
    // hits and -165 misses.
    EXPECT_EQ(s.names_at(UiScene::screen({-175, 25})), (Names{"dot"}));
    EXPECT_EQ(s.names_at(UiScene::screen({-165, 0})), (Names{}));
}

TEST(UiRaycast, WorldCanvasesMetByRaysNearestFirst) {
    UiScene s;
    // The return type is spelled out because a plain auto result would drop the reference. Each
    // board is 4 by 2 around (0, 1, z), covering x from -2 to 2 and y from 0 to 2.
    auto board = [&](const char* name, float z) -> Object& {
        Object& root = s.world.create(name);
        root.transform().set_position({0, 1, z});
        root.add<Canvas>().set_render_mode(CanvasMode::World);
        root.add<RectTransform>().set_size_delta({4, 2});
        return s.element(std::string(name) + " panel", &root, {0, 0}, {4, 2});
    };
    // Created before the near one, so the expected order can only come from distance and not from
    // age.
    board("far", 20.0f);
    Object& near_panel = board("near", 10.0f);

    auto hits = s.events->raycast_all(Ray{{0.5f, 1.5f, 0}, {0, 0, 1}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.get(), &near_panel);
    EXPECT_NEAR(hits[0].distance, 10.0f, 1e-4f);
    EXPECT_NEAR(hits[0].world_position.z, 10.0f, 1e-4f);
    EXPECT_NEAR(hits[0].world_position.x, 0.5f, 1e-4f);
    EXPECT_EQ(hits[1].object->name(), "far panel");

    EXPECT_TRUE(s.events->raycast_all(Ray{{0, 1, 0}, {0, 0, -1}}).empty());  // both are behind
    EXPECT_TRUE(s.events->raycast_all(Ray{{3, 1, 0}, {0, 0, 1}}).empty());   // beside them

    // Through a screen point: the screen canvas's elements come first, world canvases need an
    // event camera to be met at all.
    s.element("hud", nullptr, {0, 0}, {10, 10});
    // Both boards stand in the world, but neither has a way yet to turn a screen point into a ray.
    EXPECT_EQ(s.names_at(UiScene::screen({0, 0})), (Names{"hud"}));
    // The ray given is the same for any point and passes through the middle of both boards, so
    // each is met once it is set.
    for (const char* name : {"near", "far"})
        s.world.find(name)->get_component<Canvas>()->set_screen_ray(
            [](const Vec2&) { return std::optional<Ray>(Ray{{0, 1, 0}, {0, 0, 1}}); });
    EXPECT_EQ(s.names_at(UiScene::screen({0, 0})), (Names{"hud", "near panel", "far panel"}));
}

}  // namespace
