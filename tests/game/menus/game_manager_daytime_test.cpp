#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "game/menus/game_manager.h"
#include "tests/game/menus/game_manager_fixture.h"

namespace {

using namespace gmtest;

engine::ShaderRef Shader(WorldScene& s, std::string_view name) {
    return s.world.service<engine::ShaderRegistry>().find(name);
}

/// The sky's first colour tells which row of sky colours the set-up chose.
engine::Color SkyA(WorldScene& s) { return s.M().skyMaterial->get_color(GameManager::skyColorPropertyA); }

WorldScene::Options Stored(int mode, int area, int daytime, int weather) {
    return {mode, area, 0, false, [=](engine::Store& store) {
                store.set_int(StoreKeys::daytimeSetting, daytime);
                store.set_int(StoreKeys::weatherPreset, weather);
            }};
}

// With a random daytime and weather stored, one draw serves the whole world start: the sky, the
// day or night root, the fog colour and the fog distances always agree, whatever the random
// start value.
TEST(GameManagerDaytime, ARandomDaytimeAndWeatherAreDrawnOncePerSetUp) {
    int nights = 0, heavy = 0;
    for (std::uint64_t start = 1; start <= 40; ++start) {
        SCOPED_TRACE(::testing::Message() << "random start value " << start);
        WorldScene s(Stored(4, 0, 2, 5));
        s.world.random().reset(start);
        s.Start();
        const int daytime = s.M().daytime;
        const int weather = s.M().weatherPreset;
        ASSERT_TRUE(daytime == 0 || daytime == 1);
        ASSERT_TRUE(weather >= 0 && weather <= 3);
        const bool night = daytime == 1;
        const bool storm = weather == 3;
        EXPECT_EQ(SkyA(s), SkyColor(night ? 6 : storm ? 1 : 0));
        EXPECT_EQ(WorldScene::Shown(s.M().dayNightRoots), std::vector<int>{daytime});
        EXPECT_EQ(s.Render().fog_color, night   ? (engine::Color{0, 0, 0, 1})
                                        : storm ? (engine::Color{0.5f, 0.5f, 0.5f, 1})
                                                : (engine::Color{1, 1, 1, 1}));
        EXPECT_EQ(s.Render().fog_start, night ? 40.0f : storm ? 70.0f : 195.0f);
        EXPECT_EQ(s.Render().fog_end, night ? 100.0f : storm ? 150.0f : 230.0f);
        EXPECT_EQ(s.Tint(*s.lineup[0]), kTints[night ? 1 : storm ? 2 : 0]);
        nights += night ? 1 : 0;
        heavy += storm ? 1 : 0;
    }
    EXPECT_GT(nights, 0);
    EXPECT_LT(nights, 40);
    EXPECT_GT(heavy, 0);
}

// Each set-up of its own draws again: day and night come about equally often, and a random
// weather is never the heaviest one.
TEST(GameManagerDaytime, EachSetUpDrawsAgain) {
    WorldScene s(Stored(4, 0, 2, 5));
    s.world.random().reset(77);
    s.Start();
    int nights = 0;
    int weathers[5] = {};
    for (int i = 0; i < 400; ++i) {
        s.M().SetupDaytime();
        nights += s.M().daytime;
        ++weathers[s.M().weatherPreset];
    }
    EXPECT_GT(nights, 160);
    EXPECT_LT(nights, 240);
    EXPECT_EQ(weathers[4], 0);
    for (int w = 0; w < 4; ++w) EXPECT_GT(weathers[w], 60) << w;
    // The stored choices stay as they were.
    EXPECT_EQ(s.world.store().get_int(StoreKeys::daytimeSetting, -1), 2);
    EXPECT_EQ(s.world.store().get_int(StoreKeys::weatherPreset, -1), 5);
}

TEST(GameManagerDaytime, NightInAreaSevenLightsOnlyItsLightsAndFeedsTheShaders) {
    WorldScene s(Stored(1, 7, 1, 0));
    s.Start();
    GameManager& m = s.M();
    EXPECT_EQ(WorldScene::Shown(m.areaNightLights), std::vector<int>{7});
    for (const auto& feeder : m.positionFeeders) EXPECT_TRUE(feeder->enabled());
    EXPECT_EQ(WorldScene::Shown(m.dayNightRoots), std::vector<int>{1});
    EXPECT_FALSE(m.sunObject->active_self());
    EXPECT_TRUE(m.nightSkyObject->active_self());
    const Vec3 sun = m.sunLight->transform().euler_angles();
    EXPECT_NEAR(sun.x, m.nightSunAngle + 360.0f, 1e-3f);
    EXPECT_NEAR(sun.y, 30.0f, 1e-3f);

    s.world.store().set_int(StoreKeys::daytimeSetting, 0);
    m.SetupDaytime();
    EXPECT_TRUE(WorldScene::Shown(m.areaNightLights).empty());
    for (const auto& feeder : m.positionFeeders) EXPECT_FALSE(feeder->enabled());
    EXPECT_EQ(WorldScene::Shown(m.dayNightRoots), std::vector<int>{0});
    EXPECT_TRUE(m.sunObject->active_self());
    EXPECT_FALSE(m.nightSkyObject->active_self());
    EXPECT_NEAR(m.sunLight->transform().euler_angles().x, m.daySunAngle, 1e-3f);
}

// The world materials after the set-up, by daytime and weather: their colour and shader. The
// materials are on the seven world shaders in order, then one on another shader.
TEST(GameManagerDaytime, WorldMaterialsByDaytimeAndWeather) {
    const char* day = GameManager::worldShaderNames[0].data();
    const char* night = GameManager::worldShaderNames[1].data();
    const struct {
        int daytime, weather;
        int colours[8];
        const char* fallback;
    } rows[] = {
        {0, 0, {0, 0, 0, 0, 4, 0, 0, 0}, day},
        {0, 2, {0, 0, 0, 0, 4, 0, 0, 0}, day},
        {1, 0, {1, 1, 1, 1, 1, 1, 1, 1}, night},
        {1, 3, {1, 1, 1, 1, 1, 1, 1, 1}, night},
        {0, 3, {2, 2, 2, 2, 2, 0, 2, 2}, night},
        {0, 4, {2, 2, 2, 2, 2, 2, 2, 2}, night},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "daytime " << r.daytime << " weather " << r.weather);
        WorldScene s(Stored(1, 0, r.daytime, r.weather));
        s.Start();
        const auto& materials = s.M().worldMaterials;
        for (std::size_t i = 0; i < materials.size(); ++i) {
            EXPECT_EQ(materials[i]->get_color(GameManager::colorProperty), kMaterialColors[r.colours[i]]) << i;
            const bool keeps = i >= 2 && i <= 6;
            const engine::ShaderRef expected =
                keeps ? Shader(s, GameManager::worldShaderNames[i]) : Shader(s, r.fallback);
            EXPECT_EQ(materials[i]->shader(), expected) << i;
        }
    }
}

// The sky, the cloud layer, the sun, the night sky and the weather effects by daytime, weather
// and mode (the bird modes have weather effects of their own by day).
TEST(GameManagerDaytime, SkyCloudsAndWeatherEffects) {
    enum Effects { NoEffect, World0, World1, Bird0 };
    const struct {
        int mode, daytime, weather;
        int skyA;
        bool cloudsShown, allCloudsShown, sunShown, starsShown;
        int cloudShader, cloudColour;  // -1: as the scene had it
        Effects effects;
    } rows[] = {
        {1, 0, 0, 0, false, false, true, false, -1, -1, NoEffect},
        {1, 0, 1, 0, true, false, true, false, 0, 0, NoEffect},
        {1, 0, 3, 1, true, true, false, false, 1, 2, World0},
        {1, 0, 4, 1, true, true, false, false, 1, 2, World1},
        {17, 0, 3, 1, true, true, false, false, 1, 2, Bird0},
        {1, 1, 0, 6, false, false, false, true, 1, -1, NoEffect},
        {1, 1, 2, 6, true, false, false, true, 1, 1, NoEffect},
        {2, 1, 3, 6, true, true, false, false, 1, 3, World0},
        {1, 1, 4, 6, true, true, false, false, 1, 3, World1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "mode " << r.mode << " daytime " << r.daytime << " weather " << r.weather);
        WorldScene s(Stored(r.mode, 3, r.daytime, r.weather));
        s.Start();
        GameManager& m = s.M();
        engine::Material& sky = *m.skyMaterial;
        EXPECT_EQ(SkyA(s), SkyColor(r.skyA));
        EXPECT_EQ(sky.get_color(GameManager::skyColorPropertyB), SkyColor(r.skyA == 6 ? 7 : r.skyA + 2));
        EXPECT_EQ(sky.get_color(GameManager::skyColorPropertyC), SkyColor(r.skyA == 6 ? 8 : r.skyA + 4));
        EXPECT_EQ(sky.get_float(GameManager::skyFloatPropertyA), r.daytime == 1 ? 0.85f : 8.5f);
        EXPECT_EQ(sky.get_float(GameManager::skyFloatPropertyB), r.daytime == 1 ? 1.0f : 2.06f);
        EXPECT_EQ(sky.get_texture(GameManager::skyTextureProperty), r.daytime == 1 ? m.skyCubemaps[0] : nullptr);
        EXPECT_EQ(m.clouds->active_self(), r.cloudsShown);
        if (r.allCloudsShown) {
            for (engine::Object* cloud : m.clouds->children()) EXPECT_TRUE(cloud->active_self());
        }
        EXPECT_EQ(m.sunObject->active_self(), r.sunShown);
        EXPECT_EQ(m.nightSkyObject->active_self(), r.starsShown);
        if (r.cloudShader >= 0) {
            EXPECT_EQ(m.cloudMaterial->shader(), Shader(s, GameManager::cloudShaderNames[r.cloudShader]));
        }
        if (r.cloudColour >= 0) {
            EXPECT_EQ(m.cloudMaterial->main_color(), CloudColor(r.cloudColour));
        }
        EXPECT_EQ(WorldScene::Shown(m.weatherEffectObjects),
                  r.effects == World0 ? std::vector<int>{0} : r.effects == World1 ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(WorldScene::Shown(m.birdWeatherEffectObjects), r.effects == Bird0 ? std::vector<int>{0} : std::vector<int>{});
        // Heavy weather by day lights the area's night lights.
        EXPECT_EQ(WorldScene::Shown(m.areaNightLights),
                  r.daytime == 1 || r.weather >= 3 ? std::vector<int>{3} : std::vector<int>{});
    }
}

// By day in weather 2 one draw decides for the whole cloud layer: when it fails, each cloud
// keeps what it had.
TEST(GameManagerDaytime, DayInWeatherTwoShowsEveryCloudOrLeavesThemAsTheyWere) {
    auto firstDraw = [](std::uint64_t start) { return engine::Random(start).range(0, 3); };
    std::uint64_t failing = 1, passing = 1;
    while (firstDraw(failing) != 0) ++failing;
    while (firstDraw(passing) == 0) ++passing;

    WorldScene s(Stored(1, 0, 0, 2));
    s.Start();
    GameManager& m = s.M();
    const bool pattern[4] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) m.clouds->child(i).set_active(pattern[i]);
    s.world.random().reset(failing);
    m.SetupDaytime();
    EXPECT_TRUE(m.clouds->active_self());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.clouds->child(i).active_self(), pattern[i]) << i;

    s.world.random().reset(passing);
    m.SetupDaytime();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(m.clouds->child(i).active_self()) << i;
}

// Light clouds draw each cloud on its own: about half of them in weather 1, about two in three
// in weather 2.
TEST(GameManagerDaytime, EachCloudIsDrawnOnItsOwnInLightClouds) {
    const struct {
        int daytime, weather;
        double lowest, highest;
    } rows[] = {{0, 1, 0.4, 0.6}, {1, 1, 0.4, 0.6}, {1, 2, 0.57, 0.76}};
    for (const auto& r : rows) {
        WorldScene s(Stored(1, 0, r.daytime, r.weather));
        s.world.random().reset(5);
        s.Start();
        int shown = 0;
        const int calls = 200;
        for (int i = 0; i < calls; ++i) {
            s.M().SetupDaytime();
            for (engine::Object* cloud : s.M().clouds->children()) shown += cloud->active_self() ? 1 : 0;
        }
        const double fraction = shown / (calls * 4.0);
        EXPECT_GT(fraction, r.lowest) << r.daytime << " " << r.weather;
        EXPECT_LT(fraction, r.highest) << r.daytime << " " << r.weather;
    }
}

// A stored daytime other than day, night or random leaves the look as it was: only the weather
// effects go and the characters are re-tinted.
TEST(GameManagerDaytime, AnUnknownDaytimeOnlyRetintsAndClearsTheWeatherEffects) {
    WorldScene s(Stored(1, 0, 0, 3));
    s.Start();
    GameManager& m = s.M();
    ASSERT_EQ(WorldScene::Shown(m.weatherEffectObjects), std::vector<int>{0});
    const engine::Color skyBefore = SkyA(s);
    s.world.store().set_int(StoreKeys::daytimeSetting, 3);
    m.SetupDaytime();
    EXPECT_EQ(m.daytime, 3);
    EXPECT_TRUE(WorldScene::Shown(m.dayNightRoots).empty());
    EXPECT_TRUE(WorldScene::Shown(m.weatherEffectObjects).empty());
    EXPECT_EQ(SkyA(s), skyBefore);
    EXPECT_EQ(s.Tint(*s.lineup[1]), kTints[1]);  // any daytime but 0 tints as night
    EXPECT_TRUE(s.lineup[1]->get_component<GroundZoneTracker>()->retintPending);
}

TEST(GameManagerDaytime, TheLineUpIsRetintedForDaytimeAndWeather) {
    const struct {
        int daytime, weather, tint;
    } rows[] = {{0, 0, 0}, {0, 3, 2}, {0, 4, 0}, {1, 2, 1}};
    for (const auto& r : rows) {
        WorldScene s(Stored(1, 0, r.daytime, r.weather));
        s.Start();
        for (Object* c : s.lineup) {
            EXPECT_EQ(s.Tint(*c), kTints[r.tint]) << r.daytime << " " << r.weather;
            EXPECT_TRUE(c->get_component<GroundZoneTracker>()->retintPending);
        }
    }
}

}  // namespace
