/*
 * Runs interstitial advert handles against an in-process LocalAdvertService through load, show,
 * close and destroy. The fixture registers one service with the world's Adverts, and its tests
 * create handles through that registry, so the counts read from the fixture's service reflect what
 * the handles did. Loads and closes finish in real time on another thread, so a test either steps
 * the world until a condition holds or blocks until the service is idle. The closed notice also
 * arrives off the main thread and reaches game state through World::post, whose work runs in a
 * later step.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "engine/core/world.h"
#include "engine/platform/adverts.h"
#include "engine/platform/local_advert_service.h"
#include "engine/store/store.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr std::string_view kUnitKey = "advertUnit";

// Steps the world until `done` holds or two seconds of real time pass.
template <class F>
bool step_until(World& world, F done) {
    // The limit is real time because the service's waits do not follow world time. The condition
    // is tested before the deadline, so one that already holds succeeds without a step.
    auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        world.step(0.02, 0);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class LocalAdverts : public ::testing::Test {
protected:
    void SetUp() override {
        world.store().set_string(kUnitKey, "local-test-unit");
        world.service<engine::Adverts>().set_service(service);
    }
    InterstitialAdvert create() {
        return world.service<engine::Adverts>().service().create_interstitial(world.store().get_string(kUnitKey));
    }
    World world;
    // The flag in the middle makes loads fail, as the failed-load test shows by setting it. The
    // numbers are waits in seconds, kept far below the 2 s limits of the tests.
    std::shared_ptr<LocalAdvertService> service =
        std::make_shared<LocalAdvertService>(LocalAdvertService::Settings{0.03, false, 0.03});
};

TEST_F(LocalAdverts, CloseArrivesOnAnotherThreadAndIsAppliedOnTheNextFrame) {
    const std::thread::id main_thread = std::this_thread::get_id();
    InterstitialAdvert advert = create();
    ASSERT_TRUE(advert);
    EXPECT_EQ(service->created_units(), std::vector<std::string>{"local-test-unit"});

    bool applied = false;
    std::uint64_t applied_frame = 0;
    std::promise<std::thread::id> noticed;
    // Runs on the service's thread and captures locals by reference, so the test has to wait for
    // it before leaving. The post comes before set_value, so once the future is ready the work is
    // already queued for the next step.
    advert.set_on_closed([&] {
        // The game's handler only hands the work to the main thread.
        world.post([&] {
            applied = std::this_thread::get_id() == main_thread;
            applied_frame = world.time().frame_count;
        });
        noticed.set_value(std::this_thread::get_id());
    });

    advert.load();
    EXPECT_FALSE(advert.is_loaded()) << "load returns at once";
    ASSERT_TRUE(step_until(world, [&] { return advert.is_loaded(); }));
    advert.show();
    EXPECT_TRUE(advert.is_showing());
    EXPECT_FALSE(advert.is_loaded());

    auto closed = noticed.get_future();
    ASSERT_EQ(closed.wait_for(2s), std::future_status::ready);
    EXPECT_NE(closed.get(), main_thread);
    // Posted work runs inside world.step, which this thread has not called since show, so the flag
    // must still be false.
    EXPECT_FALSE(applied) << "nothing runs on the main thread before the next frame";
    world.step(0.02, 0);
    EXPECT_TRUE(applied);
    // Equal numbers mean the posted work ran after the frame count had advanced for this step.
    EXPECT_EQ(applied_frame, world.time().frame_count);
    EXPECT_FALSE(advert.is_showing());
    EXPECT_FALSE(advert.is_loaded()) << "a shown advert is used up";
    EXPECT_EQ(service->counts().shows, 1);
    EXPECT_EQ(service->counts().closes, 1);
}

TEST_F(LocalAdverts, AFailedLoadLeavesItNotLoadedAndShowIgnored) {
    service->set_settings({0.01, true, 0.01});
    InterstitialAdvert advert = create();
    bool closed = false;
    advert.set_on_closed([&] { closed = true; });
    advert.load();
    ASSERT_TRUE(service->wait_until_idle(2s));
    EXPECT_FALSE(advert.is_loaded());
    EXPECT_EQ(service->counts().failed_loads, 1);
    advert.show();
    EXPECT_EQ(service->counts().ignored_shows, 1);
    // Waiting again gives a wrongly accepted show time to reach its close, so the check on closed
    // means something.
    ASSERT_TRUE(service->wait_until_idle(2s));
    EXPECT_FALSE(closed);

    service->set_settings({0.01, false, 0.01});
    advert.load();
    ASSERT_TRUE(service->wait_until_idle(2s));
    EXPECT_TRUE(advert.is_loaded()) << "a failed advert may be loaded again";
}

TEST_F(LocalAdverts, DestroyedAndAbsentAdvertsAnswerNotLoadedAndIgnoreShow) {
    InterstitialAdvert absent = world.service<engine::Adverts>().service().create_interstitial("");
    EXPECT_FALSE(absent);
    // A handle that tests false still accepts calls. They do nothing, so the service's load count
    // stays 0.
    absent.load();
    absent.show();
    EXPECT_FALSE(absent.is_loaded());
    EXPECT_EQ(service->counts().loads, 0);

    InterstitialAdvert loaded = create();
    loaded.load();
    ASSERT_TRUE(service->wait_until_idle(2s));
    ASSERT_TRUE(loaded.is_loaded());
    // Both handles refer to one advert. Destroying through the first empties that handle, while
    // the second still refers to the advert and shows its state.
    InterstitialAdvert other_handle = loaded;
    loaded.destroy();
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(other_handle.is_loaded()) << "every handle on a destroyed advert reads not loaded";
    other_handle.show();
    EXPECT_EQ(service->counts().shows, 0);

    InterstitialAdvert loading = create();
    loading.load();
    loading.destroy();
    ASSERT_TRUE(service->wait_until_idle(2s));
    EXPECT_FALSE(loading.is_loaded());

    int notices = 0;
    InterstitialAdvert showing = create();
    showing.set_on_closed([&] { ++notices; });
    showing.load();
    ASSERT_TRUE(service->wait_until_idle(2s));
    // destroy empties the handle it is called on, so a second one is kept to ask about the advert
    // afterwards.
    InterstitialAdvert keep = showing;
    showing.show();
    showing.destroy();
    ASSERT_TRUE(service->wait_until_idle(2s));
    EXPECT_EQ(notices, 0) << "a destroyed advert sends no closed notice";
    EXPECT_FALSE(keep.is_showing());
}

// The service goes away while its worker waits for a load still due: the wait ends cleanly
// (under the sanitizers a wait on the cleared task's time is a use after free).
TEST(LocalAdvertServiceShutDown, EndsWhileALoadIsStillDue) {
    // With a wait of 30 s the load cannot come due during the test, so the reset meets a worker
    // that is still waiting.
    auto service = std::make_shared<LocalAdvertService>(LocalAdvertService::Settings{30.0, false, 30.0});
    InterstitialAdvert advert = service->create_interstitial("local-test-unit");
    advert.load();
    std::this_thread::sleep_for(20ms);  // the worker is waiting now
    service.reset();
    EXPECT_FALSE(advert.is_loaded());
}

TEST(AdvertsService, StandsInLocallyUntilAnotherIsSet) {
    World world;
    auto& adverts = world.service<engine::Adverts>();
    EXPECT_NE(dynamic_cast<LocalAdvertService*>(&adverts.service()), nullptr);
    auto mine = std::make_shared<LocalAdvertService>();
    adverts.set_service(mine);
    // Comparing addresses shows that the service set is handed out itself, not a copy or a
    // wrapper.
    EXPECT_EQ(&adverts.service(), mine.get());
}

}  // namespace
