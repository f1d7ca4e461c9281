// Resting bodies fall asleep, keep their contacts while asleep (without stays), and wake for
// whatever could move them.

#include <algorithm>
#include <functional>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Object;
using engine::RigidBody;
using Lines = std::vector<std::string>;

// Seconds one step is taken to last, used to turn step counts into time: ten steps make 0.2 s.
constexpr float kStep = 0.02f;
/// Steps a body at rest needs to fall asleep, and a few to spare.
constexpr int kSleepSteps = static_cast<int>(RigidBody::kSleepDelay / kStep);
constexpr int kSpareSteps = 10;

// Kept apart from the gtest base so that a test can make a fresh one for each case of a table; the
// class below joins the two for tests that need a single scene.
struct Resting : Scene {
    /// A 1 m crate on a body, standing on static ground whose top is at y = 0.
    void crate_on_ground() {
        world.build([&] {
            ground = &box("ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
            // Its centre at 0.5 and half height of 0.5 put its underside at y = 0, so it starts in
            // touch with the ground and has no drop to settle from.
            crate = &box("crate", Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f));
            crate_body = &body(*crate, true);
            listen(*crate, "crate");
        });
    }
    /// Steps until the crate sleeps; the number of steps, or -1 when it did not within `limit`.
    int steps_until_asleep(int limit = kSleepSteps + kSpareSteps) {
        // Counts from 1, so a result above 0 means it slept. Steps run before the call are not
        // included, and crate_body must be set by then.
        for (int i = 1; i <= limit; ++i) {
            steps(1);
            if (crate_body->is_sleeping()) return i;
        }
        return -1;
    }
    /// The crate on the ground, asleep, with what was heard so far cleared.
    void sleeping_crate() {
        crate_on_ground();
        ASSERT_GT(steps_until_asleep(), 0);
        take();
    }
    Object* ground = nullptr;
    Object* crate = nullptr;
    // The body that steps_until_asleep() watches; tests that build other scenes point it at their
    // own body to reuse that wait.
    RigidBody* crate_body = nullptr;
};

class Sleeping : public ::testing::Test, public Resting {};

TEST_F(Sleeping, ACrateAtRestSleepsAfterTheDelayAndKeepsItsContacts) {
    crate_on_ground();
    steps(1);
    EXPECT_FALSE(crate_body->is_sleeping());
    const int asleep_after = steps_until_asleep();
    ASSERT_GT(asleep_after, 0);
    EXPECT_NEAR(asleep_after * kStep, RigidBody::kSleepDelay, 0.1f);
    EXPECT_EQ(crate_body->velocity(), Vec3(0.0f));
    const Vec3 at = crate->transform().position();
    EXPECT_NEAR(at.y, 0.5f, 0.02f);
    take();

    // Asleep it does not move and hears no stays, but its contact with the ground is kept: woken,
    // it goes on staying, with no new enter.
    steps(20);
    EXPECT_TRUE(crate_body->is_sleeping());
    EXPECT_EQ(crate->transform().position(), at);
    EXPECT_EQ(take(), Lines{});
    crate_body->wake_up();
    steps(1);
    EXPECT_EQ(take(), Lines{"crate collision_stay ground"});
}

TEST_F(Sleeping, AKinematicBodyNeverSleeps) {
    world.build([&] {
        box("ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
        crate = &box("lift", Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f));
        crate_body = &body(*crate, false, true);
    });
    // Three times the usual delay, so -1 shows that it stays awake and is not merely slow to
    // sleep.
    EXPECT_EQ(steps_until_asleep(3 * kSleepSteps), -1);
    // Made dynamic it rests, and sleeps like any other.
    crate_body->set_kinematic(false);
    crate_body->set_use_gravity(true);
    EXPECT_GT(steps_until_asleep(), 0);
}

TEST_F(Sleeping, ASleepingCrateWakesAndMovesWhenPushedOrTeleported) {
    struct Case {
        const char* name;
        std::function<void(RigidBody&)> push;
        // The last case alone clears it: switching gravity off must wake the crate, yet gives it
        // nothing to move it.
        bool moves = true;
    };
    const Case cases[] = {
        {"velocity set", [](RigidBody& b) { b.set_velocity(Vec3(1.0f, 0.0f, 0.0f)); }},
        {"spin set", [](RigidBody& b) { b.set_angular_velocity(Vec3(0.0f, 2.0f, 0.0f)); }},
        {"force", [](RigidBody& b) { b.add_force(Vec3(0.0f, 500.0f, 0.0f), ForceMode::Force); }},
        {"acceleration", [](RigidBody& b) { b.add_force(Vec3(0.0f, 500.0f, 0.0f), ForceMode::Acceleration); }},
        {"impulse", [](RigidBody& b) { b.add_force(Vec3(0.0f, 10.0f, 0.0f), ForceMode::Impulse); }},
        {"velocity change", [](RigidBody& b) { b.add_force(Vec3(0.0f, 10.0f, 0.0f), ForceMode::VelocityChange); }},
        {"torque", [](RigidBody& b) { b.add_torque(Vec3(0.0f, 5.0f, 0.0f), ForceMode::VelocityChange); }},
        {"teleported up", [](RigidBody& b) { b.set_position(Vec3(0.0f, 3.0f, 0.0f)); }},
        {"gravity switched off", [](RigidBody& b) { b.set_use_gravity(false); }, false},
    };
    // After its push a crate gets 200 steps, 4 s, beyond the normal delay. One sent up at 10 m/s
    // is in the air for about 2 s under earth gravity, some 100 steps, and still has to settle.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resting s;
        s.sleeping_crate();
        const Vec3 at = s.crate->transform().position();
        const engine::Quat turned = s.crate->transform().rotation();
        c.push(*s.crate_body);
        s.steps(1);
        EXPECT_FALSE(s.crate_body->is_sleeping());
        s.steps(4);
        if (c.moves) {
            // Spin and torque about y turn the crate on the spot, so comparing positions alone
            // would miss them.
            const bool moved = s.crate->transform().position() != at || s.crate->transform().rotation() != turned;
            EXPECT_TRUE(moved);
        }
        // Left alone it comes to rest and sleeps again.
        EXPECT_GT(s.steps_until_asleep(kSleepSteps + 200), 0);
    }
}

TEST_F(Sleeping, SettingANearZeroVelocityEveryStepDoesNotKeepACrateAwake) {
    const Vec3 speeds[] = {Vec3(0.0f), Vec3(0.0f, 1e-4f, 0.0f), Vec3(5e-4f, 0.0f, -5e-4f)};
    for (const Vec3& v : speeds) {
        SCOPED_TRACE(v.x + v.y);
        Resting s;
        s.crate_on_ground();
        bool slept = false;
        // steps_until_asleep() does not fit here, since both velocities have to be set again
        // before each step. The loop ends at the first sleep.
        for (int i = 0; i < kSleepSteps + kSpareSteps && !slept; ++i) {
            s.crate_body->set_velocity(v);
            s.crate_body->set_angular_velocity(Vec3(0.0f));
            s.steps(1);
            slept = s.crate_body->is_sleeping();
        }
        EXPECT_TRUE(slept);
    }
}

TEST_F(Sleeping, ASleepingCrateFallsWhenTheGroundGoesAway) {
    struct Case {
        const char* name;
        std::function<void(Resting&)> remove;
    };
    // Each entry takes the support away by another route. Moved to z = 50, the 20 m deep ground
    // spans 40 to 60 and is clear of the crate at 0.
    const Case cases[] = {
        {"collider disabled", [](Resting& s) { s.ground->get_component<engine::Collider>()->set_enabled(false); }},
        {"object hidden", [](Resting& s) { s.ground->set_active(false); }},
        {"destroyed", [](Resting& s) { s.world.destroy(*s.ground); }},
        {"moved away", [](Resting& s) { s.ground->transform().set_position(Vec3(0.0f, -0.5f, 50.0f)); }},
        {"made a trigger", [](Resting& s) { s.ground->get_component<engine::Collider>()->set_trigger(true); }},
        {"layers stop colliding", [](Resting& s) { s.physics().set_layers_collide(0, 0, false); }},
        {"ground put on a layer that does not collide",
         [](Resting& s) {
             // Switched off first, while nothing in the scene is on layer 9, so that the change of
             // layer on the next line is what has to wake the crate.
             s.physics().set_layers_collide(0, 9, false);
             s.ground->set_layer(9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resting s;
        s.sleeping_crate();
        c.remove(s);
        // Ten steps are 0.2 s: a free fall takes about 0.2 off the height of 0.5 and leaves about
        // 0.3, under the bound, while a crate still held up stays near 0.5.
        s.steps(10);
        EXPECT_FALSE(s.crate_body->is_sleeping());
        EXPECT_LT(s.crate->transform().position().y, 0.35f);  // about 0.5 · g · (0.2 s)² below
    }
}

TEST_F(Sleeping, AZoneSwitchedOnAroundASleepingCrateGivesItTriggerMessages) {
    struct Case {
        const char* name;
        std::function<void(Object& zone)> off, on;
    };
    // The return type is spelled out because the lambda would otherwise return the collider by
    // value.
    auto collider = [](Object& o) -> engine::Collider& { return *o.get_component<engine::Collider>(); };
    const Case cases[] = {
        {"collider enabled", [&](Object& z) { collider(z).set_enabled(false); },
         [&](Object& z) { collider(z).set_enabled(true); }},
        {"object shown", [](Object& z) { z.set_active(false); }, [](Object& z) { z.set_active(true); }},
        {"moved over it", [](Object& z) { z.transform().set_position(Vec3(30.0f, 0.5f, 0.0f)); },
         [](Object& z) { z.transform().set_position(Vec3(0.0f, 0.5f, 0.0f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resting s;
        Object* zone = nullptr;
        s.world.build([&] { zone = &s.box("zone", Vec3(0.0f, 0.5f, 0.0f), Vec3(3.0f), true); });
        // Off before the crate is built; otherwise the enter would come while it settles and be
        // cleared by sleeping_crate().
        c.off(*zone);
        s.sleeping_crate();
        c.on(*zone);
        s.steps(1);
        EXPECT_EQ(s.take(), (Lines{"crate trigger_enter zone", "crate collision_stay ground"}));
        // It falls asleep again inside: the stays rest with it, and come back when it wakes.
        ASSERT_GT(s.steps_until_asleep(), 0);
        s.take();
        s.steps(1);
        EXPECT_EQ(s.take(), Lines{});
        s.crate_body->wake_up();
        s.steps(1);
        Lines stays = s.take();
        std::sort(stays.begin(), stays.end());
        EXPECT_EQ(stays, (Lines{"crate collision_stay ground", "crate trigger_stay zone"}));
    }
}

TEST_F(Sleeping, ASleepingCrateWakesWhenSomethingComesAtIt) {
    struct Case {
        const char* name;
        std::function<void(Resting&)> act;
        std::function<void(Resting&)> check;
    };
    const Case cases[] = {
        {"a wall moved into it",
         [](Resting& s) {
             s.world.build([&] { s.box("wall", Vec3(10.0f, 0.5f, 0.0f), Vec3(1.0f, 3.0f, 3.0f)); });
             // A step with the wall still far off makes the move, not the wall's creation, the
             // thing that is tested.
             s.steps(1);
             s.world.find("wall")->transform().set_position(Vec3(0.9f, 0.5f, 0.0f));  // 0.1 into it
         },
         [](Resting& s) { EXPECT_LT(s.crate->transform().position().x, -0.05f); }},
        {"a ball dropped on it",
         [](Resting& s) {
             // Its underside starts at 1.75, which is 0.75 above the crate's top: about 0.4 s of
             // fall, or 20 of the 40 steps run below.
             s.world.build([&] { s.body(s.sphere("ball", Vec3(0.3f, 2.0f, 0.0f), 0.25f), true); });
         },
         [](Resting& s) { EXPECT_NE(std::find(s.heard.begin(), s.heard.end(), "crate collision_enter ball"), s.heard.end()); }},
        {"a kinematic pusher driven into it",
         [](Resting& s) {
             // Its near face starts at z = 0.6, 0.1 from the crate's. At 0.02 a step it touches
             // after five steps and goes on pushing for the rest of the 40.
             s.world.build([&] { s.body(s.box("pusher", Vec3(0.0f, 0.5f, 1.1f), Vec3(1.0f)), false, true); });
         },
         [](Resting& s) { EXPECT_LT(s.crate->transform().position().z, -0.05f); }},
        {"gravity changed", [](Resting& s) { s.physics().set_gravity(Vec3(0.0f, 9.81f, 0.0f)); },
         [](Resting& s) { EXPECT_GT(s.crate->transform().position().y, 0.6f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Resting s;
        s.sleeping_crate();
        c.act(s);
        bool woke = false;
        // No take() in this loop: the ball case looks for its enter among everything gathered in
        // `heard`.
        for (int i = 0; i < 40; ++i) {
            // Just the pusher case has an object of this name; in the others find() gives nothing
            // and no object is moved.
            if (Object* pusher = s.world.find("pusher").get())
                pusher->transform().translate(Vec3(0.0f, 0.0f, -0.02f), engine::Space::World);
            s.steps(1);
            // Remembered over the loop, since the crate may be at rest again by the last step.
            woke = woke || !s.crate_body->is_sleeping();
        }
        EXPECT_TRUE(woke);
        c.check(s);
    }
}

TEST_F(Sleeping, ASleepingCompoundBodyWakesWhenOneOfItsPartsMoves) {
    Object* cart = nullptr;
    Object* right = nullptr;
    world.build([&] {
        box("ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));
        cart = &object("cart", Vec3(0.0f, 0.5f, 0.0f));
        crate_body = &body(*cart, true);
        box("left", Vec3(-1.0f, 0.5f, 0.0f), Vec3(1.0f), false, cart);
        right = &box("right", Vec3(1.0f, 0.5f, 0.0f), Vec3(1.0f), false, cart);
    });
    ASSERT_GT(steps_until_asleep(), 0);
    // The right part lowered 0.3 into the ground: the cart is pushed up and tips.
    right->transform().set_local_position(Vec3(1.0f, -0.3f, 0.0f));
    // With the cart at about 0.5, a local y of -0.3 puts the part's centre at 0.2 and its
    // underside at -0.3, below the ground's top at 0.
    steps(10);
    EXPECT_FALSE(crate_body->is_sleeping());
    EXPECT_GT(cart->transform().position().y, 0.55f);
    EXPECT_GT(right->transform().position().y, 0.0f);
}

}  // namespace
}  // namespace physics_test
