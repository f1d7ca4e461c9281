// Colliders are placed again when the hierarchy changes (a scale, a parent, a layer), with no
// other change to tell the physics about it.

#include <algorithm>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Object;
using engine::RigidBody;
using Lines = std::vector<std::string>;

constexpr Vec3 kDown(0.0f, -1.0f, 0.0f);

class HierarchyPlacing : public PhysicsTest {
protected:
    /// Distance down to the first hit from 10 m above (x, z); negative when nothing is hit.
    float drop(float x, float z = 0.0f) {
        // The surface's height is 10 minus the result: 9.5 means a top at 0.5. A real distance is
        // never negative, so -1 can't be mistaken for a hit.
        auto hit = physics().raycast(Vec3(x, 10.0f, z), kDown);
        return hit ? hit->distance : -1.0f;
    }
};

TEST_F(HierarchyPlacing, ScalingAParentResizesAChildBoxAndLiftsWhatRestsOnIt) {
    Object* stand = nullptr;
    Object* crate = nullptr;
    world.build([&] {
        stand = &object("stand", Vec3(0.0f));
        // The plate is 1 thick around y = 0, so its top is at 0.5 and the crate's centre rests at
        // 1.0. Rays at x = 1.5 fall on the plate, which reaches to 2, and pass beside the crate,
        // which reaches only to 0.5.
        box("plate", Vec3(0.0f), Vec3(4.0f, 1.0f, 4.0f), false, stand);
        crate = &box("crate", Vec3(0.0f, 1.0f, 0.0f), Vec3(1.0f));
        body(*crate, true).set_constraints(engine::Constraints::FreezeRotation);
    });
    steps(150);  // long enough to fall asleep on the plate
    ASSERT_NEAR(crate->transform().position().y, 1.0f, 0.02f);
    EXPECT_NEAR(drop(1.5f), 9.5f, 1e-3f);

    stand->transform().set_local_scale(Vec3(1.0f, 2.0f, 1.0f));
    steps(1);
    EXPECT_NEAR(drop(1.5f), 9.0f, 1e-3f);  // the plate's top is at 1 now
    // The doubled plate now overlaps the lower half metre of the crate. Reaching 1.5 takes a crate
    // that wakes and is pushed out, not one that sleeps on inside the plate.
    steps(60);
    EXPECT_NEAR(crate->transform().position().y, 1.5f, 0.03f);
}

TEST_F(HierarchyPlacing, AColliderParentedUnderABodyMovesWithItAndIsStaticAgainWhenTakenAway) {
    Object* cart = nullptr;
    Object* part = nullptr;
    RigidBody* cart_body = nullptr;
    world.build([&] {
        cart = &box("cart", Vec3(0.0f), Vec3(1.0f));
        cart_body = &body(*cart);
        cart_body->set_constraints(engine::Constraints::FreezeRotation);
        part = &box("part", Vec3(2.0f, 0.0f, 0.0f), Vec3(1.0f));  // static, ahead of the cart
        box("wall", Vec3(5.0f, 0.0f, 0.0f), Vec3(1.0f, 4.0f, 4.0f));
    });
    steps(1);
    auto part_box = part->get_component<engine::Collider>();
    ASSERT_EQ(part_box->attached_rigid_body(), nullptr);

    part->set_parent(cart);
    cart_body->set_velocity(Vec3(2.0f, 0.0f, 0.0f));
    float furthest = 0.0f;
    // At 2 m/s a hundred steps would take a free cart 4 m. The part's front starts at 2.5 and the
    // wall's face is at 4.5, which leaves 2 m. The maximum is kept so that a small rebound doesn't
    // matter.
    for (int i = 0; i < 100; ++i) {
        steps(1);
        furthest = std::max(furthest, cart->transform().position().x);
    }
    EXPECT_EQ(part_box->attached_rigid_body(), cart_body);
    // Stopped by the part meeting the wall (the part's front at 4.5), not by the part or the
    // cart's own box.
    EXPECT_NEAR(furthest, 2.0f, 0.05f);
    auto hit = physics().raycast(Vec3(part->transform().position().x, 10.0f, 0.0f), kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, part_box.get());
    EXPECT_EQ(hit->body, cart_body);

    part->set_parent(nullptr);
    // Read after the parent is removed, so the check below concerns only what the steps do. It
    // compares exactly, because a static part must not move at all.
    const float left_at = part->transform().position().x;
    const float cart_at = cart->transform().position().x;
    cart_body->set_velocity(Vec3(-2.0f, 0.0f, 0.0f));
    steps(30);
    EXPECT_EQ(part_box->attached_rigid_body(), nullptr);
    // Thirty steps of 0.02 s at 2 m/s make 1.2 m.
    EXPECT_NEAR(cart->transform().position().x, cart_at - 1.2f, 0.03f);
    EXPECT_EQ(part->transform().position().x, left_at);
    hit = physics().raycast(Vec3(left_at, 10.0f, 0.0f), kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, part_box.get());
    EXPECT_EQ(hit->body, nullptr);
    // The cart is now near 0.8, so a part still following it would be near 2.8. The real one
    // stayed near 4 and begins at 3.5, so the ray finds nothing.
    EXPECT_LT(drop(cart->transform().position().x + 2.0f), 0.0f);  // nothing where it would have been
}

TEST_F(HierarchyPlacing, ALayerThatNoLongerCollidesTakesEffectAtTheNextStep) {
    struct Case {
        const char* name;
        bool crate_changes;  // otherwise the ground does
        int settle_steps;    // 150: asleep by then
    };
    for (const Case& k : {Case{"crate awake", true, 20}, Case{"crate asleep", true, 150},
                          Case{"ground, crate awake", false, 20}, Case{"ground, crate asleep", false, 150}}) {
        SCOPED_TRACE(k.name);
        // Each case gets a fresh world, so no layer or sleeping state carries over from the one
        // before.
        Scene s;
        s.physics().set_layers_collide(0, 9, false);
        Object* ground = nullptr;
        Object* crate = nullptr;
        s.world.build([&] {
            ground = &s.box("ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(10.0f, 1.0f, 10.0f));
            crate = &s.box("crate", Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f));
            s.body(*crate, true).set_constraints(engine::Constraints::FreezeRotation);
        });
        s.steps(k.settle_steps);
        ASSERT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
        (k.crate_changes ? crate : ground)->set_layer(9);
        // Ten steps are 0.2 s, in which a free crate falls about 0.2 m, from 0.5 to 0.3. One still
        // held up would stay near 0.5 and fail.
        s.steps(10);
        EXPECT_LT(crate->transform().position().y, 0.4f);
    }
}

TEST_F(HierarchyPlacing, ALayerChangeIsSeenByTheNextRayAndTrigger) {
    Object* zone = nullptr;
    world.build([&] {
        zone = &box("zone", Vec3(0.0f), Vec3(2.0f), true);
        Object& ball = sphere("ball", Vec3(0.0f), 0.25f);
        body(ball);
        listen(ball, "ball");
        box("wall", Vec3(0.0f, -5.0f, 0.0f), Vec3(2.0f));
    });
    physics().set_layers_collide(0, 9, false);
    steps(2);
    EXPECT_EQ(take(), (Lines{"ball trigger_enter zone", "ball trigger_stay zone"}));
    constexpr std::uint32_t kOnlyNine = 1u << 9;
    EXPECT_FALSE(physics().raycast(Vec3(0.0f, -10.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f), 20.0f, kOnlyNine));

    world.find("wall")->set_layer(9);
    // The same ray as before, with no step between: the wall's new layer alone must turn the miss
    // into a hit.
    auto hit = physics().raycast(Vec3(0.0f, -10.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f), 20.0f, kOnlyNine);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, world.find("wall").get());
    // Layers 0 and 9 no longer meet, so the ball, still inside the zone, must hear an exit and no
    // further stay.
    zone->set_layer(9);
    steps(1);
    EXPECT_EQ(take(), (Lines{"ball trigger_exit zone"}));
}

}  // namespace
}  // namespace physics_test
