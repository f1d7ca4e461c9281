#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/audio/audio_log.h"
#include "game/state/wandering_animal.h"
#include "scenes/animators/animal_animator.h"
#include "tests/game/state/free_roam_fixture.h"
#include "tests/support/expect_near.h"

namespace freeroamtest {
namespace {

const Vec3 kHome{0.0f, 1.5f, 0.0f};

/// Keeps the player `gap` behind the butterfly (to its south) for `seconds` in frames of `dt`.
void Follow(FreeRoamScene& s, Object& butterfly, double seconds, double dt = 0.02, float gap = 2.0f) {
    for (double t = 0; t < seconds - 1e-9; t += dt) {
        s.avatar->transform().set_position(butterfly.transform().position() + Vec3(0.0f, -1.0f, -gap));
        s.world.step(dt, 1);
    }
}

TEST(Butterfly, IsCaughtInTheFirstFrameItsTimeNearGoesPastTheCatchTime) {
    FreeRoamScene s;
    Object& b = s.ButterflyAt(0, kHome);
    Butterfly& butterfly = *b.get_component<Butterfly>();
    butterfly.catchTime = 1.0f;
    // Frames of a quarter second add up to the catch time exactly: equal is not yet caught.
    Follow(s, b, 1.0, 0.25);
    EXPECT_FALSE(butterfly.caught);
    EXPECT_FLOAT_EQ(butterfly.catchTimer, 1.0f);
    Follow(s, b, 0.25, 0.25);
    ASSERT_TRUE(butterfly.caught);
    EXPECT_EQ(StoredFlag(s.world, StoreKeys::butterflyCaught, 0), 1);
    EXPECT_EQ(s.count->text(), "1 butterflies caught");
    EXPECT_TRUE(b.get_component<engine::Collider>()->is_trigger());
    EXPECT_FALSE(b.get_component<engine::RigidBody>()->use_gravity());
    EXPECT_TRUE(b.child(4).get_component<engine::ParticleSystem>()->is_playing());

    // Recorded once: the player staying near changes nothing more.
    Follow(s, b, 1.0);
    int sounds = 0;
    for (const auto& p : s.world.service<engine::AudioLog>().plays()) sounds += p.clip == "butterfly";
    EXPECT_EQ(sounds, 1);
    // Hidden in two steps: its first child 3 s after the catch, the whole of it 10 s after.
    Follow(s, b, 1.9);
    EXPECT_TRUE(b.child(0).active_self());
    Follow(s, b, 0.2);
    EXPECT_FALSE(b.child(0).active_self());
    EXPECT_TRUE(b.active_self());
    Follow(s, b, 7.0);
    EXPECT_FALSE(b.active_self());
}

TEST(Butterfly, LeavingItsSensorStartsTheCatchTimeAgain) {
    FreeRoamScene s;
    Object& b = s.ButterflyAt(0, kHome);
    Butterfly& butterfly = *b.get_component<Butterfly>();
    Follow(s, b, 9.9);
    EXPECT_GT(butterfly.catchTimer, 9.8f);
    s.MoveAvatar(kAway);
    EXPECT_FALSE(butterfly.playerNear);
    EXPECT_EQ(butterfly.catchTimer, 0.0f);
    Follow(s, b, 9.9);
    EXPECT_FALSE(butterfly.caught);
    Follow(s, b, 0.2);
    EXPECT_TRUE(butterfly.caught);
}

TEST(Butterfly, HomesOnItsFlowerAndFleesWithGravityOnWhileThePlayerIsNear) {
    FreeRoamScene s;
    Object& b = s.ButterflyAt(0, kHome);
    Butterfly& butterfly = *b.get_component<Butterfly>();
    engine::RigidBody& body = *b.get_component<engine::RigidBody>();
    s.Run(1.0);
    // Away from the player it flies slowly toward its flower, 10 north.
    EXPECT_FLOAT_EQ(butterfly.flightSpeed, Butterfly::restingSpeed);
    EXPECT_GT(b.transform().position().z, 0.5f);
    EXPECT_LT(b.transform().position().z, 1.6f);
    EXPECT_FALSE(body.use_gravity());

    const Vec3 before = b.transform().position();
    Follow(s, b, 3.0);
    EXPECT_TRUE(body.use_gravity());
    // Its bursts of 6 and 4 units a second on a heading that drifts a few degrees from north.
    const float covered = glm::length(Vec3(b.transform().position() - before) * Vec3(1, 0, 1));
    EXPECT_GT(covered, 12.0f);
    EXPECT_LT(covered, 18.1f);
    EXPECT_LT(std::abs(butterfly.targetAngles.y), 2 * Butterfly::headingSpread + 0.01f);

    s.MoveAvatar(kAway);
    EXPECT_FALSE(body.use_gravity());
}

/// A collider of its own body, named and tagged as asked, waiting far away.
Object& Mover(FreeRoamScene& s, const std::string& name, const std::string& tag) {
    Object& o = s.world.create(name);
    if (!tag.empty()) o.set_tag(tag);
    o.transform().set_position(kAway + Vec3(50.0f, 0.0f, 0.0f));
    o.add<engine::RigidBody>().set_kinematic(true);
    o.add<engine::SphereCollider>();
    return o;
}

TEST(CreatureSensor, ButterfliesHearThePlayerAndAnimalsTheirFrighteningObject) {
    FreeRoamScene s;
    Object& b = s.ButterflyAt(0, kHome);
    const Vec3 pasture{100.0f, 0.0f, 0.0f};
    Object& animal = s.world.create("Sheep");
    animal.transform().set_position(pasture);
    animal.add<engine::Animator>().set_controller(scenes::WanderingAnimalAnimator());
    animal.add<engine::RigidBody>().set_kinematic(true);
    auto& wander = animal.add<WanderingAnimal>();
    wander.player = s.avatar;
    Object& sensor = s.Volume("Sheep sensor", &animal, pasture + Vec3(0.0f, 1.0f, 0.0f), 5.0f);
    sensor.set_tag(std::string(SceneNames::animalSensorTag));
    sensor.add<CreatureSensor>();
    Object& scary = Mover(s, std::string(SceneNames::scareObjectName), "");
    Object& walker = Mover(s, "Walker", std::string(SceneNames::playerTag));
    s.Step();

    // The frightening object's name wakes no butterfly; the player's tag frightens no animal.
    scary.transform().set_position(kHome);
    walker.transform().set_position(pasture);
    s.Step();
    EXPECT_FALSE(b.get_component<Butterfly>()->playerNear);
    EXPECT_FALSE(wander.fleeing);

    scary.transform().set_position(pasture);
    s.Step();
    EXPECT_TRUE(wander.fleeing);
    scary.transform().set_position(kAway);
    s.Step();
    EXPECT_FALSE(wander.fleeing);
}

TEST(WanderingAnimal, RunsStraightAwayAtFiveTimesItsPaceAndWithoutLegsNeverWalks) {
    FreeRoamScene s;
    Object& animal = s.world.create("Goat");
    animal.add<engine::Animator>().set_controller(scenes::WanderingAnimalAnimator());
    auto& wander = animal.add<WanderingAnimal>();
    wander.player = s.avatar;
    wander.walkSpeed = 2.0f;
    s.avatar->transform().set_position({0.0f, 0.0f, -10.0f});
    s.Run(1.0);
    // No leg and no rest: it ends a zero rest every frame and stays where it is.
    testsupport::expect_near(animal.transform().position(), Vec3(0.0f));

    wander.fleeing = true;
    s.Run(1.0);
    testsupport::expect_near(animal.transform().position(), {0.0f, 0.0f, 10.0f}, 0.05f);
    testsupport::expect_near(animal.transform().forward(), {0.0f, 0.0f, 1.0f}, 0.01f);
    EXPECT_TRUE(animal.get_component<engine::Animator>()->get_bool(wander.walkParameter));
}

}  // namespace
}  // namespace freeroamtest
