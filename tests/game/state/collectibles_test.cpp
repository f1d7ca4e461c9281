/*
 * Sends the avatar onto gems, or calls a butterfly's catch step directly, then reads back what
 * that leaves behind: the stored flag and count, the pop-up's text, the sound log and whether the
 * item is still active. Each test builds its own FreeRoamScene, and the guard test builds one per
 * case, so stored flags and logged sounds start afresh. Run carries the clock across the pop-up's
 * 2 s, so the checks on either side of it depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_log.h"
#include "tests/game/state/free_roam_fixture.h"

namespace freeroamtest {
namespace {

// Adds 1 for each logged play whose clip matches and 0 for the rest. The log is not cleared here,
// so the result is a running total for the scene: a second pick-up is expected to raise it to 2.
int Plays(engine::World& w, const std::string& clip) {
    int n = 0;
    for (const auto& p : w.service<engine::AudioLog>().plays()) n += p.clip == clip;
    return n;
}

TEST(Collectible, APickUpIsStoredCountedShownAndLeavesTheWorld) {
    FreeRoamScene s;
    Object& first = s.Gem(0, {0.0f, 0.0f, 0.0f});
    s.Gem(1, {20.0f, 0.0f, 0.0f});
    s.Gem(2, {40.0f, 0.0f, 0.0f});
    // Found in an earlier game but still shown: it counts again, found anew.
    s.world.store().set_int(StoreKeys::ItemKey(StoreKeys::collectibleFound, 2), 1);

    s.MoveAvatar({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(StoredFlag(s.world, StoreKeys::collectibleFound, 0), 1);
    EXPECT_TRUE(s.popupPanel->active_self());
    // Gem 0 was just taken, gem 1 has no flag and gem 2's flag was stored beforehand: 1 + 0 + 1 =
    // 2.
    EXPECT_EQ(s.count->text(), "2 gems found");
    EXPECT_EQ(s.world.store().get_int(StoreKeys::collectiblesFoundCount, 0), 2);
    EXPECT_FALSE(first.active_self());
    EXPECT_EQ(Plays(s.world, "collect"), 1);
    EXPECT_TRUE(s.sparkle->get_component<engine::ParticleSystem>()->is_playing());

    s.Run(1.9);
    EXPECT_TRUE(s.popupPanel->active_self());
    s.Run(0.2);
    EXPECT_FALSE(s.popupPanel->active_self());
}

TEST(CollectionPopup, EveryPickUpWhileItIsUpRecountsStoresAndHidesItsItem) {
    // A second pick-up within the pop-up's 2 s used to keep its item in the world and the stored
    // count one short until the next pick-up.
    FreeRoamScene s;
    s.Gem(0, {0.0f, 0.0f, 0.0f});
    Object& second = s.Gem(1, {20.0f, 0.0f, 0.0f});
    s.MoveAvatar({0.0f, 0.0f, 0.0f});
    s.Run(1.0);
    s.MoveAvatar({20.0f, 0.0f, 0.0f});
    EXPECT_EQ(s.count->text(), "2 gems found");
    EXPECT_EQ(s.world.store().get_int(StoreKeys::collectiblesFoundCount, 0), 2);
    EXPECT_FALSE(second.active_self());
    EXPECT_EQ(Plays(s.world, "collect"), 2);
    // Held up for 2 s after the last pick-up.
    s.Run(1.5);
    // This is 2.5 s after the first pick-up but 1.5 s after the second, so the panel is still up
    // only if the second one restarted the time. The next 0.6 s takes it to 2.1 s.
    EXPECT_TRUE(s.popupPanel->active_self());
    s.Run(0.6);
    EXPECT_FALSE(s.popupPanel->active_self());
}

TEST(Collectible, OnlyTheCollectorTakesAnItemAndOnlyWhileItsGuardsAreOff) {
    struct Case {
        const char* what;
        bool byBall;
        int disabled, blocked;
    };
    for (const Case c : {Case{"another collider", true, 0, 0}, Case{"touch disabled", false, 1, 0},
                         Case{"touch blocked", false, 0, 1}}) {
        SCOPED_TRACE(c.what);
        FreeRoamScene s;
        Object& gem = s.Gem(0, {0.0f, 0.0f, 0.0f});
        Collectible& item = *gem.get_component<Collectible>();
        item.touchDisabled = c.disabled;
        item.touchBlocked = c.blocked;
        if (c.byBall) {
            Object& ball = s.world.create("Ball");
            ball.transform().set_position({0.0f, 1.0f, 0.0f});
            // Kinematic, so gravity does not pull the ball away before the step.
            ball.add<engine::RigidBody>().set_kinematic(true);
            ball.add<engine::SphereCollider>();
            s.Step();
        } else {
            s.MoveAvatar({0.0f, 0.0f, 0.0f});
        }
        EXPECT_EQ(StoredFlag(s.world, StoreKeys::collectibleFound, 0), 0);
        EXPECT_FALSE(s.popupPanel->active_self());
        EXPECT_TRUE(gem.active_self());
    }
}

TEST(CollectionPopup, ButterfliesAreCountedOverTheirOwnListOnly) {
    FreeRoamScene s;
    Object& butterfly = s.ButterflyAt(1, kAway + Vec3(0.0f, 0.0f, 100.0f));
    s.ButterflyAt(0, kAway + Vec3(0.0f, 0.0f, 200.0f));
    // A flag for a number beyond the list is stored but never counted.
    s.world.store().set_int(StoreKeys::ItemKey(StoreKeys::butterflyCaught, 7), 1);
    // A start value unlike any butterfly count here, so a write to the wrong key would show.
    s.world.store().set_int(StoreKeys::collectiblesFoundCount, 5);
    butterfly.get_component<Collectible>()->GetButterfly();
    EXPECT_EQ(StoredFlag(s.world, StoreKeys::butterflyCaught, 1), 1);
    // The list holds numbers 0 and 1; only 1 has its flag set, and 7 lies outside it.
    EXPECT_EQ(s.count->text(), "1 butterflies caught");
    EXPECT_EQ(s.world.store().get_int(StoreKeys::butterfliesCaughtCount, 0), 1);
    EXPECT_EQ(s.world.store().get_int(StoreKeys::collectiblesFoundCount, 0), 5);
    EXPECT_TRUE(butterfly.active_self());  // a butterfly leaves by its own steps
    EXPECT_EQ(Plays(s.world, "butterfly"), 1);
}

}  // namespace
}  // namespace freeroamtest
