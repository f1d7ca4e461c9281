#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "tests/support/temp_dir.h"

namespace {

// Progress is never lost with the process: the world flushes at every point where the game
// could be left without an orderly save.
TEST(WorldStore, FlushedAtQuitFocusLossPauseAndSceneReplacement) {
    const std::pair<const char*, std::function<void(engine::World&)>> cases[] = {
        {"quit", [](engine::World& w) { w.quit(); }},
        {"focus lost", [](engine::World& w) { w.set_focus(false); }},
        {"paused", [](engine::World& w) { w.set_paused(true); }},
        // A scene load hands the save to the saving thread and goes on; settling waits for it
        // and saves nothing of its own.
        {"scene replaced", [](engine::World& w) { w.scenes().load(1); w.store().settle(); }},
    };
    for (const auto& [what, event] : cases) {
        testsupport::TempDir dir;
        const auto file = dir.path() / "settings.db";
        {
            engine::World world;
            world.scenes().add(0, "a", [](engine::World&) {});
            world.scenes().add(1, "b", [](engine::World&) {});
            world.scenes().load(0);
            world.store().open(file);
            world.store().set_int("stepsTotal", 1234);
            event(world);
            // Read the file as the next process would, while this one is still up.
            engine::Store next;
            next.open(file);
            EXPECT_EQ(next.get_int("stepsTotal", -1), 1234) << what;
        }
    }
}

}  // namespace
