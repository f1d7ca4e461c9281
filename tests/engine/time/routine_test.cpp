/*
 * Tests code that runs later in game time: routines that suspend at co_await, handlers called by
 * name after a delay, and work posted from another thread. The tests advance the clock themselves
 * by stepping the world, so expected results follow from the number of frames and their length.
 * Waiter and Caller record the world time at which they run, and the tests compare those records
 * with running counts and log entries.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/world.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/scheduler.h"

namespace {

using engine::Routine;
using engine::World;

struct Waiter : engine::Component {
    std::vector<double> fired;
    Routine after(double s) {
        co_await engine::wait(s);
        fired.push_back(world().time().time);
    }
    Routine twice() {
        co_await engine::wait(0.5);
        fired.push_back(world().time().time);
        co_await engine::wait(0.5);
        fired.push_back(world().time().time);
    }
    // Suspends first, so the failing lookup happens inside a later frame and not within
    // start_routine. The -1 would appear in fired only if the routine carried on past the missing
    // object.
    Routine reach_missing() {
        co_await engine::next_frame();
        world().find("nobody")->set_active(false);
        fired.push_back(-1);
    }
};

struct RoutineTest : ::testing::Test {
    World world;
    // Initialised from world, so it must stay declared after it: members are constructed in
    // declaration order.
    Waiter& w = world.create("w").add<Waiter>();
    void frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
};

TEST_F(RoutineTest, WaitsGameTimeAndResumesInTheFrameItFallsDue) {
    w.start_routine(w.after(0.9));
    frames(8);
    EXPECT_TRUE(w.fired.empty());
    frames(1);  // 0.1 nine times is a hair under 0.9: still due in this frame
    ASSERT_EQ(w.fired.size(), 1u);
    EXPECT_NEAR(w.fired[0], 0.9, 1e-9);
}

TEST_F(RoutineTest, ZeroWaitEndsAtTheNextFrame) {
    w.start_routine(w.after(0.0));
    EXPECT_TRUE(w.fired.empty());
    frames(1);
    EXPECT_EQ(w.fired.size(), 1u);
}

TEST_F(RoutineTest, SeveralInstancesRunIndependently) {
    w.start_routine(w.after(0.2));
    w.start_routine(w.after(0.4));
    w.start_routine(w.twice());
    // Ten frames of 0.1 s cover both single waits and the two 0.5 s waits of twice(), giving 1 + 1
    // + 2 = 4 entries.
    frames(10);
    EXPECT_EQ(w.fired.size(), 4u);
}

TEST_F(RoutineTest, StopsWhenTheObjectIsHiddenButNotWhenTheComponentIsDisabled) {
    w.start_routine(w.after(0.3));
    w.set_enabled(false);
    frames(4);
    EXPECT_EQ(w.fired.size(), 1u);  // disabling the component did not stop it

    w.start_routine(w.after(0.3));
    w.object().set_active(false);
    // No frame runs between hiding and showing, so the routine has to be ended by the change
    // itself; a check made once a frame would miss it.
    w.object().set_active(true);
    frames(5);
    EXPECT_EQ(w.fired.size(), 1u);  // hiding the object ended it for good
}

TEST_F(RoutineTest, RefusedOnAnInactiveObject) {
    w.object().set_active(false);
    auto id = w.start_routine(w.after(0.1));
    EXPECT_FALSE(id);
    EXPECT_TRUE(world.log().contains(engine::LogLevel::Warning, "refused"));
    // Showing the object afterwards must not revive the refused routine, even though the three
    // frames outlast its 0.1 s wait.
    w.object().set_active(true);
    frames(3);
    EXPECT_TRUE(w.fired.empty());
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDestroyed) {
    w.start_routine(w.after(0.5));
    world.destroy(w.object());
    // One frame of 0.1 s is too short for the 0.5 s wait to finish, so a count of zero can only
    // come from the destruction.
    frames(1);
    EXPECT_EQ(world.routines().running_count(), 0u);
}

TEST(Routines, EndWhenTheirSceneUnloads) {
    World world;
    world.scenes().add(0, "first", [](World& wd) {
        auto& c = wd.create("holder").add<Waiter>();
        c.start_routine(c.after(0.5));
    });
    world.scenes().add(1, "second", [](World&) {});
    world.scenes().load(0);
    EXPECT_EQ(world.routines().running_count(), 1u);
    // No frame is stepped in this test, so the count falls through the scene change alone.
    world.scenes().load(1);
    EXPECT_EQ(world.routines().running_count(), 0u);
}

TEST_F(RoutineTest, MissingObjectEndsTheDelayedStep) {
    w.start_routine(w.reach_missing());
    frames(3);
    EXPECT_TRUE(w.fired.empty());
    EXPECT_EQ(world.routines().running_count(), 0u);
    EXPECT_TRUE(world.log().contains("Waiter delayed step"));
}

TEST_F(RoutineTest, StopOneRoutine) {
    auto a = w.start_routine(w.after(0.2));
    w.start_routine(w.after(0.2));
    w.stop_routine(a);
    // Both waits would be over within 0.3 s; the single entry belongs to the routine that was not
    // stopped.
    frames(3);
    EXPECT_EQ(w.fired.size(), 1u);
}

struct Caller : engine::Component {
    int calls = 0;
    std::vector<double> at;
    void Tick() {
        ++calls;
        at.push_back(world().time().time);
    }
    const engine::HandlerTable* handlers() const override {
        // Built once and shared by all instances. Being static, it outlives the call, which keeps
        // the returned pointer valid.
        static const auto table = engine::HandlerTable().add("Tick", &Caller::Tick);
        return &table;
    }
};

TEST(DelayedCalls, RepeatingCallFirstAfterDelayThenEveryPeriodWithoutDrift) {
    World world;
    auto& c = world.create("c").add<Caller>();
    c.invoke_repeating("Tick", 0.1, 0.2);
    for (int i = 0; i < 100; ++i) world.step(1.0 / 60.0);  // 1.6667 s
    // Due at 0.1, 0.3, ... 1.5: eight calls; frames of 1/60 s never line up, yet none is lost.
    EXPECT_EQ(c.calls, 8);
    ASSERT_FALSE(c.at.empty());
    EXPECT_NEAR(c.at[0], 0.1, 1.0 / 60.0);
    // The 30 further frames bring the clock to about 2.17 s, past the due times 1.7, 1.9 and 2.1,
    // so a call left in place would raise the count to 11.
    c.cancel_invoke("Tick");
    for (int i = 0; i < 30; ++i) world.step(1.0 / 60.0);
    EXPECT_EQ(c.calls, 8);
}

TEST(DelayedCalls, UnknownHandlerIsLoggedAndDestroyedOwnerIsSkipped) {
    World world;
    auto& c = world.create("c").add<Caller>();
    c.invoke("Nope", 0.1);
    // The error is expected straight after invoke, before any frame: the name is looked up when
    // the call is requested, not when it falls due.
    EXPECT_TRUE(world.log().contains(engine::LogLevel::Error, "no handler 'Nope'"));
    c.invoke("Tick", 0.1);
    EXPECT_TRUE(c.is_invoking("Tick"));
    world.destroy(c.object());
    world.step(0.05);
    // The clock is now at 0.15 s, past the due time of 0.1 s, so the entry must have left the
    // queue although its owner is gone.
    world.step(0.1);
    EXPECT_EQ(world.delayed_calls().count(), 0u);
}

TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsAtTheNextFrame) {
    World world;
    int ran = 0;
    std::thread t([&] { world.post([&] { ++ran; }); });
    // Joining first guarantees that the post has happened and that reading ran is no data race.
    // The zero that follows then shows the work is waiting for a frame.
    t.join();
    EXPECT_EQ(ran, 0);
    world.step(0.02);
    EXPECT_EQ(ran, 1);
}

}  // namespace
