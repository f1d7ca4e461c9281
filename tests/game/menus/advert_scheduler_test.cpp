#include "game/menus/advert_scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/adverts.h"
#include "engine/platform/local_advert_service.h"
#include "engine/store/store.h"
#include "game/state/store_keys.h"
#include "game/state/event_controller.h"
#include "tests/game/menus/menus_fixture.h"

namespace {

using menustest::RunUntil;

/// An advert whose readiness the test sets; it notes what was asked of it.
struct FakeAdvert : engine::AdvertUnit {
    bool loaded = false;
    bool destroyed = false;
    int loads = 0;
    int shows = 0;
    std::function<void()> onClosed;

    void load(const engine::AdvertRequest&) override { ++loads; }
    bool is_loaded() const override { return loaded && !destroyed; }
    bool is_showing() const override { return false; }
    void show() override {
        if (is_loaded()) ++shows;
    }
    void destroy() override {
        destroyed = true;
        onClosed = nullptr;
    }
    void set_on_closed(std::function<void()> handler) override { onClosed = std::move(handler); }
};

struct FakeAdvertService : engine::AdvertService {
    std::vector<std::shared_ptr<FakeAdvert>> made;
    std::vector<std::string> units;
    engine::InterstitialAdvert create_interstitial(std::string_view unit) override {
        units.emplace_back(unit);
        made.push_back(std::make_shared<FakeAdvert>());
        return engine::InterstitialAdvert(made.back());
    }
};

// The world's advert scheduler with the two avatars' controllers, the runner's results board
// and three notice panels.
// The avatar's event controller as the scheduler sees it: its pause (the real one needs a whole
// avatar) only sets the flag, and not while the results board is up.
struct PausingController : EventController {
    void Pausedt() override {
        if (resultBoardObject->active_in_hierarchy()) return;
        paused = true;
    }
};

struct AdvertWorld {
    std::shared_ptr<engine::AdvertService> service;
    engine::World world;
    engine::Object* runner = nullptr;
    engine::Object* bird = nullptr;
    engine::Object* board = nullptr;
    AdvertScheduler* scheduler = nullptr;

    explicit AdvertWorld(std::shared_ptr<engine::AdvertService> s) : service(std::move(s)) {
        world.service<engine::Adverts>().set_service(service);
        board = &world.create("ResultBoard");
        board->set_active(false);
        runner = &world.create("RunnerAvatar");
        auto& runnerController = runner->add<PausingController>([&](EventController& c) { c.resultBoardObject = *board; });
        bird = &world.create("BirdAvatar");
        bird->set_active(false);
        auto& birdController = bird->add<PausingController>([&](EventController& c) { c.resultBoardObject = *board; });
        std::vector<engine::Ref<engine::Object>> panels;
        for (int i = 0; i < 3; ++i) {
            auto& p = world.create("Notice" + std::to_string(i));
            p.set_active(false);
            panels.emplace_back(p);
        }
        scheduler = &world.create("GameManager").add<AdvertScheduler>([&](AdvertScheduler& a) {
            a.advertTimer = 30.0f;
            a.advertInterval = 120.0f;
            a.firstController = runnerController;
            a.secondController = birdController;
            a.advertNoticePanels = panels;
            a.advertUnitId = "unit-from-the-build-settings";
        });
    }
    EventController& Runner() { return *runner->get_component<EventController>(); }
    int NoticesShown() {
        int shown = 0;
        for (int i = 0; i < 3; ++i) shown += world.find("Notice" + std::to_string(i)) ? 1 : 0;
        return shown;
    }
    /// The controller's own pause does nothing while the results board is shown.
    bool PausedtPauses(bool boardShown) {
        board->set_active(boardShown);
        return !boardShown;
    }
};

struct Faked : AdvertWorld {
    std::shared_ptr<FakeAdvertService> fake;
    Faked() : Faked(std::make_shared<FakeAdvertService>()) {}
    explicit Faked(std::shared_ptr<FakeAdvertService> f) : AdvertWorld(f), fake(std::move(f)) {}
    FakeAdvert& Advert() { return *fake->made.back(); }
};

TEST(AdvertScheduler, AsksForTheFirstAdvertAfterTenSecondsAndShowsOnTheCountdown) {
    Faked w;
    RunUntil(w.world, 9.9, 0.1);
    EXPECT_TRUE(w.fake->made.empty());
    RunUntil(w.world, 10.2, 0.1);
    ASSERT_EQ(w.fake->made.size(), 1u);
    EXPECT_EQ(w.fake->units[0], "unit-from-the-build-settings");
    EXPECT_EQ(w.Advert().loads, 1);
    w.Advert().loaded = true;

    const struct {
        double at;
        int shows;
    } rows[] = {{29.9, 0}, {30.2, 1}, {149.9, 1}, {150.2, 2}, {270.2, 3}};
    for (const auto& r : rows) {
        RunUntil(w.world, r.at, 0.1);
        EXPECT_EQ(w.Advert().shows, r.shows) << r.at;
    }
}

// What one expiry of the countdown does, by the state of the avatar's event and of the advert.
// Every expiry is a break: the event is paused with a notice whether an advert is ready or not,
// and the advert is shown only when one is.
TEST(AdvertScheduler, ScheduleTableAtAnExpiry) {
    const struct {
        const char* what;
        bool paused, loaded, boardShown;
        bool pauses, notice, shows;
    } rows[] = {
        {"running, advert ready", false, true, false, true, true, true},
        {"already paused, advert ready", true, true, false, false, false, true},
        {"running, no advert ready", false, false, false, true, true, false},
        {"paused, no advert ready", true, false, false, false, false, false},
        {"results board shown, advert ready", false, true, true, true, true, true},
    };
    for (const auto& r : rows) {
        Faked w;
        w.world.step(0.05);
        w.scheduler->RequestInterstitial();
        w.Advert().loaded = r.loaded;
        const bool pausedByPausedt = w.PausedtPauses(r.boardShown);
        w.Runner().paused = r.paused;
        w.scheduler->advertTimer = 0.01f;
        w.world.step(0.05);
        EXPECT_EQ(w.Runner().paused, r.pauses ? pausedByPausedt : r.paused) << r.what;
        EXPECT_EQ(w.NoticesShown(), r.notice ? 1 : 0) << r.what;
        EXPECT_EQ(w.Advert().shows, r.shows ? 1 : 0) << r.what;
        EXPECT_EQ(w.scheduler->advertTimer, w.scheduler->advertInterval) << r.what;
    }
}

TEST(AdvertScheduler, WaitsWhileNeitherAvatarIsActive) {
    Faked w;
    w.world.step(0.05);
    w.scheduler->RequestInterstitial();
    w.Advert().loaded = true;
    w.runner->set_active(false);
    w.scheduler->advertTimer = 0.01f;
    for (int i = 0; i < 3; ++i) w.world.step(0.05);
    EXPECT_EQ(w.Advert().shows, 0);
    EXPECT_EQ(w.NoticesShown(), 0);
    EXPECT_LE(w.scheduler->advertTimer, 0.0f);

    w.bird->set_active(true);  // the first frame with an active avatar goes on
    w.world.step(0.05);
    EXPECT_EQ(w.Advert().shows, 1);
    EXPECT_EQ(w.NoticesShown(), 1);
    EXPECT_EQ(w.scheduler->advertTimer, w.scheduler->advertInterval);
}

TEST(AdvertScheduler, AClosedAdvertIsReplacedAndADroppedOneIsNot) {
    Faked w;
    w.world.step(0.05);
    w.scheduler->RequestInterstitial();
    FakeAdvert& first = w.Advert();
    first.onClosed();
    EXPECT_EQ(w.fake->made.size(), 1u);  // the notice only queued the work
    w.world.step(0.05);
    ASSERT_EQ(w.fake->made.size(), 2u);
    EXPECT_TRUE(first.destroyed);
    EXPECT_EQ(w.Advert().loads, 1);
    EXPECT_EQ(w.fake->units[1], w.fake->units[0]);

    // Leaving an event drops the advert; a notice still on its way changes nothing.
    auto late = w.Advert().onClosed;
    w.scheduler->Desad();
    EXPECT_TRUE(w.Advert().destroyed);
    EXPECT_FALSE(w.scheduler->interstitial);
    late();
    w.world.step(0.05);
    EXPECT_EQ(w.fake->made.size(), 2u);

    // Later expiries find no advert: the break comes all the same, but no new advert is asked for.
    w.scheduler->advertTimer = 0.01f;
    w.world.step(0.05);
    EXPECT_EQ(w.NoticesShown(), 1);
    EXPECT_TRUE(w.Runner().paused);
    EXPECT_EQ(w.fake->made.size(), 2u);
}

// The stand-in service closes a shown advert from its own worker thread; the replacement is made
// on the main thread, in the next frame.
TEST(AdvertScheduler, AClosedNoticeFromAnotherThreadIsAppliedOnTheMainThread) {
    auto service = std::make_shared<engine::LocalAdvertService>(engine::LocalAdvertService::Settings{0.0, false, 0.0});
    AdvertWorld w(service);
    w.scheduler->advertTimer = 10.5f;
    RunUntil(w.world, 10.2, 0.1);
    ASSERT_TRUE(service->wait_until_idle(std::chrono::seconds(5)));
    ASSERT_TRUE(w.scheduler->interstitial.is_loaded());

    // Up to the frame in which the countdown runs out and the advert is shown; the player closes
    // it at once, on the service's thread.
    while (service->counts().shows == 0 && w.world.time().time < 12.0) w.world.step(0.1);
    ASSERT_TRUE(service->wait_until_idle(std::chrono::seconds(5)));
    EXPECT_EQ(service->counts().shows, 1);
    EXPECT_EQ(service->counts().closes, 1);
    EXPECT_EQ(service->created_units().size(), 1u);  // nothing replaced off the main thread
    EXPECT_TRUE(w.scheduler->interstitial.exists());

    w.world.step(0.1);
    EXPECT_EQ(service->created_units().size(), 2u);
    EXPECT_EQ(service->counts().loads, 2);
    ASSERT_TRUE(service->wait_until_idle(std::chrono::seconds(5)));
    EXPECT_TRUE(w.scheduler->interstitial.is_loaded());
}

// Which unit the first request asks for: the command line's for this run, else the stored
// option, else the scene's, else the service's test unit. A text that is no unit id is not
// passed on.
TEST(AdvertScheduler, TheAdvertUnitComesFromTheCommandLineTheSettingsTheSceneOrTheServicesTestUnit) {
    struct TestUnitService : FakeAdvertService {
        std::string test_unit() const override { return "service-test-unit"; }
    };
    const struct {
        const char* what;
        std::optional<std::string> override, stored;
        const char* scene;
        const char* asked;  // nullptr: nothing asked for
        bool logged;
    } cases[] = {
        {"nothing configured", {}, {}, "", "service-test-unit", false},
        {"the scene's unit", {}, {}, "scene-unit", "scene-unit", false},
        {"the stored unit", {}, "stored/unit-7", "scene-unit", "stored/unit-7", false},
        {"the command line's", "cli-unit", "stored/unit-7", "scene-unit", "cli-unit", false},
        {"no adverts from the command line", "", "stored/unit-7", "", nullptr, false},
        {"no adverts stored", {}, "", "", nullptr, false},
        {"a stored text that is no unit", {}, "unit'; drop", "", nullptr, true},
        {"a stored text far too long", {}, std::string(500, 'a'), "", nullptr, true},
    };
    for (const auto& c : cases) {
        auto fake = std::make_shared<TestUnitService>();
        Faked w(fake);
        w.scheduler->advertUnitId = c.scene;
        if (c.override) w.world.service<engine::Adverts>().set_unit_override(*c.override);
        if (c.stored) w.world.store().set_string(StoreKeys::advertUnit, *c.stored);
        RunUntil(w.world, 10.2, 0.1);
        if (c.asked) {
            ASSERT_EQ(fake->units.size(), 1u) << c.what;
            EXPECT_EQ(fake->units[0], c.asked) << c.what;
        } else {
            EXPECT_TRUE(fake->units.empty()) << c.what;
            EXPECT_FALSE(w.scheduler->interstitial.exists()) << c.what;
        }
        bool logged = false;
        for (const auto& line : w.world.log().lines()) logged |= line.level == engine::LogLevel::Error;
        EXPECT_EQ(logged, c.logged) << c.what;
    }
}

}  // namespace
