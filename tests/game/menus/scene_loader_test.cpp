#include "game/menus/scene_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/state/game_state.h"
#include "tests/game/menus/menus_fixture.h"

namespace {

using menustest::AddGameState;
using menustest::RunUntil;

// A scene at position 0 carrying the loader, and scenes at 3, 5 and 7 that note when they came.
struct LoaderWorld {
    engine::World world;
    std::vector<std::pair<int, double>> loaded;

    explicit LoaderWorld(int area = 0) {
        world.scenes().add(0, "Loading", [](engine::World& w) {
            auto& text = w.create("LoadingText").add<engine::Text>();
            auto& indicator = w.create("Indicator");
            indicator.set_active(false);
            w.create("Loader").add<SceneLoader>([&](SceneLoader& l) {
                l.loadingText = text;
                l.loadingT = indicator;
            });
        });
        for (int position : {3, 5, 7})
            world.scenes().add(position, "Scene" + std::to_string(position),
                               [this, position](engine::World& w) { loaded.emplace_back(position, w.time().time); });
        AddGameState(world, 1, area);
        world.scenes().load(0);
    }
    SceneLoader& Loader() { return *world.find_object_of_type<SceneLoader>(); }
    engine::Text& Text() { return *world.find("LoadingText")->get_component<engine::Text>(); }
};

TEST(SceneLoader, TheFirstHandlerDecidesTheOneLoad) {
    LoaderWorld w;
    w.world.step(0.05);
    engine::call_handler(w.Loader(), "LoadingScene", 3);
    engine::call_handler(w.Loader(), "LoadingSceneB");
    EXPECT_EQ(w.Text().text(), "");  // the later call only pulses
    EXPECT_FALSE(w.world.find("Indicator"));
    RunUntil(w.world, 1.9);
    EXPECT_TRUE(w.loaded.empty());
    RunUntil(w.world, 3.0);
    ASSERT_EQ(w.loaded.size(), 1u);
    EXPECT_EQ(w.loaded[0].first, 3);
    EXPECT_NEAR(w.loaded[0].second, 2.1, 0.11);  // 2 s after the call, and a frame of loading
}

// (One game state lives at a time, so each world has its own block.)
TEST(SceneLoader, LoadsThePositionAfterTheAreaCurrentWhenThePauseIsOver) {
    {
        LoaderWorld w(4);
        w.world.step(0.05);
        w.Loader().LoadingSceneB();
        EXPECT_EQ(w.Text().text(), SceneLoader::loadingMessage);
        EXPECT_TRUE(w.world.find("Indicator"));
        RunUntil(w.world, 3.0);
        ASSERT_EQ(w.loaded.size(), 1u);
        EXPECT_EQ(w.loaded[0].first, 5);
    }
    LoaderWorld later(4);
    later.world.step(0.05);
    later.Loader().LoadingSceneB();
    RunUntil(later.world, 1.0);
    CurrentGameState(later.world).area = 6;
    RunUntil(later.world, 3.0);
    ASSERT_EQ(later.loaded.size(), 1u);
    EXPECT_EQ(later.loaded[0].first, 7);
}

TEST(SceneLoader, PulsesTheMessageWithTheGameTime) {
    const struct {
        int quarterSeconds;
        float alpha;
    } rows[] = {{2, 0.5f}, {6, 0.5f}, {8, 0.0f}, {4, 1.0f}};
    for (const auto& r : rows) {
        LoaderWorld w;
        for (int i = 0; i < r.quarterSeconds; ++i) w.world.step(0.25);
        w.Text().set_color({0.2f, 0.4f, 0.6f, 1.0f});
        w.Loader().LoadingSceneB();
        EXPECT_NEAR(w.Text().color().a, r.alpha, 1e-5) << r.quarterSeconds;
        EXPECT_FLOAT_EQ(w.Text().color().g, 0.4f);
    }
}

// A position no scene has is refused at once and logged; it does not use up the one load.
TEST(SceneLoader, RefusesABuildPositionThatNoSceneHas) {
    {
        LoaderWorld w;
        w.world.step(0.05);
        w.Loader().LoadingScene(9);
        EXPECT_FALSE(w.Loader().loadStarted);
        EXPECT_TRUE(w.world.log().contains(engine::LogLevel::Warning, "no scene at build position 9"));
        w.Loader().LoadingScene(3);
        RunUntil(w.world, 3.0);
        ASSERT_EQ(w.loaded.size(), 1u);
        EXPECT_EQ(w.loaded[0].first, 3);
    }

    // After the pause the area's position is checked the same way: area 8 has no scene 9.
    LoaderWorld far(8);
    far.world.step(0.05);
    far.Loader().LoadingSceneB();
    RunUntil(far.world, 3.0);
    EXPECT_TRUE(far.loaded.empty());
    EXPECT_EQ(far.world.scenes().active_build_index(), 0);
    EXPECT_TRUE(far.world.log().contains(engine::LogLevel::Warning, "no scene at build position 9"));
}

}  // namespace
