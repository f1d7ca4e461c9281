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
#include "engine/ui/event_system.h"
#include "scenes/world/world_scene.h"
#include "tests/support/world_play.h"

namespace {

struct Screen : testsupport::WorldPlay {
    Screen() {
        world.device().screen_width = 960;
        world.device().screen_height = 540;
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
    /// What a press where the control is drawn meets first.
    std::string PressedAt(const std::string& control) {
        const engine::Vec3 at = Seen().world_to_screen_point(world.find(control)->transform().position());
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
