/*
 * Loads the registered splash and menu scenes into a real world and drives them through named
 * controls, as a player's clicks would. A test clicks, lets the world run so that the panel change
 * can finish, then compares what is shown with the store and the current game state. Both outlive
 * a scene load, so a test can leave the menu, come back and find what it chose before. Panels take
 * about a second to change, hence the runs of 1.1 seconds between a click and the next panel's
 * controls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/click.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/option_defaults.h"
#include "game/menus/settings_menu.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "scenes/menu_scene.h"
#include "scenes/registry.h"
#include "scenes/splash_scene.h"

namespace {

using D = OptionDefaults;

// The game's scenes as the executable registers them.
struct Game {
    engine::World world;

    Game() { scenes::register_all(world); }
    // The single step of 0.05 seconds gives the new scene a first frame before a test looks at it.
    // It also counts as played time.
    void Load(int position) {
        world.scenes().load(position);
        world.step(0.05);
    }
    void Run(double seconds) { world.run_for(seconds, 0.05); }
    // A failed ASSERT leaves only this helper, not the calling test, so later lines still run; the
    // name in the message tells which click failed.
    void Click(const std::string& name) { ASSERT_TRUE(engine::click(world, name)) << name; }
    // A panel counts as shown when the world finds it by name, so the checks for a closed panel
    // rely on find passing over hidden objects.
    bool Shown(const std::string& name) { return static_cast<bool>(world.find(name)); }
    // The name must belong to an object that can be found and carries a Text, so a panel has to be
    // open before its labels are read.
    std::string Text(const std::string& name) { return world.find(name)->get_component<engine::Text>()->text(); }
    engine::Store& Store() { return world.store(); }
};

TEST(GameScenes, SplashIsPositionZeroAndTheMenuOneTheWorldComesByName) {
    Game g;
    // These are ASSERTs because the lines after them dereference the entry that was found.
    ASSERT_TRUE(g.world.scenes().find(SceneNames::splashBuildIndex));
    EXPECT_EQ(g.world.scenes().find(SceneNames::splashBuildIndex)->name, SceneNames::splashSceneName);
    ASSERT_TRUE(g.world.scenes().find(SceneNames::menuBuildIndex));
    EXPECT_EQ(g.world.scenes().find(SceneNames::menuBuildIndex)->name, SceneNames::menuSceneName);
    EXPECT_TRUE(g.world.scenes().find(SceneNames::worldSceneName));
}

TEST(GameScenes, FromTheSplashScreenToTheMenu) {
    Game g;
    g.Load(SceneNames::splashBuildIndex);
    // The label counts view modes from one and the store from zero: button "2" shows "3" and
    // stores 2.
    EXPECT_EQ(g.Text(scenes::SplashControls::viewModeLabel), "1");
    g.Click(std::string(scenes::SplashControls::viewModeButton) + "2");
    EXPECT_EQ(g.Text(scenes::SplashControls::viewModeLabel), "3");
    EXPECT_EQ(g.Store().get_int(StoreKeys::viewMode, -1), 2);

    g.Click(scenes::SplashControls::continueButton);
    g.Click(scenes::SplashControls::continueButton);  // a second press changes nothing
    // The two runs bracket the delayed change: still the splash at 0.9 seconds, the menu by 1.2.
    // The log count then shows that the second press did not load the menu twice.
    g.Run(0.9);
    EXPECT_EQ(g.world.scenes().active_name(), SceneNames::splashSceneName);
    g.Run(0.3);
    EXPECT_EQ(g.world.scenes().active_name(), SceneNames::menuSceneName);
    EXPECT_EQ(g.world.log().count("scene loaded: Menu"), 1u);

    // A first start: the main panel, the backdrop's image off, the first events open.
    EXPECT_TRUE(g.Shown("MainPanel"));
    EXPECT_FALSE(g.world.find("MenuBackdrop")->get_component<engine::Image>()->enabled());
    EXPECT_EQ(g.Store().get_int(StoreKeys::EventKey(4, 0, 1, StoreKeys::eventOpenSuffix), 0), 1);
    EXPECT_EQ(g.world.find_all_with_tag(SceneNames::gameStateTag).size(), 1u);  // the splash's one came along
}

TEST(GameScenes, TheOptionsScreenInTheMenu) {
    Game g;
    g.Load(SceneNames::menuBuildIndex);
    g.Click("MainPanel: Options");
    EXPECT_FALSE(g.Store().has_key(D::fog.key));  // not open yet
    g.Run(1.1);
    ASSERT_TRUE(g.Shown("OptionsPanel"));
    EXPECT_EQ(g.Store().get_int(D::fog.key, -1), D::fog.defaultValue);  // opening wrote the defaults back

    g.Click("OptionsPanel: Fog Off");
    // For fog the stored 1 stands for the Off choice, so the number must not be read as "fog on".
    EXPECT_EQ(g.Store().get_int(D::fog.key, -1), 1);
    g.Click("OptionsPanel: View distance +");
    g.Click("OptionsPanel: View distance +");
    EXPECT_EQ(g.Text("OptionsPanel: View distance value"), "2");
    g.Click("OptionsPanel: Weather +");
    EXPECT_EQ(g.Text("OptionsPanel: Weather value"), "Cloudy");
    g.Click("OptionsPanel: Movement sensitivity -");
    EXPECT_EQ(g.Text("OptionsPanel: Movement sensitivity value"), "-1");
    g.Click("OptionsPanel: Standard values");
    EXPECT_EQ(g.Store().get_int(D::birds.key, -1), 1);
    // Standard values reset the switches but must leave the weather chosen above.
    EXPECT_EQ(g.Text("OptionsPanel: Weather value"), "Cloudy");

    // Deleting everything asks first.
    g.Store().set_int(StoreKeys::DifficultyKey(StoreKeys::stepsTotal, 0), 900);
    g.Click("OptionsPanel: Delete everything");
    g.Run(1.1);
    ASSERT_TRUE(g.Shown("DeletePanel"));
    EXPECT_NE(g.Store().size(), 0u);
    g.Click("DeletePanel: Delete");
    // Checked before the world runs again, because opening the options panel writes its defaults
    // back into the store.
    EXPECT_EQ(g.Store().size(), 0u);
    g.Run(1.1);
    EXPECT_TRUE(g.Shown("OptionsPanel"));
}

TEST(GameScenes, TheMenuChoosesAPlaceAndStartsPlay) {
    Game g;
    g.Load(SceneNames::menuBuildIndex);
    g.Click("MainPanel: Free roam");
    g.Run(1.1);
    ASSERT_TRUE(g.Shown("FreeRoamPanel"));
    EXPECT_EQ(CurrentGameState(g.world).gameMode, 1);
    // Twelve presses from area 0 must stop at 9; wrapping round ten areas would give 2. The
    // surplus presses are not remembered either, so one Previous leads straight to 8.
    for (int i = 0; i < 12; ++i) g.Click("FreeRoamPanel: Next");
    EXPECT_EQ(CurrentGameState(g.world).area, 9);
    g.Click("FreeRoamPanel: Previous");
    EXPECT_EQ(CurrentGameState(g.world).area, 8);

    // Play loads the world as soon as the click is over.
    g.Click("FreeRoamPanel: Play");
    EXPECT_EQ(g.world.scenes().active_name(), SceneNames::worldSceneName);

    // Items enough for every challenge.
    g.Store().set_int(StoreKeys::collectiblesFoundCount, 300);
    g.Load(SceneNames::menuBuildIndex);  // back with free roam: its panel shows
    g.Click("FreeRoamPanel: Back");
    g.Run(1.1);
    g.Click("MainPanel: Challenges");
    g.Run(1.1);
    g.Click("ChallengesPanel: Platform stages");
    g.Run(1.1);
    ASSERT_TRUE(g.Shown("EventPanel"));
    EXPECT_EQ(CurrentGameState(g.world).gameMode, 12);
    g.Click("EventPanel: Next");
    // In this mode Next moves the stage, where in free roam it moved the area. The area expected
    // is 1, not the 8 chosen earlier.
    EXPECT_EQ(CurrentGameState(g.world).stage, 1);
    EXPECT_EQ(CurrentGameState(g.world).area, 1);
}

TEST(GameScenes, TheMenuShowsThePanelOfTheReturningMode) {
    Game g;
    g.Load(SceneNames::menuBuildIndex);
    // The first load is there to provide a game state to write to; the second reads the mode from
    // it and picks the panel.
    CurrentGameState(g.world).gameMode = 4;
    g.Load(SceneNames::menuBuildIndex);
    EXPECT_TRUE(g.Shown("EventPanel"));
    EXPECT_FALSE(g.Shown("MainPanel"));
    // Set before Back is pressed, so Back must leave the mode alone for the reload to show the
    // ring flight panel.
    CurrentGameState(g.world).gameMode = 2;
    g.Click("EventPanel: Back");
    g.Run(1.1);
    g.Click("MainPanel: Reload");
    g.Run(0.1);
    EXPECT_TRUE(g.Shown("RingFlightPanel"));
}

TEST(GameScenes, QuitFromTheMenuKeepsThePlayTime) {
    Game g;
    g.Load(SceneNames::menuBuildIndex);
    g.Run(3.0);
    g.Click("MainPanel: Quit");
    EXPECT_TRUE(g.world.quit_requested());
    // One step of 0.05 in Load and 3.0 seconds of running make 3.05; the tolerance allows for
    // about one step more or less.
    EXPECT_NEAR(g.Store().get_float(StoreKeys::playTimeTotal, 0.0f), 3.05f, 0.06f);
}

}  // namespace
