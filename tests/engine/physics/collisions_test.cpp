/*
 * Lets bodies fall onto box and mesh grounds and checks which objects are told of a contact, in
 * what order and with what data. The tests build a world, advance it with steps, and compare the
 * text lines gathered in heard, which take hands over and empties. Each line reads receiver,
 * message, other object. The details of a contact come from the last collision a Listener keeps,
 * so they must be read before further steps replace them.
 */
#include <memory>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Object;

class Collisions : public PhysicsTest {
protected:
    /// Ground whose top is at y = 0, and a ball of radius 0.5 falling from y = 2.
    void ground_and_falling_ball() {
        world.build([&] {
            ground = &box("ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
            ground_ears = &listen(*ground, "ground");
            ball = &sphere("ball", Vec3(0.0f, 2.0f, 0.0f), 0.5f);
            ball_body = &body(*ball, true);
            ball_ears = &listen(*ball, "ball");
        });
    }
    // Null until a build lambda fills them. The compound test sets only ground, and the mesh test
    // hides it behind a local of the same name.
    Object* ground = nullptr;
    Object* ball = nullptr;
    engine::RigidBody* ball_body = nullptr;
    Listener* ground_ears = nullptr;
    Listener* ball_ears = nullptr;
};

TEST_F(Collisions, ABallLandingHearsContactPointsNormalAndImpactVelocity) {
    ground_and_falling_ball();
    int step = 0;
    // Stopping at the first step that says anything keeps later stay messages out of the
    // comparison below. The limit of 200 ends the test if the ball never lands.
    while (heard.empty() && step < 200) {
        steps(1);
        ++step;
    }
    ASSERT_EQ(take(), (std::vector<std::string>{"ground collision_enter ball", "ball collision_enter ground"}));

    // This is a reference into the listener, not a copy: after the next message it shows that
    // message's collision instead.
    const engine::Collision& seen_by_ball = ball_ears->last;
    EXPECT_EQ(seen_by_ball.object, ground);
    EXPECT_EQ(seen_by_ball.collider, ground->get_component<engine::Collider>().get());
    // The ground has no rigid body, so the ball sees null here, while the ground sees the ball's
    // body below.
    EXPECT_EQ(seen_by_ball.body, nullptr);
    ASSERT_FALSE(seen_by_ball.contacts.empty());
    for (const auto& c : seen_by_ball.contacts) {
        EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f);  // towards the ball
        EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
        EXPECT_LE(c.separation, engine::PhysicsWorld::kContactOffset);
        EXPECT_EQ(c.this_collider, ball->get_component<engine::Collider>().get());
        EXPECT_EQ(c.other_collider, seen_by_ball.collider);
    }
    // Falling 1.5 m gives about 5.4 m/s; the ground moves up relative to the ball.
    EXPECT_NEAR(seen_by_ball.relative_velocity.y, 5.4f, 0.4f);

    const engine::Collision& seen_by_ground = ground_ears->last;
    EXPECT_EQ(seen_by_ground.body, ball_body);
    ASSERT_FALSE(seen_by_ground.contacts.empty());
    EXPECT_NEAR(seen_by_ground.contacts.front().normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(seen_by_ground.relative_velocity.y, -seen_by_ball.relative_velocity.y, 1e-4f);

    // Resting: a stay every step; lifted away: an exit with no contacts.
    steps(50);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    // Two listeners with one stay each over 50 steps make 100 lines; a missed or doubled message
    // changes the count.
    EXPECT_EQ(take().size(), 100u);
    ball->transform().set_position(Vec3(0.0f, 5.0f, 0.0f));
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"ground collision_exit ball", "ball collision_exit ground"}));
    EXPECT_TRUE(ball_ears->last.contacts.empty());
}

TEST_F(Collisions, EachFootOfACompoundBodyHearsItsOwnContactsAndTheBodyHearsBoth) {
    Object* cart = nullptr;
    Object* feet[2] = {};
    world.build([&] {
        ground = &box("ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
        listen(*ground, "ground");
        cart = &object("cart", Vec3(0.0f, 1.0f, 0.0f));
        // The cart has the body but no collider, and the feet have colliders but no body, so both
        // feet act for the cart. Without rotation they stay level and land in the same step, which
        // the single list of six messages below relies on.
        body(*cart, true).set_constraints(engine::Constraints::FreezeRotation);
        listen(*cart, "cart");
        const char* names[] = {"left", "right"};
        for (int i = 0; i < 2; ++i) {
            feet[i] = &object(names[i], Vec3(i == 0 ? -1.0f : 1.0f, 0.75f, 0.0f), cart);
            feet[i]->add<engine::SphereCollider>([](engine::SphereCollider& s) { s.set_radius(0.25f); });
            listen(*feet[i], names[i]);
        }
    });
    int step = 0;
    while (heard.empty() && step < 200) {
        steps(1);
        ++step;
    }
    // Pair by pair in the order the colliders came; a foot's message goes to the foot, then to
    // the body's object.
    EXPECT_EQ(take(), (std::vector<std::string>{"ground collision_enter left", "left collision_enter ground",
                                                "cart collision_enter ground", "ground collision_enter right",
                                                "right collision_enter ground", "cart collision_enter ground"}));
    // Thirty steps let the landing settle and the first take throws away what was heard meanwhile,
    // so the single step after it shows exactly one round of stays.
    steps(30);
    take();
    steps(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"ground collision_stay left", "left collision_stay ground",
                                                "cart collision_stay ground", "ground collision_stay right",
                                                "right collision_stay ground", "cart collision_stay ground"}));
    for (int i = 0; i < 2; ++i) {
        const engine::Collision& seen = feet[i]->get_component<Listener>()->last;
        const engine::Collider* foot = feet[i]->get_component<engine::Collider>().get();
        ASSERT_FALSE(seen.contacts.empty()) << feet[i]->name();
        for (const auto& c : seen.contacts) {
            EXPECT_EQ(c.this_collider, foot);
            EXPECT_NEAR(c.point.x, i == 0 ? -1.0f : 1.0f, 0.05f);
            EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f);
        }
    }
    // The cart heard the right foot last: the contacts are the right foot's.
    for (const auto& c : cart->get_component<Listener>()->last.contacts)
        EXPECT_EQ(c.this_collider, feet[1]->get_component<engine::Collider>().get());
}

TEST_F(Collisions, ACapsuleComesToRestOnATriangleMeshGround) {
    auto quad = std::make_shared<engine::TriangleMesh>();
    // A flat square of 20 by 20 at y = 0, split along the diagonal from (-10, -10) to (10, 10).
    // The runner at x = 2, z = 0 lands on the first triangle. Only indices 0 to 3 exist, so 99
    // names no vertex.
    quad->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    quad->indices = {0, 1, 2, 0, 2, 3, 0, 2, 99};  // the last triangle is out of range and left out
    Object* runner = nullptr;
    world.build([&] {
        Object& ground = object("ground", Vec3(0.0f));
        ground.add<engine::MeshCollider>([&](engine::MeshCollider& m) { m.set_mesh(quad); });
        listen(ground, "ground");
        runner = &object("runner", Vec3(2.0f, 3.0f, 0.0f));
        runner->add<engine::CapsuleCollider>();  // height 2, radius 0.5, centred
        body(*runner, true).set_constraints(engine::Constraints::FreezeRotation);
    });
    steps(100);
    EXPECT_NEAR(runner->transform().position().y, 1.0f, 0.02f);
    EXPECT_FALSE(take().empty());
    // At x = -5, z = 5 the ray meets the second triangle, the one the runner doesn't touch, which
    // shows that the bad third triangle didn't cost the mesh its good ones. From y = 5 down to 0
    // the distance is 5.
    auto hit = physics().raycast(Vec3(-5.0f, 5.0f, 5.0f), engine::kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, world.find("ground").get());
    EXPECT_NEAR(hit->distance, 5.0f, 1e-4f);
    // Taking the absolute value accepts a normal on either side of the triangle.
    EXPECT_NEAR(std::abs(hit->normal.y), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
