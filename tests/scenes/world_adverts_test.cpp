// The world's adverts in play: the advert scheduler asks the local advert service for its test
// unit, and when the countdown runs out the advert comes up over a paused event.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/platform/adverts.h"
#include "engine/platform/local_advert_service.h"
#include "engine/store/store.h"
#include "game/menus/advert_scheduler.h"
#include "game/state/event_controller.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "tests/support/world_play.h"

namespace {

TEST(WorldAdverts, TheTestUnitsAdvertComesUpInFreeRoam) {
    testsupport::WorldPlay g;
    auto service = std::make_shared<engine::LocalAdvertService>(engine::LocalAdvertService::Settings{0.0, false, 0.05});
    g.world.service<engine::Adverts>().set_service(service);
    g.IntoFreeRoam();
    AdvertScheduler& adverts = *g.world.find_object_of_type<AdvertScheduler>();
    adverts.advertTimer = 20.0f;  // the first break comes sooner than in the scene
    g.Run(12.0);
    ASSERT_TRUE(service->wait_until_idle(std::chrono::seconds(5)));
    EXPECT_EQ(service->created_units(), std::vector<std::string>{std::string(engine::LocalAdvertService::kTestUnit)});
    EXPECT_TRUE(adverts.interstitial.is_loaded());
    g.Run(10.0);
    EXPECT_EQ(service->counts().shows, 1);
    EXPECT_TRUE(g.Events().paused);
    EXPECT_EQ(g.Problems(), 0u);
}

}  // namespace
