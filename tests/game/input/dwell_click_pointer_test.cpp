#include "game/input/dwell_click_pointer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "scenes/pointer_rig.h"
#include "scenes/ui_parts.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Two controls side by side on a canvas 5 m in front of a camera, looked at through the scene's
// own dwell rig: each control lights a plate of its own while it is the target.
struct DwellScene {
    engine::World world;
    engine::Object* eye = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    DwellClickPointer* pointer = nullptr;
    int leftClicks = 0, rightClicks = 0;
    std::vector<float> progress;

    DwellScene() {
        world.build([&] {
            eye = &world.create("Eye");
            auto& camera = eye->add<engine::Camera>();
            engine::Object& canvas = scenes::ScreenCanvas(world, "Canvas");
            left = &scenes::AddButton(world, "Left", canvas, "Left", {-100.0f, 0.0f});
            right = &scenes::AddButton(world, "Right", canvas, "Right", {100.0f, 0.0f});
            left->on_click.add([this] { ++leftClicks; });
            right->on_click.add([this] { ++rightClicks; });
            scenes::StandInWorld(canvas, {600.0f, 300.0f}, 0.01f, {0.0f, 0.0f, 5.0f}, engine::identity_rotation(),
                                 camera);
            pointer = &scenes::MakeDwellPointer(world, camera, canvas);
            pointer->m_onLoad.add([this](float p) { progress.push_back(p); });
        });
    }
    void LookAt(float x, float y) {
        eye->transform().set_rotation(engine::look_rotation(engine::Vec3(x * 0.01f, y * 0.01f, 5.0f)));
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) world.step(kFrame);
    }
    engine::Color Tint(engine::Button& b) {
        return b.object().get_component<GazeHighlightTarget>()->highlightObject->get_component<engine::Renderer>()
            ->material()->main_color();
    }
};

TEST(DwellClickPointer, ClicksOnceUntilThePointerHasBeenElsewhere) {
    DwellScene s;
    s.LookAt(-100.0f, 0.0f);
    s.Run(scenes::kDwellSeconds * 0.5);
    // The progress reaches the reticle's fill through its animator.
    const auto& fill = *s.pointer->object().get_component<AnimatorFloatSetter>();
    EXPECT_NEAR(fill.m_animator->get_float(fill.m_parameterName), 0.5f, 0.05f);
    s.Run(scenes::kDwellSeconds * 0.5 + 0.1);
    EXPECT_EQ(s.leftClicks, 1);
    // The frame of the click reports more than the whole dwell, then the target is cleared.
    ASSERT_GE(s.progress.size(), 2u);
    EXPECT_EQ(s.progress.back(), 0.0f);
    EXPECT_GT(s.progress[s.progress.size() - 2], 1.0f);
    s.Run(scenes::kDwellSeconds * 3);
    EXPECT_EQ(s.leftClicks, 1);
    // Looking at empty space and back gives a full dwell again.
    s.LookAt(0.0f, 200.0f);
    s.Run(0.1);
    s.LookAt(-100.0f, 0.0f);
    s.Run(scenes::kDwellSeconds * 0.5);
    EXPECT_EQ(s.leftClicks, 1);
    s.Run(scenes::kDwellSeconds * 0.6);
    EXPECT_EQ(s.leftClicks, 2);
}

// Moving straight from one lit control to another gives the first its colour back.
TEST(DwellClickPointer, RestoresTheOldTargetsTintWhenTheTargetChanges) {
    DwellScene s;
    const engine::Color plain = s.Tint(*s.left);
    s.LookAt(-100.0f, 0.0f);
    s.Run(0.3);
    EXPECT_EQ(s.Tint(*s.left), s.pointer->highlightColor);
    s.LookAt(100.0f, 0.0f);
    s.Run(0.3);
    EXPECT_EQ(s.Tint(*s.right), s.pointer->highlightColor);
    EXPECT_EQ(s.Tint(*s.left), plain);
    s.Run(scenes::kDwellSeconds);
    EXPECT_EQ(s.rightClicks, 1);
    EXPECT_EQ(s.leftClicks, 0);
    EXPECT_EQ(s.Tint(*s.right), plain);
}

TEST(DwellClickPointer, ReportsNothingWhileItRestsOnNothing) {
    DwellScene s;
    s.LookAt(0.0f, 200.0f);
    s.Run(1.0);
    EXPECT_TRUE(s.progress.empty());
    EXPECT_FALSE(s.pointer->currentTarget);
}

}  // namespace
