/*
 * Steps animators whose states carry a root velocity and checks where their object ends up. The
 * velocity is scaled by the state's speed parameter, turned by the object's rotation and applied
 * to the transform over the length of the step. This happens only once root motion is switched on.
 * A sink component on the object receives the velocity instead, and the transform then stays put.
 */
#include "engine/anim/root_motion.h"

#include "anim_fixture.h"
#include "engine/math/rotation.h"

namespace {

using animtest::AnimFixture;
using engine::AnimatorController;
using engine::Vec3;

std::shared_ptr<AnimatorController> runner() {
    auto c = std::make_shared<AnimatorController>("runner");
    c->add_float("speedParam", 1.0f).add_bool("stop");
    c->add_state("Run").tag("RUN").clip_length(0.8f).loop(true).root_velocity({0, 0, 1.5f}).speed_param("speedParam");
    c->add_state("Idle").loop(true);
    c->add_state("Hop").clip_length(0.5f).root_velocity({0, 2, 0});
    c->add_transition("Run", "Idle").when_true("stop");
    return c;
}

void expect_near(const Vec3& got, const Vec3& want) {
    // The tolerance leaves room for float rounding added up over many small moves, up to 120 steps
    // in these tests.
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.z, want.z, 1e-3f);
}

using RootMotion = AnimFixture;

TEST_F(RootMotion, MovesTheTransformAtTheSpeedParametersPaceInItsOwnSpace) {
    struct Case {
        double dt;
        float speed;
    };
    for (const Case& k : {Case{1.0 / 60.0, 1.0f}, Case{1.0 / 30.0, 2.0f}, Case{0.25, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << k.dt << " " << k.speed);
        engine::World w;
        auto& o = w.create("rival");
        o.transform().set_rotation(engine::euler(0.0f, 90.0f, 0.0f));  // facing +x
        auto& a = o.add<engine::Animator>([](engine::Animator& a) {
            a.set_controller(runner());
            a.set_apply_root_motion(true);
        });
        a.set_float("speedParam", k.speed);
        // Rounding matters: 2.0 / dt may come out just below a whole number, and cutting it off
        // would lose a step.
        for (int i = 0; i < static_cast<int>(std::lround(2.0 / k.dt)); ++i) w.step(k.dt);
        // The clip moves along its own +z, which the rotation turns to +x. Speed 2 over two
        // seconds gives 1.5 * 2 * 2 = 6.
        expect_near(o.transform().position(), Vec3(1.5f * k.speed * 2.0f, 0, 0));
    }
}

TEST_F(RootMotion, NothingMovesWithRootMotionOff) {
    auto& a = make(runner());
    frames(50, 0.02);
    expect_near(hero->transform().position(), Vec3(0));
    // One second of a 0.8 s clip is 1.25 passes; a looping state's time counts on past 1.
    EXPECT_GT(a.normalised_time(), 1.0);  // the clip itself still played

    a.set_apply_root_motion(true);
    frames(50, 0.02);
    // Only the second just played counts; the distance missed while root motion was off is not
    // made up.
    expect_near(hero->transform().position(), Vec3(0, 0, 1.5f));
}

TEST_F(RootMotion, AOnePassClipMovesOnlyWhileItPlays) {
    auto& a = make(runner());
    a.set_apply_root_motion(true);
    a.play("Hop");
    frames(50, 0.02);
    expect_near(hero->transform().position(), Vec3(0, 1.0f, 0));  // 0.5 s at 2
}

// Takes root motion instead of the transform, as a rigid body does.
struct Body : engine::Component, engine::RootMotionSink {
    std::vector<Vec3> velocities;
    float seconds = 0;
    void apply_root_motion(const Vec3& velocity, const engine::Quat&, float dt) override {
        velocities.push_back(velocity);
        seconds += dt;
    }
};

TEST_F(RootMotion, ASinkOnTheObjectTakesTheVelocity) {
    auto& a = make(runner());
    auto& body = hero->add<Body>();
    a.set_apply_root_motion(true);
    a.set_float("speedParam", 2.0f);
    frames(10, 0.02);
    expect_near(hero->transform().position(), Vec3(0));
    ASSERT_EQ(body.velocities.size(), 10u);
    // The speed parameter is already in the velocity, 1.5 * 2 = 3, so the time handed over stays
    // unscaled: ten steps of 0.02 s make 0.2.
    expect_near(body.velocities.back(), Vec3(0, 0, 3.0f));
    EXPECT_NEAR(body.seconds, 0.2f, 1e-5f);

    // A state without root velocity hands on zero, so the body stops.
    a.set_bool("stop", true);
    world.step(0.02);
    expect_near(body.velocities.back(), Vec3(0));
}

}  // namespace
