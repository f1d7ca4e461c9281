/*
 * Checks ray casts, sphere overlaps, nearest points and bounds against small scenes whose answers
 * can be worked out by hand. Most of the ray tests share a row of slabs along +z and differ in
 * mask, trigger setting and reach. The others build their own scene and then change it, to pin
 * down when a change becomes visible: a moved transform waits for a step or a sync before rays see
 * it, while a disabled collider or a resized capsule counts at once. Few tests step the world, so
 * objects mostly stay exactly where they were put.
 */
#include <optional>

#include "engine/math/ray.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Object;
using engine::PhysicsWorld;
using engine::QueryTriggers;

class Queries : public PhysicsTest {
protected:
    /// Slabs across the +z axis, 1 thick: a box on the ray-ignoring layer at z = 2, a trigger at
    /// z = 3, a wall at z = 5 and one on layer 8 at z = 10.
    void slabs() {
        // With a thickness of 1, the faces met from the origin are at z = 1.5, 2.5, 4.5 and 9.5;
        // the distances expected in the tests come from these.
        world.build([&] {
            box("ignored", Vec3(0.0f, 0.0f, 2.0f), Vec3(4.0f, 4.0f, 1.0f)).set_layer(engine::Layers::kIgnoreRays);
            box("zone", Vec3(0.0f, 0.0f, 3.0f), Vec3(4.0f, 4.0f, 1.0f), true);
            box("near", Vec3(0.0f, 0.0f, 5.0f), Vec3(4.0f, 4.0f, 1.0f));
            box("far", Vec3(0.0f, 0.0f, 10.0f), Vec3(4.0f, 4.0f, 1.0f)).set_layer(8);
        });
    }
    // Casts from the origin along +z and gives the name of the nearest object hit, or "none", so
    // that a case can be compared as a plain string.
    std::string first(std::uint32_t mask, QueryTriggers triggers, float reach = PhysicsWorld::kUnlimited) {
        auto hit = physics().raycast(Vec3(0.0f), engine::kForward, reach, mask, triggers);
        return hit ? hit->object->name() : "none";
    }
};

TEST_F(Queries, RaycastsHonourLayerMasksTriggersAndReach) {
    slabs();
    const std::uint32_t all = PhysicsWorld::kAllLayers, fallback = PhysicsWorld::kDefaultRaycastLayers;
    struct Case {
        std::uint32_t mask;
        QueryTriggers triggers;
        float reach;
        const char* expected;
    } cases[] = {
        {fallback, QueryTriggers::UseGlobal, PhysicsWorld::kUnlimited, "near"},  // triggers off by default
        {fallback, QueryTriggers::Collide, PhysicsWorld::kUnlimited, "zone"},
        {fallback, QueryTriggers::Ignore, PhysicsWorld::kUnlimited, "near"},
        {all, QueryTriggers::Collide, PhysicsWorld::kUnlimited, "ignored"},
        {engine::Layers::bit(8), QueryTriggers::Collide, PhysicsWorld::kUnlimited, "far"},
        {0, QueryTriggers::Collide, PhysicsWorld::kUnlimited, "none"},
        {fallback, QueryTriggers::Ignore, 4.4f, "none"},
        {fallback, QueryTriggers::Ignore, 4.6f, "near"},
    };
    for (const Case& c : cases) EXPECT_EQ(first(c.mask, c.triggers, c.reach), c.expected) << c.mask << " " << c.reach;
    // The world's own setting decides only for UseGlobal; a query that says Ignore still passes
    // through the zone.
    physics().set_queries_hit_triggers(true);
    EXPECT_EQ(first(fallback, QueryTriggers::UseGlobal), "zone");
    EXPECT_EQ(first(fallback, QueryTriggers::Ignore), "near");
}

// A shape added in a later build to an object that was already there is found like any other.
TEST_F(Queries, AColliderAddedInABuildToAnObjectMadeBeforeIsFound) {
    // The object is made outside a build, and no step or sync follows the later builds, so the ray
    // must see the new collider, and then its absence, straight away.
    Object& wall = object("wall", Vec3(0.0f, 0.0f, 5.0f));
    world.build([&] { wall.add<engine::BoxCollider>().set_size(Vec3(4.0f, 4.0f, 1.0f)); });
    EXPECT_EQ(first(PhysicsWorld::kDefaultRaycastLayers, QueryTriggers::Ignore), "wall");
    // And one hidden in a build is found no more.
    world.build([&] { wall.set_active(false); });
    EXPECT_EQ(first(PhysicsWorld::kDefaultRaycastLayers, QueryTriggers::Ignore), "none");
}

TEST_F(Queries, AHitTellsPointNormalDistanceAndCollider) {
    slabs();
    // The ray runs off the axis so that the hit point's x shows it lies on the ray and not at the
    // slab's centre.
    auto hit = physics().raycast(engine::Ray{Vec3(1.0f, 0.5f, 0.0f), engine::kForward});
    ASSERT_TRUE(hit);
    Object& near = *world.find("near");
    EXPECT_EQ(hit->object, &near);
    EXPECT_EQ(hit->collider, near.get_component<engine::Collider>().get());
    // The slabs carry colliders but no rigid body, so there is none to report.
    EXPECT_EQ(hit->body, nullptr);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    // The direction need not be unit length; a zero one hits nothing.
    auto scaled = physics().raycast(Vec3(0.0f), engine::kForward * 7.0f);
    ASSERT_TRUE(scaled);
    EXPECT_NEAR(scaled->distance, 4.5f, 1e-4f);
    EXPECT_FALSE(physics().raycast(Vec3(0.0f), Vec3(0.0f)));
}

TEST_F(Queries, RaycastAllListsEachColliderOnceNearestFirst) {
    slabs();
    // Both the full mask and Collide are needed here: the default mask would drop "ignored", and
    // ignoring triggers would drop "zone".
    auto hits = physics().raycast_all(engine::Ray{Vec3(0.0f), engine::kForward}, PhysicsWorld::kUnlimited,
                                      PhysicsWorld::kAllLayers, QueryTriggers::Collide);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"ignored", "zone", "near", "far"}));
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

TEST_F(Queries, ARayFromInsideItsCastersCapsuleDoesNotHitIt) {
    Object* runner = nullptr;
    world.build([&] {
        runner = &object("runner", Vec3(0.0f, 1.0f, 0.0f));
        runner->add<engine::CapsuleCollider>();
        body(*runner, false, true);
        box("wall", Vec3(0.0f, 1.0f, 5.0f), Vec3(4.0f, 4.0f, 1.0f));
    });
    // Every start inside the capsule (a grid through it, near its surface too), in many directions.
    auto& capsule = *runner->get_component<engine::Collider>();
    const Vec3 directions[] = {engine::kForward, engine::kBack, engine::kUp,          engine::kDown,
                               engine::kRight,   engine::kLeft, Vec3(1.0f, 1.0f, 1.0f), Vec3(-1.0f, 0.3f, 0.7f)};
    int inside = 0;
    for (float x = -0.48f; x <= 0.48f; x += 0.06f)
        for (float y = 0.02f; y <= 1.98f; y += 0.06f)
            for (float z = -0.48f; z <= 0.48f; z += 0.12f) {
                const Vec3 from(x, y, z);
                // closest_point returns a point unchanged when it is inside the shape, so this
                // keeps only the grid points within the capsule.
                if (capsule.closest_point(from) != from) continue;
                ++inside;
                for (const Vec3& d : directions) {
                    auto hit = physics().raycast(from, d);
                    if (hit) {
                        EXPECT_NE(hit->object, runner) << from.x << " " << from.y << " " << from.z;
                    }
                }
            }
    // Guards the loops above: if nearly every start were skipped, they would pass without having
    // tested anything.
    EXPECT_GT(inside, 500);
    auto forward = physics().raycast(Vec3(0.0f, 1.0f, 0.0f), engine::kForward);
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->object->name(), "wall");
    // From outside the same capsule does block the ray: its surface is at z = -0.5, which is 2.5
    // from the start at z = -3.
    auto from_outside = physics().raycast(Vec3(0.0f, 1.0f, -3.0f), engine::kForward);
    ASSERT_TRUE(from_outside);
    EXPECT_EQ(from_outside->object, runner);
    EXPECT_EQ(from_outside->body, runner->get_component<engine::RigidBody>().get());
    EXPECT_NEAR(from_outside->distance, 2.5f, 1e-3f);
}

TEST_F(Queries, QueriesSeeTransformsAsOfTheLastStepOrSync) {
    Object* crate = nullptr;
    world.build([&] { crate = &box("crate", Vec3(0.0f, 0.0f, 5.0f), Vec3(1.0f)); });
    ASSERT_TRUE(physics().raycast(Vec3(0.0f), engine::kForward));
    crate->transform().set_position(Vec3(10.0f, 0.0f, 5.0f));
    // No step or sync has run since the move, so the ray still finds the crate in its old place.
    EXPECT_TRUE(physics().raycast(Vec3(0.0f), engine::kForward));
    physics().sync_transforms();
    EXPECT_FALSE(physics().raycast(Vec3(0.0f), engine::kForward));
    // Switching the collider off needs no sync: the ray aimed at the crate's new place misses at
    // once.
    crate->get_component<engine::Collider>()->set_enabled(false);
    EXPECT_FALSE(physics().raycast(Vec3(10.0f, 0.0f, 0.0f), engine::kForward));
}

TEST_F(Queries, SphereOverlapFindsTouchingCollidersOnTheMaskedLayers) {
    world.build([&] {
        sphere("a", Vec3(0.0f), 0.5f);
        box("b", Vec3(1.4f, 0.0f, 0.0f), Vec3(1.0f)).set_layer(8);     // face at x = 0.9
        // The corner is √(0.9² + 0.9²) = 1.27 from the origin, although each face alone is only
        // 0.9 away. A test against bounding boxes would wrongly include it.
        box("corner", Vec3(1.4f, 1.4f, 0.0f), Vec3(1.0f));             // corner at 0.9, 0.9: beyond 1.0
        sphere("zone", Vec3(-1.2f, 0.0f, 0.0f), 0.5f, true);
        Object& bird = object("bird", Vec3(0.0f, -2.0f, 0.0f));
        body(bird);
        // object() takes a world position even under a parent, so the wing's centre is at y = 1.2
        // and its lower face at 0.95, just within reach of a sphere of radius 1 at the origin.
        Object& wing = object("wing", Vec3(0.0f, 1.2f, 0.0f), &bird);  // at y = -0.8
        wing.add<engine::BoxCollider>([](engine::BoxCollider& b) { b.set_size(Vec3(0.5f)); });
        bird.add<engine::SphereCollider>([](engine::SphereCollider& s) { s.set_radius(0.2f); });
    });
    auto names = [](const std::vector<engine::Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->object().name());
        return out;
    };
    using Names = std::vector<std::string>;
    // The lists are compared in order, which for this scene is the order in which the objects were
    // made. The zone is left out because triggers are off by default.
    EXPECT_EQ(names(physics().overlap_sphere(Vec3(0.0f), 1.0f)), (Names{"a", "b", "wing"}));
    EXPECT_EQ(names(physics().overlap_sphere(Vec3(0.0f), 1.0f, ~engine::Layers::bit(8))), (Names{"a", "wing"}));
    EXPECT_EQ(names(physics().overlap_sphere(Vec3(0.0f), 1.0f, PhysicsWorld::kAllLayers, QueryTriggers::Collide)),
              (Names{"a", "b", "zone", "wing"}));
    // The wing is a child of the bird, whose object holds the body, yet each query names only the
    // collider it touches: the wing above, the bird here.
    EXPECT_EQ(names(physics().overlap_sphere(Vec3(0.0f, -2.0f, 0.0f), 0.1f)), (Names{"bird"}));
}

TEST_F(Queries, ClosestPointAndBoundsFollowTheTransformAndScale) {
    Object* crate = nullptr;
    world.build([&] {
        crate = &object("crate", Vec3(0.0f));
        crate->add<engine::BoxCollider>([](engine::BoxCollider& b) { b.set_centre(Vec3(0.5f, 0.0f, 0.0f)); });
    });
    // The scale also stretches the collider's offset: 0.5 becomes 1, so the box is centred at x =
    // 3 + 1 = 4 and reaches 1 to either side. No sync is called before the bounds are read.
    crate->transform().set_local_scale(Vec3(2.0f, 1.0f, 1.0f));
    crate->transform().set_position(Vec3(3.0f, 0.0f, 0.0f));
    auto& c = *crate->get_component<engine::Collider>();
    const engine::Bounds b = c.bounds();  // world box x 3..5, y and z -0.5..0.5
    EXPECT_NEAR(b.centre.x, 4.0f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 0.5f, 1e-4f);
    const Vec3 outside = c.closest_point(Vec3(10.0f, 0.2f, 0.0f));
    EXPECT_NEAR(outside.x, 5.0f, 1e-3f);
    EXPECT_NEAR(outside.y, 0.2f, 1e-3f);
    EXPECT_EQ(c.closest_point(Vec3(4.5f, 0.1f, 0.2f)), Vec3(4.5f, 0.1f, 0.2f));  // inside: itself

    world.build([&] { sphere("ball", Vec3(0.0f, 10.0f, 0.0f), 1.0f); });
    auto& s = *world.find("ball")->get_component<engine::Collider>();
    // The point is 4 out from the ball's centre along z, so the nearest one is a radius out, at z
    // = 1.
    const Vec3 on_sphere = s.closest_point(Vec3(0.0f, 10.0f, 4.0f));
    EXPECT_NEAR(on_sphere.z, 1.0f, 1e-4f);
}

TEST_F(Queries, ACapsuleResizedAtRunTimeChangesWhatItBlocksAndHowItStands) {
    Object* avatar = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    world.build([&] {
        box("ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
        avatar = &object("avatar", Vec3(0.0f, 0.01f, 0.0f));
        capsule = &avatar->add<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
            // The capsule runs from 1.39 - 1.4 = -0.01 to 2.79 above the object, so with the
            // object at y = 0.01 its bottom just meets the ground's top at 0.
            c.set_centre(Vec3(0.0f, 1.39f, 0.0f));
            c.set_height(2.8f);
        });
        // Without frozen rotation the tall capsule could tip over, and the heights below would no
        // longer follow from its centre and height.
        body(*avatar, true).set_constraints(engine::Constraints::FreezeRotation);
    });
    steps(20);
    const float standing = avatar->transform().position().y;
    EXPECT_NEAR(standing, 0.01f, 0.02f);
    auto head_height_ray = [&] { return physics().raycast(Vec3(0.0f, 2.5f, -3.0f), engine::kForward); };
    EXPECT_TRUE(head_height_ray());
    EXPECT_NEAR(capsule->bounds().max().y, standing + 2.79f, 1e-3f);

    capsule->set_centre(Vec3(0.0f, 0.9f, 0.0f));  // crouching: top at 1.4, bottom at 0.4
    capsule->set_height(1.0f);
    EXPECT_NEAR(capsule->bounds().max().y, standing + 1.4f, 1e-3f);
    EXPECT_FALSE(head_height_ray());  // taken into account at once
    // The new bottom hangs 0.4 above the ground, so the body has to fall by that much. The
    // object's origin lies below the capsule and therefore ends up under the ground's surface.
    steps(50);
    EXPECT_NEAR(avatar->transform().position().y, -0.4f, 0.02f);  // it settled onto its new bottom
}

}  // namespace
}  // namespace physics_test
