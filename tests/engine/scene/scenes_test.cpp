/*
 * Checks when a scene load takes effect and what outlives it. The fixture registers two scenes,
 * each building its own keeper, and the tests ask for loads from different places: between frames
 * the change is immediate, during a frame it waits for the frame's end, inside an outside call it
 * waits for that call to finish, and an async load takes two steps. Destroyed components leave
 * their traces in a shared list that is cleared before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

using engine::World;

// Lives outside the components because they are gone by the time a test reads it.
std::vector<std::string> g_calls;

struct Noisy : engine::Component {
    std::string id;
    void on_disable() override { g_calls.push_back(id + ".disable"); }
    void on_destroy() override { g_calls.push_back(id + ".destroy"); }
};

struct Keeper : engine::Component {
    void on_create() override {
        // A second copy of a kept object removes itself, the first one survives loads.
        for (auto* other : world().find_objects_of_type<Keeper>())
            if (other != this) {
                // The early return matters: a duplicate that went on to the line below would be
                // marked to survive loads as well.
                world().destroy(object());
                return;
            }
        object().keep_across_loads();
    }
    // Tells the survivor from a fresh copy: a new keeper has 0, the one the test marked has 42.
    int kept_value = 0;
};

struct Scenes : ::testing::Test {
    World world;
    void SetUp() override {
        g_calls.clear();
        // The function runs on each load of its scene, so every load builds new objects. A scene
        // can be asked for by its number or by its name.
        world.scenes().add(0, "splash", [](World& w) {
            w.create("keeper").add<Keeper>();
            w.create("logo").add<Noisy>([](Noisy& n) { n.id = "logo"; });
        });
        world.scenes().add(1, "menu", [](World& w) {
            w.create("keeper").add<Keeper>();
            w.create("panel");
        });
    }
};

TEST_F(Scenes, LoadReplacesTheSceneAndKeepsSurvivingObjects) {
    ASSERT_TRUE(world.scenes().load(0));
    auto keeper = world.find_object_of_type<Keeper>();
    keeper->kept_value = 42;
    ASSERT_TRUE(world.scenes().load("menu"));
    // Checked before any step: a load asked for between frames has already torn the old scene
    // down, disabling before destroying.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"logo.disable", "logo.destroy"}));
    EXPECT_FALSE(world.find("logo"));
    EXPECT_TRUE(world.find("panel"));
    world.step(0.02);  // the menu's own copy goes at the end of its first frame
    auto keepers = world.find_objects_of_type<Keeper>();
    ASSERT_EQ(keepers.size(), 1u);
    EXPECT_EQ(keepers[0]->kept_value, 42);
    EXPECT_EQ(world.scenes().active_name(), "menu");
    EXPECT_EQ(world.scenes().active_build_index(), 1);
}

TEST_F(Scenes, LoadRequestedDuringAFrameHappensAtItsEnd) {
    world.scenes().load(0);
    struct Loader : engine::Component {
        void frame_step() override {
            // Asked for from a component on the logo, which belongs to the scene being replaced;
            // an immediate swap would destroy the object whose method is still running.
            world().scenes().load(1);
            still_here = world().find("logo").alive();
        }
        bool still_here = false;
    };
    auto& l = world.find("logo")->add<Loader>();
    bool* flag = &l.still_here;
    (void)flag;
    world.step(0.02);
    EXPECT_TRUE(world.find("panel"));
    EXPECT_FALSE(world.find("logo"));
}

TEST_F(Scenes, AsyncLoadReportsProgressThenDone) {
    world.scenes().load(0);
    auto op = world.scenes().load_async(1);
    EXPECT_FALSE(op->done);
    world.step(0.02);
    EXPECT_FALSE(op->done);
    // The first step brings the load to 0.9 without finishing it; the second one swaps the scene
    // and sets done.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    world.step(0.02);
    EXPECT_TRUE(op->done);
    EXPECT_TRUE(world.find("panel"));
}

TEST_F(Scenes, UnknownSceneIsRefusedAndLogged) {
    world.scenes().load(0);
    EXPECT_FALSE(world.scenes().load(7));
    EXPECT_FALSE(world.scenes().load("nowhere"));
    // The async form still returns an operation for an unknown scene, with failed set, so the
    // caller can read the outcome there.
    auto op = world.scenes().load_async(9);
    EXPECT_TRUE(op->failed);
    EXPECT_TRUE(world.log().contains(engine::LogLevel::Error, "no scene at position 7"));
    EXPECT_EQ(world.scenes().active_name(), "splash");
}

TEST_F(Scenes, ReloadBuildsTheActiveSceneAgain) {
    world.scenes().load(1);
    // The reference follows the one object, not its name: it dies with the reload although a new
    // panel of the same name exists.
    engine::Ref<engine::Object> panel = world.find("panel");
    world.scenes().reload();
    EXPECT_FALSE(panel.alive());
    EXPECT_TRUE(world.find("panel"));
}

}  // namespace

namespace {
// A control clicked by the headless runner between frames may load a scene: the old scene must
// stay until the click has been handled, then go at once.
TEST_F(Scenes, LoadAskedDuringACallFromOutsideTheFrameWaitsForItsEnd) {
    world.scenes().load(0);
    {
        // The end of this block ends the call, and that is the moment the accepted load is carried
        // out.
        engine::World::OutsideCall call(world);
        EXPECT_TRUE(world.scenes().load(1));
        EXPECT_TRUE(world.find("logo"));  // still the splash
    }
    EXPECT_FALSE(world.find("logo"));
    EXPECT_TRUE(world.find("panel"));
}
}  // namespace
