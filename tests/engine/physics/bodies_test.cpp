/*
 * Steps small physics worlds and compares the motion of rigid bodies with values worked out by
 * hand. Most tests follow one path: objects are made inside world.build, a force, velocity or pose
 * is set between steps, and steps(n) advances the world before the result is read from the body or
 * its transform. The tests that loop over a table build a new Scene for each row, so nothing moves
 * over from one row to the next.
 */
#include <cmath>

#include "engine/math/rotation.h"
#include "physics_fixture.h"
#include "tests/support/expect_near.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Object;
using engine::RigidBody;

// Seconds per physics step. The expected values are computed from it, so it has to equal the time
// that steps(1) advances.
constexpr float kStep = 0.02f;

using testsupport::expect_near;

class Bodies : public PhysicsTest {
protected:
    /// A free ball of mass 2 high above anything, gravity off, no drag.
    RigidBody& free_ball(Object** out = nullptr) {
        // Filled in by the callback and dereferenced after build returns, so build has to run the
        // callback before returning. The world keeps the body; callers just borrow the reference.
        RigidBody* b = nullptr;
        world.build([&] {
            Object& o = sphere("ball", Vec3(0.0f, 100.0f, 0.0f), 0.5f);
            b = &body(o);
            b->set_mass(2.0f);
            if (out) *out = &o;
        });
        return *b;
    }
};

TEST_F(Bodies, EachForceModeGivesItsDocumentedVelocityAfterOneStep) {
    // Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the
    // step. That gives 0.1, 0.2, 5 and 10 m/s in the order of the rows.
    struct Case {
        ForceMode mode;
        float expected;  // for 10 along x on a mass of 2
    } cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Scene s;
        RigidBody* b = nullptr;
        s.world.build([&] {
            b = &s.body(s.sphere("ball", Vec3(0.0f, 100.0f, 0.0f), 0.5f));
            b->set_mass(2.0f);
        });
        b->add_force(Vec3(10.0f, 0.0f, 0.0f), c.mode);
        EXPECT_EQ(b->velocity(), Vec3(0.0f));  // gathered until the step
        s.steps(1);
        expect_near(b->velocity(), Vec3(c.expected, 0.0f, 0.0f));
        // The position already moves with the new velocity in the same step: for Impulse, 5 · 0.02
        // = 0.1. Moving with the old velocity would leave x at 0.
        EXPECT_NEAR(b->position().x, c.expected * kStep, 1e-5f);
        s.steps(1);  // a force lasts one step
        expect_near(b->velocity(), Vec3(c.expected, 0.0f, 0.0f));
    }
}

TEST_F(Bodies, RelativeForcesTorquesAndGravity) {
    Object* o = nullptr;
    RigidBody& b = free_ball(&o);
    // Yaw 90 turns the body's forward to +x, so a relative force along z must show up along world
    // x. Without the turn, local and world axes would agree and the test could not tell them
    // apart.
    o->transform().set_rotation(engine::euler(0.0f, 90.0f, 0.0f));
    // Read before the step, because the torque turns the body during it.
    const Vec3 forward = o->transform().forward();
    b.add_relative_force(Vec3(0.0f, 0.0f, 3.0f), ForceMode::VelocityChange);
    b.add_torque(Vec3(0.0f, 2.0f, 0.0f), ForceMode::VelocityChange);
    steps(1);
    expect_near(b.velocity(), forward * 3.0f);
    expect_near(b.angular_velocity(), Vec3(0.0f, 2.0f, 0.0f));

    // Clears the motion from the first half so that the next velocity comes from gravity alone.
    b.set_velocity(Vec3(0.0f));
    b.set_angular_velocity(Vec3(0.0f));
    b.set_use_gravity(true);
    steps(1);
    expect_near(b.velocity(), Vec3(0.0f, -9.81f * kStep, 0.0f));
    // New gravity acts from the next step and adds to the speed already gained: -0.1962 - 0.02 =
    // -0.2162.
    physics().set_gravity(Vec3(0.0f, -1.0f, 0.0f));
    steps(1);
    expect_near(b.velocity(), Vec3(0.0f, -9.81f * kStep - kStep, 0.0f));
}

TEST_F(Bodies, DragDividesVelocityByOnePlusDragTimesStepEachStep) {
    RigidBody& b = free_ball();
    b.set_drag(2.0f);
    b.set_angular_drag(1.0f);
    b.set_velocity(Vec3(10.0f, 0.0f, 0.0f));
    b.set_angular_velocity(Vec3(0.0f, 3.0f, 0.0f));
    steps(10);
    // Each step divides by 1 + 2 · 0.02 = 1.04, which leaves about 6.756 after ten steps.
    // Multiplying by 1 - 0.04 instead would give about 6.648, far outside the tolerance.
    EXPECT_NEAR(b.velocity().x, 10.0f / std::pow(1.0f + 2.0f * kStep, 10.0f), 1e-4f);
    EXPECT_NEAR(b.angular_velocity().y, 3.0f / std::pow(1.0f + 1.0f * kStep, 10.0f), 1e-4f);
}

TEST_F(Bodies, FrozenAxesKeepTheirPositionAndRotation) {
    Object* o = nullptr;
    RigidBody& b = free_ball(&o);
    b.set_use_gravity(true);
    // Z is the one free axis. Gravity and the x velocity work against the frozen position axes,
    // and the torque against the frozen rotation.
    b.set_constraints(engine::Constraints::FreezePositionY | engine::Constraints::FreezePositionX |
                      engine::Constraints::FreezeRotation);
    EXPECT_TRUE(engine::has(b.constraints(), engine::Constraints::FreezeRotationY));
    b.set_velocity(Vec3(1.0f, 0.0f, 1.0f));
    b.add_torque(Vec3(5.0f, 5.0f, 5.0f), ForceMode::VelocityChange);
    const engine::Quat start = o->transform().rotation();
    steps(10);
    expect_near(o->transform().position(), Vec3(0.0f, 100.0f, 10.0f * kStep));
    // Frozen axes must also report zero velocity; otherwise gravity would pile up in y unseen
    // while the position stays put.
    expect_near(b.velocity(), Vec3(0.0f, 0.0f, 1.0f));
    expect_near(b.angular_velocity(), Vec3(0.0f));
    EXPECT_NEAR(std::abs(glm::dot(o->transform().rotation(), start)), 1.0f, 1e-6f);
}

TEST_F(Bodies, ATeleportKeepsTheVelocity) {
    Object* o = nullptr;
    RigidBody& b = free_ball(&o);
    b.set_velocity(Vec3(1.0f, 0.0f, 0.0f));
    steps(1);
    // Moving the transform between steps places the body there, and the next step goes on from the
    // new spot: 5 + 1 · 0.02. The jump itself must not be turned into speed.
    o->transform().set_position(Vec3(5.0f, 5.0f, 5.0f));
    steps(1);
    expect_near(o->transform().position(), Vec3(5.0f + kStep, 5.0f, 5.0f));
    expect_near(b.velocity(), Vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(Bodies, AKinematicPlatformMovedByItsTransformCarriesAParentedRider) {
    Object* platform = nullptr;
    Object* rider = nullptr;
    RigidBody* rider_body = nullptr;
    world.build([&] {
        platform = &box("platform", Vec3(0.0f), Vec3(4.0f, 0.5f, 4.0f));
        body(*platform, false, true);
        rider = &object("rider", Vec3(0.0f, 1.25f, 0.0f), platform);  // standing on the top at 0.25
        // The capsule reaches 1 below its centre, so a centre at 1.25 puts its bottom on the
        // platform's top at 0.25.
        rider->add<engine::CapsuleCollider>();
        rider_body = &body(*rider, true);
        rider_body->set_constraints(engine::Constraints::FreezeRotation);
    });
    for (int i = 0; i < 100; ++i) {  // up 1 m/s for 2 s
        // The platform moves before each step: 100 moves of 0.02 raise it by 2.
        platform->transform().translate(Vec3(0.0f, kStep, 0.0f), engine::Space::World);
        steps(1);
    }
    EXPECT_EQ(rider->parent(), platform);
    EXPECT_NEAR(platform->transform().position().y, 2.0f, 1e-4f);
    // 1.25 + 2. The child moves with its parent and also rests on it by contact; counting the rise
    // twice would lift it off the platform, and the local height would no longer be 1.25.
    EXPECT_NEAR(rider->transform().position().y, 3.25f, 0.03f);
    EXPECT_NEAR(rider->transform().local_position().y, 1.25f, 0.03f);
    // The rider climbs at 1 m/s in the world, but that motion comes from its parent and must not
    // appear as its own speed.
    EXPECT_LT(std::abs(rider_body->velocity().y), 0.5f);
    EXPECT_EQ(platform->get_component<RigidBody>()->velocity(), Vec3(0.0f));
}

TEST_F(Bodies, ABodyAddedAtRunTimeTakesOverTheCollidersOnItsObject) {
    Object* crate = nullptr;
    world.build([&] { crate = &box("crate", Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f)); });
    steps(5);
    // A collider without a body stays fixed, so the height is compared exactly.
    EXPECT_EQ(crate->transform().position().y, 5.0f);
    EXPECT_EQ(crate->get_component<engine::Collider>()->attached_rigid_body(), nullptr);
    // Added outside world.build, to an object whose collider already exists. That collider must
    // change from fixed to part of the new body, or the crate would not fall.
    RigidBody& b = body(*crate, true);
    steps(10);
    EXPECT_LT(crate->transform().position().y, 5.0f);
    EXPECT_LT(b.velocity().y, 0.0f);
    EXPECT_EQ(crate->get_component<engine::Collider>()->attached_rigid_body(), &b);
}

TEST_F(Bodies, ACompoundBodyLosingAChildColliderKeepsMovingOnTheOthers) {
    Object* cart = nullptr;
    Object* wheel = nullptr;
    world.build([&] {
        box("ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
        cart = &box("cart", Vec3(0.0f, 1.0f, 0.0f), Vec3(1.0f));
        body(*cart, true).set_constraints(engine::Constraints::FreezeRotation);
        wheel = &object("wheel", Vec3(0.0f, 0.5f, 0.0f), cart);  // reaches 0.5 below the box
        wheel->add<engine::SphereCollider>();
    });
    steps(30);
    EXPECT_NEAR(cart->transform().position().y, 1.0f, 0.02f);  // standing on the wheel
    // The wheel's lowest point is now 0.7 + 0.5 = 1.2 below the cart's centre, where it was 1.0
    // before, so the cart must rise to 1.2.
    wheel->transform().set_local_position(Vec3(0.0f, -0.7f, 0.0f));  // lowered: lifts the cart
    steps(30);
    EXPECT_NEAR(cart->transform().position().y, 1.2f, 0.02f);
    world.destroy(*wheel);
    // The cart drops 0.7 onto its own box, which takes about 0.38 s or 19 steps; the remaining
    // steps let it settle at half the box's height.
    steps(60);
    EXPECT_NEAR(cart->transform().position().y, 0.5f, 0.02f);  // now on its own box
    world.destroy(*cart);
    steps(1);
    // What remains is the ground, which has a collider but no body.
    EXPECT_EQ(physics().body_count(), 0u);
    EXPECT_EQ(physics().collider_count(), 1u);
}

TEST_F(Bodies, RootMotionDrivesADynamicBodyByVelocityAndAKinematicOneByPose) {
    const engine::Quat turn = engine::euler(0.0f, 10.0f, 0.0f);
    Object* o = nullptr;
    RigidBody& dynamic = free_ball(&o);
    dynamic.set_velocity(Vec3(0.0f, -1.0f, 0.0f));
    // A dynamic body takes x and z as velocity and keeps its own y speed, so the 5 upwards does
    // not cancel its fall. The turn is applied at once, while the position waits for the next
    // step.
    dynamic.apply_root_motion(Vec3(2.0f, 5.0f, 3.0f), turn, kStep);
    expect_near(dynamic.velocity(), Vec3(2.0f, -1.0f, 3.0f));
    EXPECT_NEAR(std::abs(glm::dot(o->transform().rotation(), turn)), 1.0f, 1e-6f);
    expect_near(o->transform().position(), Vec3(0.0f, 100.0f, 0.0f));

    dynamic.set_kinematic(true);
    // A kinematic body is moved directly by velocity times time: (2, 5, 3) · 0.5 = (1, 2.5, 1.5).
    // The turn adds to the earlier one, giving 20 degrees in all.
    dynamic.apply_root_motion(Vec3(2.0f, 5.0f, 3.0f), turn, 0.5f);
    expect_near(o->transform().position(), Vec3(1.0f, 102.5f, 1.5f));
    EXPECT_NEAR(std::abs(glm::dot(o->transform().rotation(), turn * turn)), 1.0f, 1e-6f);
}

// A box set sliding at 4 m/s along floors of different grip, for one second.
TEST_F(Bodies, AFloorsFrictionDecidesHowFarASlidingBoxGoes) {
    const struct {
        float friction;
        // Without friction the box covers 4 · 50 · 0.02 = 4 m. Getting 2.5 to 3 m means a steady
        // slowing of 3 to 2 m/s². A friction of -1 must land in the same range as 0.5.
        float lowest, highest;  // how far the box gets
    } cases[] = {{0.0f, 3.95f, 4.05f}, {0.02f, 3.85f, 4.0f}, {0.5f, 2.5f, 3.0f}, {-1.0f, 2.5f, 3.0f}};
    for (const auto& c : cases) {
        Scene s;
        RigidBody* b = nullptr;
        s.world.build([&] {
            Object& floor = s.box("floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(100.0f, 1.0f, 100.0f));
            floor.get_component<engine::BoxCollider>()->set_friction(c.friction);
            b = &s.body(s.box("crate", Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f)), true);
        });
        // Lets the contact with the floor form first, so friction acts from the first sliding
        // step.
        s.steps(10);  // settled
        b->set_velocity({4.0f, 0.0f, 0.0f});
        s.steps(50);
        const float x = b->position().x;
        EXPECT_GE(x, c.lowest) << c.friction;
        EXPECT_LE(x, c.highest) << c.friction;
    }
}

}  // namespace
}  // namespace physics_test
