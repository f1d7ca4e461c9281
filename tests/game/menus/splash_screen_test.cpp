#include "game/menus/splash_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "tests/game/menus/menus_fixture.h"

namespace {

using menustest::RunUntil;

// The splash scene at position 0 with its four panels; the menu at position 1 notes when it came.
struct SplashWorld {
    engine::World world;
    std::vector<double> menuBuilt;

    SplashWorld() {
        world.scenes().add(SceneNames::splashBuildIndex, std::string(SceneNames::splashSceneName),
                           [](engine::World& w) {
                               auto& first = w.create("First");
                               auto& second = w.create("Second");
                               auto& third = w.create("Third");
                               auto& last = w.create("Last");
                               second.set_active(false);
                               last.set_active(false);
                               auto& label = w.create("ViewMode").add<engine::Text>();
                               w.create("Splash").add<SplashScreen>([&](SplashScreen& s) {
                                   s.firstPanel = first;
                                   s.secondPanel = second;
                                   s.thirdPanel = third;
                                   s.lastPanel = last;
                                   s.viewModeLabel = label;
                               });
                           });
        world.scenes().add(SceneNames::menuBuildIndex, std::string(SceneNames::menuSceneName),
                           [this](engine::World& w) { menuBuilt.push_back(w.time().time); });
    }

    void Start() {
        world.scenes().load(SceneNames::splashBuildIndex);
        world.step(0.05);
    }
    SplashScreen& Splash() { return *world.find_object_of_type<SplashScreen>(); }
    bool Shown(const char* name) { return static_cast<bool>(world.find(name)); }
    std::string Label() { return world.find("ViewMode")->get_component<engine::Text>()->text(); }
};

struct SplashScreenTest : ::testing::Test, SplashWorld {};

TEST_F(SplashScreenTest, TimelineChangesThePanelsAtFiveSixFifteenAndEighteenSeconds) {
    Start();
    const struct {
        double at;
        bool first, second, third, last;
    } rows[] = {
        {4.8, true, false, true, false},   // as the scene set them
        {5.2, false, true, true, false},   // 5 s: the first goes, the second comes
        {6.2, true, false, false, false},  // 6 s: the third and second go, the first is back
        {15.2, true, true, false, false},  // 15 s: first and second shown
        {18.3, true, true, false, true},   // 18 s: the last panel too
    };
    for (const auto& r : rows) {
        RunUntil(world, r.at);
        EXPECT_EQ(Shown("First"), r.first) << r.at;
        EXPECT_EQ(Shown("Second"), r.second) << r.at;
        EXPECT_EQ(Shown("Third"), r.third) << r.at;
        EXPECT_EQ(Shown("Last"), r.last) << r.at;
    }
    EXPECT_EQ(world.device().sleep_timeout, engine::DeviceInfo::kNeverSleep);
}

TEST_F(SplashScreenTest, ShowsAndKeepsTheChosenViewMode) {
    Start();
    EXPECT_EQ(Label(), "1");  // nothing stored yet: mode 0
    engine::call_handler(Splash(), "Selected", 2);
    EXPECT_EQ(Label(), "3");
    EXPECT_EQ(world.store().get_int(StoreKeys::viewMode, -1), 2);

    // The next run of the game shows the stored choice at once.
    world.scenes().load(SceneNames::splashBuildIndex);
    world.step(0.05);
    EXPECT_EQ(Label(), "3");
}

// Each continue handler goes on to the menu after its own wait, and however many continues come,
// the menu is asked for once: the first handler called decides.
TEST_F(SplashScreenTest, ContinueHandlersLoadTheMenuOnceAfterOneOrFourSeconds) {
    using Calls = std::vector<std::pair<double, const char*>>;
    const struct {
        const char* what;
        Calls calls;
        double loadAt;  // when the splash asks for the menu
    } cases[] = {
        {"Adclosed at 2 s", {{2.0, "Adclosed"}}, 3.0},
        {"Ldone at 2 s", {{2.0, "Ldone"}}, 6.0},
        {"Adclosed twice", {{2.0, "Adclosed"}, {2.5, "Adclosed"}}, 3.0},
        {"Ldone, then Adclosed", {{2.0, "Ldone"}, {3.0, "Adclosed"}}, 6.0},
        {"Adclosed, then Ldone", {{2.0, "Adclosed"}, {2.2, "Ldone"}}, 3.0},
    };
    for (const auto& c : cases) {
        SplashWorld f;
        f.Start();
        std::optional<double> askedAt;
        for (const auto& [at, handler] : c.calls) {
            RunUntil(f.world, at);
            engine::call_handler(f.Splash(), handler);
        }
        while (f.world.time().time < 12.0) {
            f.world.step(0.05);
            if (!askedAt && f.world.scenes().load_pending()) askedAt = f.world.time().time;
        }
        ASSERT_TRUE(askedAt) << c.what;
        EXPECT_NEAR(*askedAt, c.loadAt, 0.11) << c.what;
        EXPECT_EQ(f.menuBuilt.size(), 1u) << c.what;
        EXPECT_EQ(f.world.scenes().active_build_index(), SceneNames::menuBuildIndex) << c.what;
    }
}

TEST_F(SplashScreenTest, PanelsKeepChangingWhileTheMenuLoadIsPending) {
    Start();
    RunUntil(world, 2.0);
    engine::call_handler(Splash(), "Ldone");
    RunUntil(world, 5.2);
    EXPECT_FALSE(Shown("First"));
    EXPECT_TRUE(Shown("Second"));
    EXPECT_TRUE(menuBuilt.empty());
}

}  // namespace
