// Free roam as the transcript tells it: the pop-up's count each time it comes up or changes, a
// chaser's catch and the trip back once each, and the lift setting off and coming to rest.

#include "app/transcript_free_roam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/state/chaser_npc.h"
#include "game/state/lifter.h"
#include "scenes/world/world_scene.h"
#include "tests/game/state/game_state_scene.h"

namespace {

using N = scenes::WorldNames;
using Rows = std::vector<std::string>;

struct Watched {
    engine::World world;
    engine::Object* popup = nullptr;
    engine::Text* count = nullptr;
    engine::Object* caught = nullptr;
    ChaserNpc* chaser = nullptr;
    Lifter* lift = nullptr;
    app::FreeRoamWatch watch;
    Rows told;

    Watched() {
        world.build([&] {
            gametest::MakeGameState(world, 1, 2);
            popup = &world.create(N::collectionPopup);
            count = &world.create("Count", popup).add<engine::Text>();
            popup->set_active(false);
            caught = &world.create(N::caughtMessage);
            caught->add<engine::Text>().set_text("Caught!");
            caught->set_active(false);
            // Switched off: the test moves them by hand.
            engine::Object& dog = world.create("Chasing dog");
            chaser = &dog.add<ChaserNpc>();
            chaser->set_enabled(false);
            engine::Object& platform = world.create("Lift");
            lift = &platform.add<Lifter>();
            lift->set_enabled(false);
        });
        watch.reset(world);
    }
    ~Watched() { gametest::ExpectNoProblems(world); }
    /// One frame: what the watch tells after it.
    Rows Frame() {
        told.clear();
        world.step(0.02, 1);
        watch.after_frame(world, [&](const app::Line& line, app::Detail) { told.push_back(line.text()); });
        return told;
    }
    void LiftAt(float y) {
        engine::Vec3 p = lift->transform().position();
        p.y = y;
        lift->transform().set_position(p);
    }
};

TEST(FreeRoamWatch, ThePopUpIsToldWhenItComesUpAndWhenAFurtherPickUpChangesItsCount) {
    Watched w;
    w.count->set_text("1 gems found");
    w.popup->set_active(true);
    EXPECT_EQ(w.Frame(), Rows{"pop-up: 1 gems found"});
    EXPECT_EQ(w.Frame(), Rows{});
    w.count->set_text("2 gems found");
    EXPECT_EQ(w.Frame(), Rows{"pop-up: 2 gems found"});
    w.popup->set_active(false);
    EXPECT_EQ(w.Frame(), Rows{});
    // The same count coming up again (an item taken a second time) is a new pop-up.
    w.popup->set_active(true);
    EXPECT_EQ(w.Frame(), Rows{"pop-up: 2 gems found"});
}

TEST(FreeRoamWatch, ACatchAndItsTripBackAreToldOnceEach) {
    Watched w;
    w.caught->set_active(true);
    w.chaser->resetPending = true;
    EXPECT_EQ(w.Frame(), Rows{"caught: Caught!"});
    EXPECT_EQ(w.Frame(), Rows{});
    w.chaser->resetPending = false;
    EXPECT_EQ(w.Frame(), Rows{"taken back to where you entered the area (Chasing dog goes home)"});
    // The message still up after the trip back tells nothing more.
    EXPECT_EQ(w.Frame(), Rows{});
}

TEST(FreeRoamWatch, TheLiftIsToldSettingOffAndComingToRestAtAnEndOrOnTheWay) {
    const struct {
        const char* what;
        float from;
        std::vector<float> heights;  // one a frame
        Rows told;
    } cases[] = {
        {"up to the top", Lifter::bottomHeight, {-364.0f, -363.9f, -100.0f, 0.0f, 0.0f},
         {"lift: going up", "lift: arrived at the top"}},
        {"down to the bottom", 0.0f, {0.0f, -0.1f, -200.0f, Lifter::bottomHeight, Lifter::bottomHeight},
         {"lift: going down", "lift: arrived at the bottom"}},
        {"held on the way and on again", -300.0f, {-300.1f, -300.1f, -300.1f, -300.2f, -300.3f},
         {"lift: going down", "lift: stopped", "lift: going down"}},
        {"resting", Lifter::bottomHeight, {Lifter::bottomHeight, Lifter::bottomHeight}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Watched w;
        w.LiftAt(c.from);
        w.watch.reset(w.world);
        Rows all;
        for (float y : c.heights) {
            w.LiftAt(y);
            for (const std::string& line : w.Frame()) all.push_back(line);
        }
        EXPECT_EQ(all, c.told);
    }
}

}  // namespace
