/*
 * Moves a simulated mouse onto a box and away again and counts the enter and exit calls its
 * component receives. Hover registers its object's layer with the MouseOver service while enabled.
 * Each mouse position takes effect through a world step, so the counts are read only after
 * stepping.
 */
#include "engine/physics/mouse_over.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"

namespace {

// Counts what the mouse does over its object.
class Hover : public engine::Component, public engine::MouseOverHandler {
public:
    int entered = 0, left = 0;
    void on_enable() override { world().service<engine::MouseOver>().listen(object().layer()); }
    void on_disable() override { world().service<engine::MouseOver>().stop_listening(object().layer()); }
    void on_mouse_enter() override { ++entered; }
    void on_mouse_exit() override { ++left; }
};

TEST(MouseOver, TellsTheColliderUnderTheMouseWhenItComesAndGoes) {
    engine::World world;
    Hover* hover = nullptr;
    world.build([&] {
        engine::Object& eye = world.create("Eye");
        eye.set_tag(std::string(engine::Camera::kMainCameraTag));
        eye.add<engine::Camera>();
        engine::Object& box = world.create("Box");
        box.transform().set_position({0.0f, 0.0f, 5.0f});
        box.add<engine::BoxCollider>();
        hover = &box.add<Hover>();
    });
    // The box stands 5 ahead on the camera's axis, so the screen's middle points at it and the
    // corner (0, 0) misses.
    const engine::Vec2 middle(world.device().screen_width / 2.0f, world.device().screen_height / 2.0f);
    world.input().device().set_mouse_position({0.0f, 0.0f});
    world.step(0.02);
    EXPECT_EQ(hover->entered, 0);
    world.input().device().set_mouse_position(middle);
    world.step(0.02);
    // A second step with the mouse still must not count as another enter.
    world.step(0.02);
    EXPECT_EQ(hover->entered, 1);
    world.input().device().set_mouse_position({0.0f, 0.0f});
    world.step(0.02);
    EXPECT_EQ(hover->left, 1);
}

}  // namespace
