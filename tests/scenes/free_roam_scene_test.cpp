// Free roam in the world scene as the executable builds it: the gems, butterflies and animals
// every area holds, what was found before staying gone, an event hiding them all and the way
// back showing them again, a gem taken on the way north, an animal running from the player,
// the dog of area 1 catching a player who stands still (or following one who has opened every
// event), the goat of area 8, and the lift of area 2 carrying its rider up to the summit's area
// and down again.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <cmath>
#include <map>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_log.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/player/body_motion_controller.h"
#include "game/player/ground_zone_tracker.h"
#include "game/state/anim_names.h"
#include "game/state/butterfly.h"
#include "game/state/chaser_npc.h"
#include "game/state/coin_field.h"
#include "game/state/collectible.h"
#include "game/state/collection_popup.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/lifter.h"
#include "game/state/proximity_activator.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "game/state/wandering_animal.h"
#include "scenes/world/world_scene.h"
#include "tests/support/expect_near.h"
#include "tests/support/world_play.h"

namespace {

using engine::Object;
using engine::Vec3;
using N = scenes::WorldNames;

constexpr float kAreaSpacing = 200.0f;
constexpr int kSummitArea = Lifter::summitArea;

struct FreeRoam : testsupport::WorldPlay {
    CoinField& Field() { return *world.find("GameManager")->get_component<CoinField>(); }
    ChaserNpc& Dog() { return *world.find("Chasing dog")->get_component<ChaserNpc>(); }
    ChaserNpc& Goat() { return *world.find("Chasing goat")->get_component<ChaserNpc>(); }
    /// The first animal of the free-roam objects of `area`.
    WanderingAnimal& Animal(int area) {
        return *Field().freeRoamObjects[static_cast<std::size_t>(area)]->get_components_in_children<WanderingAnimal>(true).at(0);
    }
    Object& Lift() { return *world.find("Lift"); }
    GroundZoneTracker& Probe() { return *Runner().get_component<GroundZoneTracker>(); }
    /// The area a place of the ground belongs to.
    static int AreaAt(const Vec3& p) { return static_cast<int>(std::floor((p.x + kAreaSpacing / 2) / kAreaSpacing)); }
    void StandAt(const Vec3& at) {
        Runner().transform().set_position(at + Vec3(0.0f, 0.1f, 0.0f));
        Run(0.5);
    }
    /// Runs until `done` holds, at most `seconds`; whether it held.
    template <class F>
    bool RunUntil(double seconds, F&& done) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (done()) return true;
            Run(0.1);
        }
        return done();
    }
};

TEST(FreeRoamWorld, EveryAreaHoldsItsGemsButterfliesAndAnimalsAlongItsPaths) {
    FreeRoam g;
    g.IntoFreeRoam();
    const CoinField& field = g.Field();
    ASSERT_GE(field.collectibleObjects.size(), 300u);  // the lock board's last challenge opens at 300
    std::map<int, int> gemsByArea;
    for (std::size_t i = 0; i < field.collectibleObjects.size(); ++i) {
        const Object& gem = *field.collectibleObjects[i];
        SCOPED_TRACE(gem.name());
        ASSERT_TRUE(gem.get_component<Collectible>());
        EXPECT_EQ(gem.get_component<Collectible>()->itemNumber, static_cast<int>(i));
        EXPECT_TRUE(gem.child(1).get_component<ProximityActivator>());
        // Each area keeps its own, on the trail from area to area or on the way north.
        const Vec3 p = gem.transform().position();
        const int area = g.AreaAt(p);
        ASSERT_EQ(gem.parent()->name(), "Area " + std::to_string(p.y > 100.0f ? kSummitArea : area) + " scenery");
        const float x = p.x - kAreaSpacing * static_cast<float>(area);
        if (p.y < 100.0f) {
            EXPECT_TRUE(std::abs(p.z + 45.0f) < 0.01f || std::abs(x) < 0.01f);
        }
        ++gemsByArea[area];
    }
    for (int area = 0; area < 10; ++area) EXPECT_GE(gemsByArea[area], 30) << "area " << area;

    std::map<int, int> butterfliesByArea;
    for (std::size_t i = 0; i < field.butterflyObjects.size(); ++i) {
        const Object& b = *field.butterflyObjects[i];
        ASSERT_TRUE(b.get_component<Butterfly>());
        EXPECT_EQ(b.get_component<Collectible>()->butterflyNumber, static_cast<int>(i));
        ++butterfliesByArea[g.AreaAt(b.transform().position())];
    }
    ASSERT_EQ(field.freeRoamObjects.size(), 10u);
    for (int area = 0; area < 10; ++area) {
        EXPECT_GE(butterfliesByArea[area], 1) << "area " << area;
        EXPECT_FALSE(field.freeRoamObjects[static_cast<std::size_t>(area)]->get_components_in_children<WanderingAnimal>(true).empty());
    }
    // A second into the world, only the gems beside the player show.
    for (const auto& gem : field.collectibleObjects) {
        if (!gem->active_in_hierarchy()) continue;
        const float d = glm::distance(gem->transform().position(), g.Runner().transform().position());
        EXPECT_EQ(gem->child(0).get_component<engine::Renderer>()->enabled(), d < 8.5f) << gem->name();
    }
    EXPECT_TRUE(field.freeRoamObjects[0]->active_in_hierarchy());
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(FreeRoamWorld, WhatWasFoundBeforeStaysGoneAndTheCountGoesOnFromIt) {
    FreeRoam g;
    engine::Store& store = g.world.store();
    for (int n : {0, 5, 40}) store.set_int(StoreKeys::ItemKey(StoreKeys::collectibleFound, n), 1);
    store.set_int(StoreKeys::ItemKey(StoreKeys::collectibleFound, 100000), 1);  // no such gem: never counted
    store.set_int(StoreKeys::ItemKey(StoreKeys::butterflyCaught, 1), 1);
    g.IntoFreeRoam();
    const CoinField& field = g.Field();
    for (int n : {0, 5, 40}) EXPECT_FALSE(field.collectibleObjects[static_cast<std::size_t>(n)]->active_self()) << n;
    for (int n : {1, 4, 41}) EXPECT_TRUE(field.collectibleObjects[static_cast<std::size_t>(n)]->active_self()) << n;
    EXPECT_FALSE(field.butterflyObjects[1]->active_self());
    EXPECT_TRUE(field.butterflyObjects[0]->active_self());
    const CollectionPopup& popup = *field.popup;
    EXPECT_EQ(popup.collectibleCount, 3);
    EXPECT_EQ(popup.butterflyCount, 1);

    // The next gem taken counts all four.
    g.Motion("jog");
    ASSERT_TRUE(g.RunUntil(15.0, [&] { return g.Shown(N::collectionPopup); }));
    EXPECT_EQ(store.get_int(StoreKeys::collectiblesFoundCount, 0), 4);
    EXPECT_EQ(g.world.find(N::collectionCount)->get_component<engine::Text>()->text(), "4 gems found");
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(FreeRoamWorld, AnEventHidesThePickupsAndTheWayBackToFreeRoamShowsThemAgain) {
    FreeRoam g;
    g.world.store().set_int(StoreKeys::ItemKey(StoreKeys::collectibleFound, 3), 1);
    g.IntoFreeRoam();
    const CoinField& field = g.Field();
    auto shownGems = [&] {
        int n = 0;
        for (const auto& gem : field.collectibleObjects) n += gem->active_self() ? 1 : 0;
        return n;
    };
    const int all = static_cast<int>(field.collectibleObjects.size());
    ASSERT_EQ(shownGems(), all - 1);

    // The race host's start: gems, butterflies and animals go while the event runs.
    const Object& host = *g.world.find("Host 2: Talk")->parent();
    g.StandAt(host.transform().position() * Vec3(1, 0, 1) + Vec3(0.0f, 0.0f, -2.0f));
    ASSERT_TRUE(g.Click("Host 2: Talk"));
    g.Run(1.5);
    ASSERT_TRUE(g.Click(N::dialogStart));
    g.Run(1.0);
    ASSERT_EQ(g.State().gameMode, GameMode::Race);
    EXPECT_EQ(shownGems(), 0);
    for (const auto& b : field.butterflyObjects) EXPECT_FALSE(b->active_self());
    for (const auto& herd : field.freeRoamObjects) EXPECT_FALSE(herd->active_self());

    ASSERT_TRUE(g.RunUntil(8.0, [&] { return g.Shown(N::intro); }));
    g.StartFromIntro();
    g.Playing().Eventended();
    g.Run(1.0);
    ASSERT_TRUE(g.Click(N::menuPanelExit));
    g.Run(2.5);
    ASSERT_EQ(g.State().gameMode, GameMode::FreeRoam);
    // Back in free roam: all but the gem found before, each still only where the player is near.
    EXPECT_EQ(shownGems(), all - 1);
    EXPECT_FALSE(field.collectibleObjects[3]->active_self());
    for (const auto& gem : field.collectibleObjects) {
        if (!gem->active_self()) continue;
        const float d = glm::distance(gem->transform().position(), g.Runner().transform().position());
        if (d > 9.5f || d < 7.0f) {
            EXPECT_EQ(gem->child(0).get_component<engine::Renderer>()->enabled(), d < 7.0f) << gem->name();
        }
    }
    EXPECT_TRUE(field.freeRoamObjects[0]->active_self());
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(FreeRoamWorld, AnAnimalRunsStraightFromThePlayerUntilItIsOutOfReach) {
    FreeRoam g;
    g.IntoFreeRoam();
    WanderingAnimal& sheep = g.Animal(0);
    const Vec3 flat(1, 0, 1);
    auto apart = [&] {
        return glm::distance(sheep.object().transform().position() * flat, g.Runner().transform().position() * flat);
    };
    g.Runner().transform().set_position(sheep.object().transform().position() * flat + Vec3(-2.0f, 0.1f, 0.0f));
    g.Run(0.1);
    ASSERT_TRUE(sheep.fleeing);
    const float before = apart();
    g.Run(0.3);
    // Five times its walking pace, facing straight away from the player.
    EXPECT_NEAR(apart() - before, 0.3f * 5.0f * sheep.walkSpeed, 0.3f);
    const Vec3 away = glm::normalize((sheep.object().transform().position() - g.Runner().transform().position()) * flat);
    EXPECT_GT(glm::dot(sheep.object().transform().forward() * flat, away), 0.95f);
    // Out of its sensor's reach it calms down and wanders again.
    ASSERT_TRUE(g.RunUntil(3.0, [&] { return !sheep.fleeing; }));
    EXPECT_GT(apart(), 5.0f);
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(FreeRoamWorld, JoggingNorthTakesTheGemsOnTheWay) {
    FreeRoam g;
    g.IntoFreeRoam();
    g.Motion("jog");
    ASSERT_TRUE(g.RunUntil(20.0, [&] { return g.world.store().get_int(StoreKeys::collectiblesFoundCount, 0) >= 2; }));
    // The way north's first two gems, after the trail's.
    const CoinField& field = g.Field();
    int firstNorth = 0;
    while (std::abs(field.collectibleObjects[static_cast<std::size_t>(firstNorth)]->transform().position().x) > 0.01f)
        ++firstNorth;
    for (int n : {firstNorth, firstNorth + 1}) {
        EXPECT_EQ(g.world.store().get_int(StoreKeys::ItemKey(StoreKeys::collectibleFound, n), 0), 1) << n;
        EXPECT_FALSE(field.collectibleObjects[static_cast<std::size_t>(n)]->active_self());
    }
    EXPECT_EQ(g.world.find(N::collectionCount)->get_component<engine::Text>()->text(), "2 gems found");
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(FreeRoamWorld, TheDogCatchesAPlayerStandingStillAndTakesThemBack) {
    // Back to where the player last came into an area, or, before any such place was saved, to
    // the area's first start place (the spawn).
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "a saved place" : "no saved place");
        FreeRoam g;
        g.IntoFreeRoam(1);
        const Vec3 spawn{200.0f, 0.0f, -45.0f};
        const Vec3 back = saved ? Vec3(215.0f, 0.0f, -40.0f) : spawn;
        if (saved) g.Probe().savedPosition = back;
        ChaserNpc& dog = g.Dog();
        ASSERT_TRUE(dog.chaseEnabled);
        ASSERT_TRUE(g.RunUntil(15.0, [&] { return g.Shown(N::caughtMessage); }));
        EXPECT_LT(glm::distance(dog.object().transform().position(), g.Runner().transform().position()), 5.0f);
        EXPECT_TRUE(dog.animator->get_bool(AnimNames::chaserCatch));
        EXPECT_TRUE(dog.resetPending);
        const Vec3 caughtAt = g.Runner().transform().position();
        g.Run(3.3);
        testsupport::expect_near(g.Runner().transform().position(), caughtAt, 0.05f);  // held while caught
        g.Run(0.3);
        testsupport::expect_near(g.Runner().transform().position() * Vec3(1, 0, 1), back, 0.1f);
        testsupport::expect_near(dog.object().transform().position(), dog.homePosition, 0.6f);
        EXPECT_FALSE(dog.animator->get_bool(AnimNames::chaserCatch));
        EXPECT_TRUE(dog.chaseEnabled);  // still in area 1
        EXPECT_FALSE(dog.resetPending);
        EXPECT_EQ(g.Problems(), 0u);
    }
}

TEST(FreeRoamWorld, TheDogFollowsInsteadOfChasingByTheModeAndThePlayersProgress) {
    struct Case {
        const char* what;
        int opened;  // of the eight events of area 1
        int mode;    // of the body motion
        bool catches, comes;
    };
    for (const Case c : {Case{"seven opened", 7, 1, true, true}, Case{"all eight opened", 8, 1, false, true},
                         Case{"a race", 0, 3, false, true}, Case{"a checkpoint race", 0, 5, false, false}}) {
        SCOPED_TRACE(c.what);
        FreeRoam g;
        for (int i = 0; i < c.opened; ++i)
            g.world.store().set_int(StoreKeys::EventKey(3 + i, 1, 0, StoreKeys::areaUnlockedSuffix), 1);
        g.IntoFreeRoam(1);
        ChaserNpc& dog = g.Dog();
        EXPECT_EQ(dog.progressCount, c.opened);
        g.Body().gameMode = c.mode;
        const Vec3 home = dog.object().transform().position();
        // Time for the dog to come from its home, but not for a caught player's trip back.
        g.Run(6.0);
        EXPECT_EQ(g.Shown(N::caughtMessage), c.catches);
        const float near = glm::distance(dog.object().transform().position(), g.Runner().transform().position());
        if (c.comes) EXPECT_LT(near, 5.5f);
        else testsupport::expect_near(dog.object().transform().position(), home);
        // A follower stands beside the player and greets it.
        EXPECT_EQ(dog.greeted, c.comes && !c.catches);
    }
}

TEST(FreeRoamWorld, TheDogBarksWhenItSetsOffAndAtACatchOnlyAfterItHadGreetedThePlayer) {
    FreeRoam g;
    g.IntoFreeRoam(1);
    const auto& audio = g.world.service<engine::AudioLog>();
    ChaserNpc& dog = g.Dog();
    EXPECT_EQ(audio.count("Chasing dog barks"), 2u);  // setting off, twice at once
    // In a race it comes along: it yaps twice on reaching the player, and greets them.
    g.Body().gameMode = 3;
    ASSERT_TRUE(g.RunUntil(10.0, [&] { return dog.greeted; }));
    EXPECT_EQ(audio.count("Chasing dog yaps"), 2u);
    // Back in free roam beside the player: the catch barks once and ends the greeting.
    g.Body().gameMode = 1;
    ASSERT_TRUE(g.RunUntil(3.0, [&] { return dog.resetPending; }));
    EXPECT_EQ(audio.count("Chasing dog barks"), 3u);
    EXPECT_FALSE(dog.greeted);
    // The next chase after the trip back sets off with its two barks; its catch adds none.
    ASSERT_TRUE(g.RunUntil(4.0, [&] { return !dog.resetPending; }));
    g.Run(0.1);
    EXPECT_EQ(audio.count("Chasing dog barks"), 5u);
    ASSERT_TRUE(g.RunUntil(15.0, [&] { return dog.resetPending; }));
    EXPECT_EQ(audio.count("Chasing dog barks"), 5u);
    EXPECT_EQ(g.Problems(), 0u);
}

TEST(FreeRoamWorld, TheDogChasesInAreaOneAndTheGoatInAreaEightOnly) {
    for (int area : {0, 1, 8}) {
        SCOPED_TRACE("area " + std::to_string(area));
        FreeRoam g;
        g.IntoFreeRoam(area);
        EXPECT_EQ(g.Dog().chaseEnabled, area == 1);
        EXPECT_EQ(g.Goat().chaseEnabled, area == 8);
    }
}

TEST(FreeRoamWorld, TheLiftCarriesItsRiderUpToTheSummitsAreaAndDownAgain) {
    FreeRoam g;
    // A player who has won every series of events: the lift's sign offers the ride up.
    for (int mode = 3; mode <= 10; ++mode)
        g.world.store().set_int(StoreKeys::ModeCounterKey(StoreKeys::areasWonKeyTexts, mode, 0), 10);
    g.IntoFreeRoam(2);
    Object& lift = g.Lift();
    const Vec3 deck = lift.transform().position() + Vec3(0.0f, -Lifter::bottomHeight, 0.0f);
    g.StandAt(deck);
    ASSERT_TRUE(g.Click(N::liftHelpRead));
    g.Run(0.2);
    ASSERT_TRUE(g.Click(N::dialogRide));
    EXPECT_TRUE(lift.get_component<Lifter>()->goUp);
    ASSERT_TRUE(g.RunUntil(5.0, [&] { return g.Runner().parent() != nullptr; }));
    EXPECT_TRUE(g.Runner().is_child_of(lift));

    // The ground probe reads the lift's tag: the avatar comes into the summit's area half way up.
    ASSERT_TRUE(g.RunUntil(70.0, [&] { return g.State().area == kSummitArea; }));
    EXPECT_GE(lift.transform().position().y, Lifter::upperTagHeight);
    EXPECT_LT(lift.transform().position().y, Lifter::upperTagHeight + 0.2f);
    g.Run(65.0);
    EXPECT_FLOAT_EQ(lift.transform().position().y, Lifter::topHeight);
    EXPECT_NEAR(g.Runner().transform().position().y, -Lifter::bottomHeight, 0.2f);

    // Off onto the summit deck: the rider is let go, and the lift waits at the top.
    g.StandAt(deck + Vec3(15.0f, -Lifter::bottomHeight, 0.0f));
    EXPECT_EQ(g.Runner().parent(), nullptr);
    EXPECT_EQ(g.State().area, kSummitArea);
    g.Run(2.0);
    EXPECT_FLOAT_EQ(lift.transform().position().y, Lifter::topHeight);

    // Back on, and down: below -363 the avatar is in area 2 again.
    g.StandAt(deck + Vec3(0.0f, -Lifter::bottomHeight, 0.0f));
    ASSERT_TRUE(g.Click(N::liftHelpRead));
    g.Run(0.2);
    ASSERT_TRUE(g.Click(N::dialogRide));
    ASSERT_TRUE(g.RunUntil(190.0, [&] { return g.State().area == 2; }));
    EXPECT_LT(lift.transform().position().y, Lifter::lowerTagHeight);
    g.Run(2.0);
    EXPECT_FLOAT_EQ(lift.transform().position().y, Lifter::bottomHeight);
    EXPECT_NEAR(g.Runner().transform().position().y, 0.05f, 0.1f);
    EXPECT_EQ(g.Problems(), 0u);
}

}  // namespace
