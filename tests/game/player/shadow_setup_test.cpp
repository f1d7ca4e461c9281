// The projected shadow's three set-ups: the options they read, the birds and the weather they
// switch, and the angles and masks they give the shadow.

#include "game/player/shadow_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "engine/store/store.h"
#include "game/menus/game_manager.h"
#include "game/player/ground_zone_tracker.h"
#include "game/player/projector_shadow.h"
#include "game/state/store_keys.h"
#include "tests/support/game_state_object.h"

namespace {

struct QuietManager : GameManager {
    void on_start() override {}
};
struct QuietTracker : GroundZoneTracker {
    void on_start() override {}
    void physics_step() override {}
};

struct SetupWorld {
    engine::World world;
    GameState* state = nullptr;
    GameManager* manager = nullptr;
    ShadowSetup* setup = nullptr;
    ProjectorShadow* shadow = nullptr;
    engine::Object* birds = nullptr;
    std::vector<engine::Object*> weather;

    explicit SetupWorld(int area = 0) {
        // Every layer named but "Terrain" (L19).
        for (std::size_t i = 0; i + 1 < ShadowSetup::layerNames.size(); ++i)
            if (world.layers().index(ShadowSetup::layerNames[i]) < 0)
                world.layers().set_name(10 + static_cast<int>(i), std::string(ShadowSetup::layerNames[i]));
        world.build([&] {
            state = &testsupport::MakeGameStateObject(world, 1, area);
            engine::Object& rig = world.create("Shadow rig");
            rig.add<engine::Projector>();
            rig.add<engine::Camera>();
            shadow = &rig.add<ProjectorShadow>();
            birds = &world.create("Birds");
            engine::Object& runner = world.create("Runner");
            auto& tracker = runner.add<QuietTracker>();
            for (int k = 0; k < 10; ++k) {
                weather.push_back(&world.create("Weather " + std::to_string(k)));
                tracker.weatherObjects.emplace_back(k == 7 ? nullptr : weather.back());
            }
            engine::Object& m = world.create("Manager");
            manager = &m.add<QuietManager>();
            setup = &m.add<ShadowSetup>();
            setup->ambientBirds = birds;
            setup->shadowObject = rig;
            setup->groundTrackerObject = runner;
            setup->firstShadowAngles = {10, 20, -30};
            setup->secondShadowAngles = {40, 50, -60};
        });
        shadow->target = nullptr;
    }
    engine::Store& Store() { return world.store(); }
    std::uint32_t Projected() { return setup->shadowObject->get_component<engine::Projector>()->ignore_layers; }
    std::uint32_t Drawn() { return setup->shadowObject->get_component<engine::Camera>()->culling_mask; }
    std::uint32_t Mask(std::initializer_list<int> labels) {
        const std::vector<int> l(labels);
        return ShadowSetup::Mask(world.layers(), l);
    }
    /// The listed weather objects shown (area 7 has none listed).
    int WeatherShown() {
        int n = 0;
        for (std::size_t k = 0; k < weather.size(); ++k) n += k != 7 && weather[k]->active_self();
        return n;
    }
};

TEST(ShadowSetup, TheMasksOfEachSetUpTheirAnglesAndAMissingLayerAsLayerThirtyOne) {
    SetupWorld w;
    const std::uint32_t casters = w.Mask({3, 8, 9, 10});
    EXPECT_EQ(w.Mask({19}), std::uint32_t{1} << 31);  // "Terrain" is not in the layer table

    w.setup->GmshadOff();
    EXPECT_TRUE(w.shadow->enabled());
    EXPECT_EQ(w.shadow->angle, engine::Vec3(10, 20, -30));
    EXPECT_EQ(w.Projected(), w.Mask({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(w.Drawn(), casters);
    EXPECT_EQ(w.shadow->ignoreLayers, 0u);  // the daylight set-up leaves the stored mask

    w.setup->Gmshad();  // by day
    EXPECT_EQ(w.shadow->angle, engine::Vec3(40, 50, -60));
    EXPECT_EQ(w.Projected(), w.Mask({1, 2, 3, 5, 6, 11, 19}));
    EXPECT_EQ(w.shadow->ignoreLayers, w.Mask({1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_NE(w.Projected() & (std::uint32_t{1} << 31), 0u);
    w.manager->daytime = 1;
    w.setup->Gmshad();
    EXPECT_EQ(w.Projected(), w.Mask({1, 2, 3, 4, 5, 6, 19}));

    w.setup->Gmshadb();
    EXPECT_EQ(w.Projected(), w.Mask({1, 2, 3, 4, 5, 6, 11}));
    EXPECT_EQ(w.shadow->ignoreLayers, w.Mask({1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(w.Drawn(), casters);
}

// With the shadows option off every set-up switches the shadow off and leaves its projector,
// masks and camera alone, after the birds and the weather.
TEST(ShadowSetup, TheShadowsOptionOffSwitchesTheShadowOff) {
    SetupWorld w;
    w.Store().set_int(StoreKeys::shadowsSetting, 1);
    w.Store().set_int(StoreKeys::birdsSetting, 1);
    w.setup->shadowObject->get_component<engine::Projector>()->ignore_layers = 0x5;
    const std::uint32_t drawn = w.Drawn();
    for (void (ShadowSetup::*operation)() : {&ShadowSetup::GmshadOff, &ShadowSetup::Gmshad, &ShadowSetup::Gmshadb}) {
        w.shadow->set_enabled(true);
        (w.setup->*operation)();
        EXPECT_FALSE(w.shadow->enabled());
        EXPECT_EQ(w.Projected(), 0x5u);
        EXPECT_EQ(w.Drawn(), drawn);
        EXPECT_EQ(w.shadow->angle, engine::Vec3(50, -30, -20));
    }
    EXPECT_EQ(w.setup->shadowsOption, 1);
    // Read again each time, the last value the default of the next read.
    w.Store().set_int(StoreKeys::shadowsSetting, 0);
    w.setup->Gmshadb();
    EXPECT_TRUE(w.shadow->enabled());
}

TEST(ShadowSetup, TheBirdsOptionShowsOrHidesTheBirdsInDaylightAndOnlyShowsThemInShade) {
    SetupWorld w;
    w.Store().set_int(StoreKeys::birdsSetting, 1);
    w.setup->GmshadOff();
    EXPECT_FALSE(w.birds->active_self());
    w.setup->Gmshad();
    w.setup->Gmshadb();
    EXPECT_FALSE(w.birds->active_self());
    w.Store().set_int(StoreKeys::birdsSetting, 0);
    w.setup->Gmshad();
    EXPECT_TRUE(w.birds->active_self());
    w.Store().set_int(StoreKeys::birdsSetting, 1);
    w.setup->Gmshadb();
    EXPECT_TRUE(w.birds->active_self());
}

// In daylight with the weather option on, the area's weather shows on half of the rolls and no
// other area's ever; with the option off the weather stays as it is. In area 4 the shade hides
// every weather object.
TEST(ShadowSetup, TheDaylightSetUpRollsTheAreasWeatherAndAreaFourHidesIt) {
    SetupWorld w(3);
    int shown = 0;
    for (int i = 0; i < 200; ++i) {
        for (engine::Object* o : w.weather) o->set_active(true);
        w.setup->GmshadOff();
        EXPECT_LE(w.WeatherShown(), 1);
        if (w.weather[3]->active_self()) ++shown;
    }
    EXPECT_GT(shown, 60);
    EXPECT_LT(shown, 140);
    w.Store().set_int(StoreKeys::weatherEffectsSetting, 1);
    for (engine::Object* o : w.weather) o->set_active(true);
    w.setup->GmshadOff();
    EXPECT_EQ(w.WeatherShown(), 9);

    w.setup->Gmshad();  // area 3: the weather stays
    EXPECT_EQ(w.WeatherShown(), 9);
    w.state->area = 4;
    w.setup->Gmshad();
    EXPECT_EQ(w.WeatherShown(), 0);
    // Area 7's empty slot: the roll shows nothing and ends quietly.
    w.state->area = 7;
    w.Store().set_int(StoreKeys::weatherEffectsSetting, 0);
    for (int i = 0; i < 10; ++i) w.setup->GmshadOff();
    EXPECT_EQ(w.WeatherShown(), 0);
    EXPECT_EQ(w.world.log().missing_counts().size(), 0u);
}

}  // namespace
