#include "game/input/gaze_pointer.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "game/input/pointer_hover_zone.h"
#include "game/input/world_button.h"
#include "scenes/pointer_rig.h"
#include "scenes/ui_parts.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A panel standing 5 m in front of a head, a centimetre per canvas unit, with two buttons side by
// side and the panel's plate around them; the scene's own gaze rig looks from the head.
struct GazeScene {
    engine::World world;
    engine::Object* head = nullptr;
    engine::Object* panel = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    engine::Scrollbar* bar = nullptr;
    GazePointer* gaze = nullptr;
    int leftClicks = 0, rightClicks = 0;

    GazeScene() {
        world.build([&] {
            scenes::KeepInterfaceLayerApart(world);
            world.create("Sounds").add<engine::AudioSource>();
            head = &world.create("Head");
            auto& camera = head->add<engine::Camera>();
            engine::Object& canvas = scenes::ScreenCanvas(world, "Canvas");
            panel = &scenes::Panel(world, "Panel", canvas);
            left = &scenes::AddButton(world, "Left", *panel, "Left", {-100.0f, 0.0f});
            right = &scenes::AddButton(world, "Right", *panel, "Right", {100.0f, 0.0f});
            left->on_click.add([this] { ++leftClicks; });
            right->on_click.add([this] { ++rightClicks; });
            // A scroll bar below them with a button at each end that scrolls it.
            engine::Object& scroll = world.create("Scroll", panel);
            auto& rect = scroll.add<engine::RectTransform>();
            rect.set_size_delta({100.0f, 10.0f});
            rect.set_anchored_position({0.0f, -100.0f});
            bar = &scroll.add<engine::Scrollbar>();
            up = &scenes::AddButton(world, "Up", scroll, "^", {-100.0f, 0.0f}, {40.0f, 20.0f});
            down = &scenes::AddButton(world, "Down", scroll, "v", {100.0f, 0.0f}, {40.0f, 20.0f});
            scenes::StandInWorld(canvas, {600.0f, 300.0f}, 0.01f, {0.0f, 0.0f, 5.0f}, engine::identity_rotation(),
                                 camera);
            scenes::MakeWorldButtons(world, canvas);
            scenes::PanelPlate(*panel, {600.0f, 300.0f});
            gaze = &scenes::MakeGazePointer(world, *head, *head);
            up->on_click.add(*gaze, "ScrollUp", 0.0f);
            down->on_click.add(*gaze, "ScrollDown", 0.0f);
        });
    }
    engine::Button* up = nullptr;
    engine::Button* down = nullptr;

    /// Turns the head to look at a point on the panel, in canvas units from its middle.
    void LookAt(float x, float y) {
        head->transform().set_rotation(engine::look_rotation(engine::Vec3(x * 0.01f, y * 0.01f, 5.0f)));
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) world.step(kFrame);
    }
    engine::Color Tint(engine::Button& b) {
        return b.object().get_component<engine::Renderer>()->material()->main_color();
    }
};

TEST(GazePointer, PressesTheControlAfterTheDwellAndAgainAfterEachFurtherDwell) {
    GazeScene s;
    s.LookAt(-100.0f, 0.0f);
    s.Run(0.1);
    ASSERT_TRUE(s.gaze->hoverZone->buttonInside);
    EXPECT_EQ(s.gaze->hoveredObject.get(), &s.left->object());
    s.Run(scenes::kDwellSeconds - 0.2);
    EXPECT_EQ(s.leftClicks, 0);
    EXPECT_GT(s.gaze->progress, 0.8f);
    EXPECT_EQ(s.Tint(*s.left), s.gaze->hoveredObject->get_component<WorldButton>()->highlightColor);
    s.Run(0.2);
    EXPECT_EQ(s.leftClicks, 1);
    // Held on it, the look presses it once per dwell time (one frame on for the new dwell).
    s.Run(scenes::kDwellSeconds);
    EXPECT_EQ(s.leftClicks, 2);
    s.Run(scenes::kDwellSeconds);
    EXPECT_EQ(s.leftClicks, 3);
    EXPECT_EQ(s.rightClicks, 0);
}

TEST(GazePointer, LeavingTheControlRestoresItsTintAndADwellStartsAfresh) {
    GazeScene s;
    const engine::Color plain = s.Tint(*s.left);
    s.LookAt(-100.0f, 0.0f);
    s.Run(scenes::kDwellSeconds * 0.75);
    // Off the control onto the panel around it: the control gets its colour back.
    s.LookAt(0.0f, 100.0f);
    s.Run(kFrame);
    EXPECT_EQ(s.gaze->hoveredObject.get(), s.panel);
    EXPECT_EQ(s.Tint(*s.left), plain);
    EXPECT_FLOAT_EQ(s.gaze->progress, 0.0f);
    s.Run(0.1);
    // Back on it, the dwell starts from nothing: no press a moment later.
    s.LookAt(-100.0f, 0.0f);
    s.Run(scenes::kDwellSeconds * 0.75);
    EXPECT_EQ(s.leftClicks, 0);
    s.Run(scenes::kDwellSeconds * 0.5);
    EXPECT_EQ(s.leftClicks, 1);
    // Straight on to the other control: the first one is left and the other one dwelt on.
    s.LookAt(100.0f, 0.0f);
    s.Run(scenes::kDwellSeconds + 0.1);
    EXPECT_EQ(s.rightClicks, 1);
    EXPECT_EQ(s.leftClicks, 1);
    EXPECT_EQ(s.Tint(*s.left), plain);
}

TEST(GazePointer, LookingAtNothingKeepsTheTargetAndPutsTheReticleAtTheOrigin) {
    GazeScene s;
    s.LookAt(-100.0f, 0.0f);
    s.Run(0.5);
    s.head->transform().set_rotation(engine::euler(0.0f, 180.0f, 0.0f));
    s.Run(0.2);
    EXPECT_EQ(s.gaze->hoveredObject.get(), &s.left->object());
    EXPECT_EQ(s.gaze->transform().position(), engine::Vec3(0.0f));
}

// The hover zone counts the buttons inside: one leaving or being hidden does not switch the
// pointer off while another is still there.
TEST(PointerHoverZone, CountsTheButtonsInsideAndForgetsHiddenOnes) {
    GazeScene s;
    s.Run(0.1);
    PointerHoverZone& zone = *s.gaze->hoverZone;
    ASSERT_EQ(zone.Inside(), 4u);
    s.right->object().set_active(false);
    s.Run(0.1);
    EXPECT_EQ(zone.Inside(), 3u);
    EXPECT_TRUE(zone.buttonInside);
    s.left->object().set_active(false);
    s.bar->object().set_active(false);
    s.Run(0.1);
    EXPECT_FALSE(zone.buttonInside);
    s.right->object().set_active(true);
    s.Run(0.1);
    EXPECT_TRUE(zone.buttonInside);
    // Out of reach: the head walks away and the buttons leave the zone.
    s.head->transform().set_position({0.0f, 0.0f, -100.0f});
    s.Run(0.1);
    EXPECT_FALSE(zone.buttonInside);
}

TEST(GazePointer, WaitsWhileNoWorldButtonIsNear) {
    GazeScene s;
    s.head->transform().set_position({0.0f, 0.0f, -100.0f});
    s.LookAt(-100.0f, 0.0f);
    s.Run(scenes::kDwellSeconds * 2);
    EXPECT_FALSE(s.gaze->hoveredObject);
    EXPECT_EQ(s.leftClicks, 0);
}

// Pressed by looking, the scroll buttons move their bar on at a tenth a second while the look
// stays; a bar at its top starts again from it.
TEST(GazePointer, TheScrollButtonsMoveTheirBarWhileTheLookStays) {
    GazeScene s;
    s.LookAt(100.0f, -100.0f);
    s.Run(scenes::kDwellSeconds + 0.05);
    EXPECT_TRUE(s.gaze->scrollDownActive);
    s.Run(2.0);
    EXPECT_NEAR(s.bar->value(), 0.2f, 0.02f);

    s.LookAt(0.0f, 100.0f);  // off the controls: the scrolling stops
    s.Run(0.5);
    EXPECT_FALSE(s.gaze->scrollDownActive);
    s.bar->set_value(0.995f);
    s.LookAt(-100.0f, -100.0f);
    s.Run(scenes::kDwellSeconds + 0.05);
    EXPECT_TRUE(s.gaze->scrollUpActive);
    s.Run(1.0);
    EXPECT_NEAR(s.bar->value(), 0.9f, 0.02f);
}

// The slider steps: past the top jumps to the top, then wraps to the bottom; down is clamped.
TEST(GazePointer, SliderStepsWrapAtTheTopAndStopAtTheBottom) {
    GazeScene s;
    engine::Object* holder = nullptr;
    engine::Slider* slider = nullptr;
    s.world.build([&] {
        holder = &s.world.create("Slider", s.panel);
        slider = &holder->add<engine::Slider>();
    });
    engine::Object& plus = s.world.create("Slider +", holder);
    s.gaze->hoveredObject = engine::Ref<engine::Object>(&plus);
    const struct {
        float from;
        bool up;
        float to;
    } cases[] = {{0.5f, true, 0.6f}, {0.95f, true, 1.0f}, {1.0f, true, 0.0f},
                 {0.5f, false, 0.4f}, {0.05f, false, 0.0f}, {0.0f, false, 0.0f}};
    for (const auto& c : cases) {
        slider->set_normalized_value(c.from);
        if (c.up) s.gaze->SliderUp(0.1f);
        else s.gaze->SliderDown(0.1f);
        EXPECT_NEAR(slider->normalized_value(), c.to, 1e-5f) << c.from << (c.up ? " up" : " down");
        EXPECT_FALSE(s.gaze->clickedObject);
    }
}

}  // namespace
