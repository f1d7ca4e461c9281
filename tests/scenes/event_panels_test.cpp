#include <gtest/gtest.h>

#include <string>

#include "game/menus/advert_scheduler.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "scenes/world/world_scene.h"
#include "game/state/game_state.h"
#include "tests/support/world_play.h"

namespace {

using Game = testsupport::WorldPlay;
using N = scenes::WorldNames;

// The intro offers only the start of the avatar that plays the event: the other one would hide
// the panel and start nothing.
TEST(EventPanels, TheIntroOffersOnlyTheStartOfTheAvatarThatPlays) {
    const struct {
        const char* panel;
        const char* choice;
        const char* offered;
        const char* notOffered;
    } cases[] = {
        {"EventsPanel", "Race", N::introStart, N::introStartFlight},
        {"ChallengesPanel", "Platform challenge", N::introStart, N::introStartFlight},
        {"RingFlightPanel", "", N::introStartFlight, N::introStart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel + std::string(" ") + c.choice);
        Game g;
        g.IntoEvent(c.panel, c.choice);
        ASSERT_TRUE(g.Shown(N::intro));
        EXPECT_TRUE(g.Shown(c.offered));
        EXPECT_FALSE(g.Shown(c.notOffered));
        ASSERT_TRUE(g.Click(c.offered));
        g.Run(5.2);
        EXPECT_TRUE(g.Playing().eventRunning);
        EXPECT_EQ(g.Problems(), 0u);
    }
}

// The menu panel that comes up at the end of an event takes the avatar that played it back to
// free roam, the runner after a race as the bird after a flight.
TEST(EventPanels, TheMenuPanelsFreeRoamLeavesTheEventThatEnded) {
    for (const bool flight : {false, true}) {
        SCOPED_TRACE(flight ? "flight" : "race");
        Game g;
        g.IntoEvent(flight ? "RingFlightPanel" : "EventsPanel", flight ? "" : "Race");
        g.StartFromIntro();
        EventController& played = g.Playing();
        ASSERT_TRUE(played.eventRunning);
        played.Eventended();
        g.Run(1.0);
        ASSERT_TRUE(g.Shown(N::resultBoard));
        ASSERT_TRUE(g.Click(N::menuPanelExit));
        g.Run(1.0);
        EXPECT_FALSE(g.Shown(N::resultBoard));
        EXPECT_EQ(g.State().gameMode, GameMode::FreeRoam);
        EXPECT_EQ(g.Events().lastEventMode, flight ? GameMode::RingFlight : GameMode::Race);
        EXPECT_EQ(g.Problems(), 0u);
    }
}

// Every expiry of the advert timer is a break, whether an advert is ready or not: the event
// pauses with a notice, and a race nobody runs, or a free flight, can be left from the pause.
TEST(EventPanels, EveryAdvertExpiryPausesAndThePausePanelLeavesTheEvent) {
    const struct {
        const char* panel;
        const char* choice;
        bool freeFlight;
    } cases[] = {{"EventsPanel", "Race", false}, {"FreeRoamPanel", "Fly freely", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        Game g;
        if (c.freeFlight) {
            g.ToMenu();
            ASSERT_TRUE(g.Click("MainPanel: Free roam"));
            g.Run(1.2);
            ASSERT_TRUE(g.Click("FreeRoamPanel: Fly freely"));
            g.Run(3.0);
        } else {
            g.IntoEvent(c.panel, c.choice);
            g.StartFromIntro();
        }
        EventController& played = g.Playing();
        ASSERT_TRUE(c.freeFlight || played.eventRunning);
        auto& adverts = *g.world.find("GameManager")->get_component<AdvertScheduler>();
        ASSERT_FALSE(adverts.interstitial.is_loaded());
        adverts.advertTimer = 0.5f;
        g.Run(1.0);
        EXPECT_TRUE(played.paused);
        EXPECT_TRUE(g.Shown(N::pausePanel));
        EXPECT_TRUE(g.Shown("Advert notice"));
        ASSERT_TRUE(g.Click(N::pauseExit));
        g.Run(1.5);
        EXPECT_FALSE(g.Shown(N::pausePanel));
        EXPECT_FALSE(g.Shown("Advert notice"));
        EXPECT_EQ(g.State().gameMode, GameMode::FreeRoam);
        EXPECT_FALSE(played.paused);
        // Nothing of the pause is left: once the host has had its word, the runner jogs off in
        // free roam.
        g.Run(2.0);
        ASSERT_TRUE(g.Click(N::dialogClose));
        const engine::Vec3 from = g.Runner().transform().position();
        g.Motion("jog:cadence=2.5");
        g.Run(4.0);
        EXPECT_GT(glm::length(g.Runner().transform().position() - from), 3.0f);
        EXPECT_EQ(g.Problems(), 0u);
    }
}

// The ways back from the world and the menu: the board's main menu after a second, the menu
// panel's title screen at once, the menu's title screen through its loading screen after 2 s.
TEST(EventPanels, TheWaysBackLoadTheirScenes) {
    const struct {
        const char* control;
        bool fromTheMenu;
        double before, after;  // the old scene is still up after `before`, the new one after `after`
        const char* scene;
    } cases[] = {
        {N::boardMenu, false, 0.9, 1.2, "Menu"},
        {N::menuPanelTitle, false, 0.0, 0.1, "Splash"},
        {"MainPanel: Title screen", true, 1.9, 2.2, "Splash"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        Game g;
        const std::string from = c.fromTheMenu ? "Menu" : "World";
        if (c.fromTheMenu) {
            g.ToMenu();
        } else {
            g.IntoEvent("EventsPanel", "Jump duel");
            g.StartFromIntro();
            g.Events().Eventended();
            g.Run(1.0);
        }
        ASSERT_TRUE(g.Click(c.control));
        if (c.before > 0.0) {
            g.Run(c.before);
            EXPECT_EQ(g.world.scenes().active_name(), from);
        }
        g.Run(c.after - c.before);
        EXPECT_EQ(g.world.scenes().active_name(), c.scene);
        EXPECT_EQ(g.Problems(), 0u);
    }
}

}  // namespace
