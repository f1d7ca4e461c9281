// The controls are pressed where the player sees them: the picture on the screen is the view the
// pointer looks from, and the world's panels face the way the player looks, so their texts read
// the right way round.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/input/input.h"
#include "engine/input/scripted_device.h"
#include "scenes/world/world_scene.h"
#include "tests/support/world_play.h"

namespace {

struct Screen : testsupport::WorldPlay {
    explicit Screen(int width = 960, int height = 540) {
        world.device().screen_width = width;
        world.device().screen_height = height;
    }
    /// The camera whose picture the player sees: the last one drawn onto the screen.
    engine::Camera& Seen() {
        std::vector<engine::Camera*> onScreen;
        for (const auto& c : world.service<engine::RenderSystem>().cameras())
            if (c && c->is_active_and_enabled() && !c->target_texture) onScreen.push_back(c.get());
        EXPECT_FALSE(onScreen.empty());
        std::stable_sort(onScreen.begin(), onScreen.end(),
                         [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
        return *onScreen.back();
    }
    /// Where the control is drawn on the screen.
    engine::Vec3 DrawnAt(const std::string& control) {
        return Seen().world_to_screen_point(world.find(control)->transform().position());
    }
    /// The mouse moves to where the control is drawn and presses there, as the window's mouse
    /// does: the pointer moves with the mouse, and the button goes down and up a frame apart.
    void MousePress(const std::string& control) {
        const engine::Vec2 at(DrawnAt(control));
        world.input().device().set_mouse_position(at);
        Point(at, 0);
        Run(0.3);
        Point(at, 1);
        Run(frameTime);
        Point(at, -1);
    }
    void Point(engine::Vec2 at, int button) {
        auto es = engine::EventSystem::current(world);
        engine::World::OutsideCall call(world);
        world.guarded("mouse pointer", [&] {
            es->pointer_move(at);
            if (button > 0) es->pointer_down();
            if (button < 0) es->pointer_up();
        });
    }
    /// What a press where the control is drawn meets first.
    std::string PressedAt(const std::string& control) {
        const engine::Vec3 at = DrawnAt(control);
        const auto hits = engine::EventSystem::current(world)->raycast_all(engine::Vec2(at));
        return hits.empty() ? std::string("nothing") : hits.front().object->name();
    }
};

TEST(DrawnControls, APressWhereAMenuControlIsDrawnPressesIt) {
    Screen s;
    s.ToMenu();
    for (const char* control : {"MainPanel: Free roam", "MainPanel: Events", "MainPanel: Options"})
        EXPECT_EQ(s.PressedAt(control), control);
    ASSERT_TRUE(s.Click("MainPanel: Events"));
    s.Run(1.5);
    EXPECT_EQ(s.PressedAt("EventsPanel: Race"), "EventsPanel: Race");
}

// A short or a narrow window shows every control of the menu's pages inside the picture, the
// lowest ones too, and a press where each is drawn presses it.
TEST(DrawnControls, EveryMenuControlIsDrawnInsideTheScreenAndPressedThereAtSmallSizes) {
    struct Page {
        const char* opener;  // the main panel's control that shows the page; none for the main panel
        std::vector<const char*> controls;
    };
    const std::vector<Page> pages = {
        {nullptr, {"MainPanel: Free roam", "MainPanel: Avatar", "MainPanel: Reload", "MainPanel: Quit", "MainPanel: Title screen"}},
        {"MainPanel: Events", {"EventsPanel: Race", "EventsPanel: Checkpoint race reversed", "EventsPanel: Race reversed", "EventsPanel: Back"}},
    };
    for (const auto& [width, height] : {std::pair{960, 540}, std::pair{640, 480}}) {
        for (const Page& page : pages) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + (page.opener ? page.opener : "main"));
            Screen s(width, height);
            s.ToMenu();
            if (page.opener) {
                ASSERT_TRUE(s.Click(page.opener));
                s.Run(1.5);
            }
            for (const char* control : page.controls) {
                ASSERT_TRUE(s.Shown(control)) << control;
                const engine::Vec3 at = s.DrawnAt(control);
                EXPECT_GT(at.x, 0.0f) << control;
                EXPECT_LT(at.x, static_cast<float>(width)) << control;
                EXPECT_GT(at.y, 0.0f) << control;
                EXPECT_LT(at.y, static_cast<float>(height)) << control;
                EXPECT_EQ(s.PressedAt(control), control);
            }
        }
    }
}

// By mouse alone: each press shows the next page, under a mouse that rests where the pressed
// control was, so that the next page's control there lights in the frame it is shown.
TEST(DrawnControls, TheMenuIsPlayedByMouseAloneWithoutAMissingObject) {
    Screen s;
    s.ToMenu();
    s.MousePress("MainPanel: Events");
    s.Run(1.5);
    ASSERT_TRUE(s.Shown("EventsPanel: Race"));
    s.MousePress("EventsPanel: Race");
    s.Run(1.5);
    EXPECT_TRUE(s.Shown("EventPanel: Play"));
    EXPECT_EQ(s.Problems(), 0u);
}

TEST(DrawnControls, TheEventsIntroIsPressedWhereDrawnAndFacesTheWayThePlayerLooks) {
    Screen s;
    s.IntoEvent("EventsPanel", "Race");
    ASSERT_TRUE(s.Shown(scenes::WorldNames::intro));
    EXPECT_EQ(s.PressedAt("Intro: Start"), "Intro: Start");
    const engine::Vec3 looks = s.Seen().object().transform().forward();
    const engine::Vec3 faces = s.world.find(scenes::WorldNames::intro)->transform().forward();
    EXPECT_GT(glm::dot(glm::normalize(engine::Vec3(looks.x, 0, looks.z)), faces), 0.5f);
}

}  // namespace


namespace {

// The pages before the head keep their lettering readable however far a small window shrinks
// them: their canvases carry a floor for the drawn text.
TEST(DrawnControls, TheMenusPagesKeepAFloorUnderTheirLettering) {
    Screen s(640, 360);
    s.ToMenu();
    const auto canvas = engine::Canvas::of(*s.world.find("MainPanel: Events"));
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->render_mode(), engine::CanvasMode::World);
    EXPECT_GE(canvas->min_text_pixels(), 9.0f);
}

}  // namespace
