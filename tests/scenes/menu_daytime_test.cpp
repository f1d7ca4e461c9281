#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/store/store.h"
#include "engine/ui/click.h"
#include "game/menus/main_menu.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "scenes/registry.h"
#include "tests/support/expect_near.h"

namespace {

using K = StoreKeys;
using engine::Vec3;

// The menu scene as the game builds it, loaded on the store the test fills first.
struct Menu {
    engine::World world;

    Menu() { scenes::register_all(world); }
    MainMenu& Load() {
        world.scenes().load(SceneNames::menuBuildIndex);
        world.run_for(0.3, 0.05);
        return *world.find_object_of_type<MainMenu>();
    }
};

Vec3 At(const engine::Ref<engine::Object>& o) { return o->transform().local_position(); }
Vec3 Scale(const engine::Ref<engine::Object>& o) { return o->transform().local_scale(); }

// The lens overlay is laid out from the stored lens options at the menu's start.
TEST(MenuLook, TheLensOverlayFollowsTheStoredLensOptions) {
    {
        Menu m;
        m.world.store().set_int(K::lensFixSetting, 1);
        m.world.store().set_int(K::lensSpacing, 0);
        MainMenu& menu = m.Load();
        EXPECT_FALSE(menu.lensOverlayA1->active_self());
        EXPECT_TRUE(menu.lensOverlayB1->active_self() && menu.lensOverlayB2->active_self());
        testsupport::expect_near(At(menu.lensOverlayB1), Vec3(-0.433f, 0.0f, -0.08736998f), 1e-6f);
        testsupport::expect_near(At(menu.lensOverlayB2), Vec3(0.434f, 0.0f, -0.08736998f), 1e-6f);
        testsupport::expect_near(Scale(menu.lensOverlayB1), Vec3(34.71075f, 35.0f, 10.0f), 1e-5f);
        // The hidden pair is placed all the same.
        testsupport::expect_near(At(menu.lensOverlayA2), Vec3(-0.485f, 0.0f, 0.0f), 1e-6f);
    }
    {
        Menu m;
        m.world.store().set_int(K::lensSpacing, 10);
        MainMenu& menu = m.Load();
        EXPECT_TRUE(menu.lensOverlayA1->active_self());
        EXPECT_FALSE(menu.lensOverlayB1->active_self());
        EXPECT_NEAR(At(menu.lensOverlayA1).x, 0.625f, 1e-6f);
        EXPECT_NEAR(At(menu.lensOverlayA2).x, -0.625f, 1e-6f);
        EXPECT_NEAR(Scale(menu.lensOverlayA1).x, 0.87f, 1e-6f);
        EXPECT_NEAR(At(menu.lensOverlayB1).x, -0.573f, 1e-6f);
        EXPECT_NEAR(At(menu.lensOverlayB2).x, 0.574f, 1e-6f);
        EXPECT_NEAR(Scale(menu.lensOverlayB2).x, 34.54075f, 1e-4f);
    }
    {
        // A spacing the options screen can store beyond the table leaves the overlays alone.
        Menu m;
        m.world.store().set_int(K::lensSpacing, 11);
        MainMenu& menu = m.Load();
        testsupport::expect_near(At(menu.lensOverlayA1), Vec3(0.0f), 1e-6f);
    }
}

// The menu's copy of the world's look, set up by its daytime procedure: the day base shader is
// one its materials keep, the shader-5 materials keep the day colour and take the special colour
// second, and each set-up shows one root only.
TEST(MenuLook, TheDaytimePreviewTakesTheMenusOwnSteps) {
    Menu m;
    MainMenu& menu = m.Load();
    auto material = [&](int shader) -> engine::Material& { return *menu.worldMaterials.at(static_cast<std::size_t>(shader)); };
    auto colour = [&](int shader) { return material(shader).get_color(DaytimeLook::colorProperty, {}); };
    auto second = [&](int shader) { return material(shader).get_color(MainMenu::secondColorProperty, {}); };
    auto set = [&](int daytime, int weather) {
        m.world.store().set_int(K::daytimeSetting, daytime);
        m.world.store().set_int(K::weatherPreset, weather);
        menu.SetupDaytime();
    };
    const auto& c = menu.materialColors;
    const engine::ShaderRef dayBase = material(0).shader();

    set(0, 0);
    EXPECT_EQ(colour(0), c[4]);
    EXPECT_EQ(material(1).shader(), dayBase);  // the night base becomes the day base
    EXPECT_TRUE(menu.dayNightRoots[0]->active_self());
    EXPECT_FALSE(menu.dayNightRoots[1]->active_self());

    set(1, 0);
    EXPECT_EQ(material(0).shader(), dayBase);
    EXPECT_EQ(colour(0), c[1]);
    EXPECT_EQ(material(1).shader(), dayBase);  // kept by day, it stays at night
    EXPECT_EQ(colour(5), c[0]);
    EXPECT_EQ(second(5), c[1]);
    EXPECT_EQ(colour(6), c[1]);
    EXPECT_FALSE(menu.dayNightRoots[0]->active_self());
    EXPECT_TRUE(menu.dayNightRoots[1]->active_self());
    const int area = CurrentGameState(m.world).area;
    EXPECT_TRUE(menu.areaNightLights.at(static_cast<std::size_t>(area))->active_self());

    // Heavy weather by day: the special colour is the overcast one, the night lights stay off as
    // the day left them (the world lights its area's), and the menu's one list of effects shows
    // whatever the mode.
    CurrentGameState(m.world).gameMode = 2;
    set(0, 4);
    EXPECT_EQ(colour(5), c[0]);
    EXPECT_EQ(second(5), c[2]);
    EXPECT_EQ(colour(6), c[2]);
    EXPECT_FALSE(menu.areaNightLights.at(static_cast<std::size_t>(area))->active_self());
    EXPECT_FALSE(menu.weatherEffectObjects[0]->active_self());
    EXPECT_TRUE(menu.weatherEffectObjects[1]->active_self());
    EXPECT_EQ(menu.cloudMaterial->shader(), menu.cloudShaders[1]);
    EXPECT_EQ(menu.cloudShaders[0], menu.cloudShaders[1]);
}

// The options screen's daytime control shows its choice in the menu at once.
TEST(MenuLook, TheOptionsDaytimeControlSetsThePreviewUp) {
    Menu m;
    MainMenu& menu = m.Load();
    ASSERT_TRUE(engine::click(m.world, "MainPanel: Options"));
    m.world.run_for(1.1, 0.05);
    ASSERT_TRUE(engine::click(m.world, "OptionsPanel: Daytime +"));  // day to night
    EXPECT_EQ(menu.daytime, 1);
    EXPECT_TRUE(menu.dayNightRoots[1]->active_self());
    EXPECT_TRUE(menu.nightSkyObject->active_self());
}

}  // namespace
