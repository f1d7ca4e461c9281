#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "game/state/coin_field.h"
#include "game/state/lifter.h"
#include "tests/game/state/free_roam_fixture.h"

namespace freeroamtest {
namespace {

bool CoinShown(const Object& gem) { return gem.child(0).get_component<engine::Renderer>()->enabled(); }
bool CoinSpins(const Object& gem) { return gem.child(0).get_component<CoinSpinner>()->enabled(); }
ProximityActivator& ActivatorOf(const Object& gem) { return *gem.child(1).get_component<ProximityActivator>(); }

// --- The proximity activators ----------------------------------------------------------------

TEST(ProximityActivator, OnlyThePlayerLeavingClearsInside) {
    // Any collider leaving used to clear `inside` with the player still there, and the next
    // re-apply hid the coin the player stood beside.
    FreeRoamScene s;
    Object& gem = s.Gem(0, {0.0f, 0.0f, 0.0f});
    s.MoveAvatar({3.0f, 0.0f, 0.0f});
    EXPECT_TRUE(ActivatorOf(gem).inside);
    EXPECT_TRUE(CoinShown(gem));
    EXPECT_TRUE(CoinSpins(gem));

    Object& ball = s.world.create("Ball");
    ball.transform().set_position({-3.0f, 1.0f, 0.0f});
    ball.add<engine::RigidBody>().set_kinematic(true);
    ball.add<engine::SphereCollider>();
    s.Step();
    ball.transform().set_position(kAway + Vec3(40.0f, 0.0f, 0.0f));
    s.Step();
    EXPECT_TRUE(ActivatorOf(gem).inside);
    ActivatorOf(gem).Btoff();
    s.Run(1.1);
    EXPECT_TRUE(CoinShown(gem));

    s.MoveAvatar(kAway);
    EXPECT_FALSE(ActivatorOf(gem).inside);
    EXPECT_FALSE(CoinShown(gem));
    EXPECT_FALSE(CoinSpins(gem));
}

TEST(ProximityActivator, EachKindDrivesItsOwnersPartAndTheReapplyFollowsInside) {
    FreeRoamScene s;
    // A particle effect: its owner's child 0 plays while the player is near.
    Object& owner = s.world.create("Fountain");
    owner.transform().set_position({40.0f, 0.0f, 0.0f});
    auto& spray = s.world.create("Spray", &owner).add<engine::ParticleSystem>([](auto& p) { p.play_on_awake = false; });
    s.Volume("Near", &owner, {40.0f, 0.0f, 0.0f}, 4.0f).add<ProximityActivator>().type = ProximityActivator::Particles;
    // The lift: switched on while the player is near, from the activator's root.
    Object& lift = s.world.create("Lift");
    lift.transform().set_position({80.0f, 0.0f, 0.0f});
    auto& lifter = lift.add<Lifter>([](Lifter& l) { l.set_enabled(false); });
    lifter.avatar = s.avatar;
    s.world.create("Lamp", &lift).add<engine::ParticleSystem>().play_on_awake = false;
    ProximityActivator& liftNear = s.Volume("Lift near", &lift, {80.0f, 0.0f, 0.0f}, 4.0f).add<ProximityActivator>();
    liftNear.type = ProximityActivator::Lift;
    // A butterfly's activator without the butterflies' sensor tag shows nothing on entry.
    Object& b = s.ButterflyAt(0, {120.0f, 1.5f, 0.0f});
    b.child(3).set_tag("Untagged");
    s.Step();

    s.MoveAvatar({40.0f, 0.0f, 0.0f});
    EXPECT_TRUE(spray.is_playing());
    s.MoveAvatar({80.0f, 0.0f, 0.0f});
    EXPECT_FALSE(spray.is_playing());
    EXPECT_TRUE(lifter.enabled());
    EXPECT_TRUE(lift.child(0).get_component<engine::ParticleSystem>()->is_playing());
    // A re-apply outside leaves the lift as it is; only the player leaving switches it off.
    liftNear.inside = false;
    liftNear.Btoff();
    s.Run(1.1);
    EXPECT_TRUE(lifter.enabled());
    EXPECT_FALSE(lift.child(0).get_component<engine::ParticleSystem>()->is_playing());
    s.MoveAvatar({120.0f, 0.0f, 0.0f});
    EXPECT_FALSE(lifter.enabled());

    Butterfly& butterfly = *b.get_component<Butterfly>();
    ProximityActivator& near = *b.child(3).get_component<ProximityActivator>();
    b.child(0).set_active(false);
    butterfly.set_enabled(false);
    s.Step();
    EXPECT_TRUE(near.inside);
    EXPECT_FALSE(b.child(0).active_self());
    // The re-apply shows it all the same, with no look at the tag.
    near.Btoff();
    s.Run(1.1);
    EXPECT_TRUE(b.child(0).active_self());
    EXPECT_TRUE(b.child(1).active_self());
    EXPECT_TRUE(butterfly.enabled());
    EXPECT_TRUE(b.child(1).get_component<engine::ParticleSystem>()->is_playing());
    // A hidden activator re-applies nothing.
    near.inside = false;
    b.child(3).set_active(false);
    near.Btoff();
    s.Run(1.1);
    EXPECT_TRUE(b.child(0).active_self());
}

// --- The coin field --------------------------------------------------------------------------

struct Field {
    FreeRoamScene s;
    std::vector<Object*> gems, butterflies;
    Object* freeRoam = nullptr;
    CoinField* field = nullptr;

    explicit Field(int mode, const std::function<void(engine::Store&)>& stored = {}) {
        // The field reads the mode when it starts; the scene's game state knows no event's avatar.
        s.state->gameMode = mode;
        if (stored) stored(s.world.store());
        for (int i = 0; i < 4; ++i) gems.push_back(&s.Gem(i, {20.0f * static_cast<float>(i), 0.0f, 0.0f}));
        for (int i = 0; i < 2; ++i) butterflies.push_back(&s.ButterflyAt(i, {20.0f * static_cast<float>(i), 1.5f, 60.0f}));
        s.popup->collectibleObjects.clear();
        s.popup->butterflyObjects.clear();
        // The player stands by the last gem, out of its reach.
        s.avatar->transform().set_position({63.0f, 0.0f, 0.0f});
        s.world.build([&] {
            freeRoam = &s.world.create("Free-roam sheep");
            field = &s.world.create("Pickups").add<CoinField>([&](CoinField& f) {
                for (Object* g : gems) f.collectibleObjects.emplace_back(g);
                for (Object* b : butterflies) f.butterflyObjects.emplace_back(b);
                f.freeRoamObjects = {engine::Ref<Object>(freeRoam)};
                f.popup = s.popup;
            });
        });
    }
};

TEST(CoinField, TheSetUpHidesWhatWasFoundAndWhatThePlayerIsNotNextToAndHandsOverItsLists) {
    Field f(1, [](engine::Store& store) {
        store.set_int(StoreKeys::ItemKey(StoreKeys::collectibleFound, 1), 1);
        store.set_int(StoreKeys::ItemKey(StoreKeys::collectibleFound, 9), 1);  // beyond the list
        store.set_int(StoreKeys::ItemKey(StoreKeys::butterflyCaught, 0), 1);
    });
    f.s.Step();
    for (Object* g : f.gems) EXPECT_TRUE(g->active_self());
    EXPECT_TRUE(CoinShown(*f.gems[0]));
    f.s.Run(1.0);
    EXPECT_FALSE(f.gems[1]->active_self());
    EXPECT_FALSE(CoinShown(*f.gems[0]));
    EXPECT_FALSE(CoinShown(*f.gems[2]));
    EXPECT_TRUE(CoinShown(*f.gems[3]));
    EXPECT_FALSE(f.butterflies[0]->active_self());
    EXPECT_FALSE(f.butterflies[1]->child(0).active_self());
    EXPECT_TRUE(f.freeRoam->active_self());
    EXPECT_EQ(f.s.popup->collectibleObjects.size(), 4u);
    EXPECT_EQ(f.s.popup->butterflyObjects.size(), 2u);
    EXPECT_EQ(f.s.popup->collectibleCount, 1);
    EXPECT_EQ(f.s.popup->butterflyCount, 1);

    // A second set-up counts afresh, whatever the pop-up counted before.
    f.s.popup->collectibleCount = 7;
    f.field->Setupcoins();
    f.field->Setupcoins();
    f.s.Run(1.1);
    EXPECT_EQ(f.s.popup->collectibleCount, 1);
    EXPECT_FALSE(f.gems[1]->active_self());
}

TEST(CoinField, AnEventHidesEveryPickupAndTheFreeRoamObjectsShowOnlyInFreeRoam) {
    struct Case {
        int mode;
        bool holders, freeRoam;
    };
    for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{4, false, false}, Case{21, false, false}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        Field f(c.mode);
        f.s.Run(1.1);
        for (Object* g : f.gems) EXPECT_EQ(g->active_self(), c.holders);
        for (Object* b : f.butterflies) EXPECT_EQ(b->active_self(), c.holders);
        EXPECT_EQ(f.freeRoam->active_self(), c.freeRoam);
    }
    Field f(1);
    f.s.Run(1.1);
    f.field->Hidecoins();
    for (Object* g : f.gems) EXPECT_FALSE(g->active_self());
    EXPECT_FALSE(f.freeRoam->active_self());
}

}  // namespace
}  // namespace freeroamtest
