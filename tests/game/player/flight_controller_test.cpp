/*
 * Flies a glider one fixed step at a time with axis values set on the input device, then compares
 * its rotation, velocity and speed with worked figures. Steering, throttle and the loss of control
 * at height are tested apart. Position and throttle gain are set by hand between steps, and the
 * controller answers them in the next one.
 */
#include "game/player/flight_controller.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/physics/rigid_body.h"
#include "game/input/axis_names.h"

namespace {

struct FlightFixture {
    engine::World world;
    engine::Object* plane = nullptr;
    FlightController* flight = nullptr;
    engine::RigidBody* body = nullptr;

    FlightFixture() {
        world.build([&] {
            plane = &world.create("Glider");
            // With gravity off, a velocity read after a step is what the controller or the test
            // set.
            body = &plane->add<engine::RigidBody>([](engine::RigidBody& r) { r.set_use_gravity(false); });
            flight = &plane->add<FlightController>();
        });
    }
    void Axes(float h, float v, float w, float t) {
        auto& d = world.input().device();
        d.set_axis(AxisNames::horizontal, h);
        d.set_axis(AxisNames::vertical, v);
        d.set_axis(AxisNames::yaw, w);
        d.set_axis(AxisNames::throttle, t);
    }
    // One frame with exactly one physics step of 0.02 s, so a turn per step can be read off
    // directly.
    void Step() { world.step(0.02, 1); }
};

TEST(FlightController, SteeringTurnsInWholeDegreesPerStep) {
    const struct {
        float deflection;
        float degrees;
    } cases[] = {{1.0f, 4.0f}, {0.5f, 2.0f}, {0.26f, 1.0f}, {0.2f, 0.0f}, {-1.0f, -4.0f}};
    // The turn is four degrees times the deflection with the fraction dropped: 0.26 gives 1.04 and
    // turns 1, while 0.2 gives 0.8 and turns nothing. Rounding to the nearest would give 1 there.
    for (const auto& c : cases) {
        FlightFixture f;
        f.Axes(0.0f, 0.0f, c.deflection, 0.0f);
        f.Step();
        const engine::Quat expected = engine::euler(0.0f, c.degrees, 0.0f);
        // A quaternion and its negative are the same rotation, hence the absolute value; 1 means
        // equal.
        EXPECT_NEAR(std::fabs(glm::dot(f.plane->transform().rotation(), expected)), 1.0f, 1e-6) << c.deflection;
    }
    // Pitch and roll, about the body's own axes; the horizontal axis rolls the other way.
    FlightFixture f;
    f.Axes(1.0f, 1.0f, 0.0f, 0.0f);
    f.Step();
    const engine::Quat expected = engine::euler(4.0f, 0.0f, -4.0f);
    EXPECT_NEAR(std::fabs(glm::dot(f.plane->transform().rotation(), expected)), 1.0f, 1e-6);
}

TEST(FlightController, TheThrottleSetsTheSpeedAndTheBodyFliesAlongItsNose) {
    FlightFixture f;
    f.Axes(0.0f, 0.0f, 0.0f, -1.0f);
    f.Step();
    // With the construction gain the throttle term stays within ±20: the speed is the lowest.
    EXPECT_FLOAT_EQ(f.flight->speed, 100.0f);
    // A speed of 100 moves the body at 2 units a second: the speed times the 0.02 s step.
    EXPECT_NEAR(glm::length(f.body->velocity() - engine::Vec3(0.0f, 0.0f, 2.0f)), 0.0f, 1e-5);
    // The term is the gain times the step, with the throttle's sign turned: 40000 × 0.02 = 800 at
    // -1. At +1 it is -800 and the speed stays at its floor of 100.
    f.flight->throttleGain = 40000.0f;
    f.Step();
    EXPECT_FLOAT_EQ(f.flight->speed, 800.0f);
    f.Axes(0.0f, 0.0f, 0.0f, 1.0f);
    f.Step();
    EXPECT_FLOAT_EQ(f.flight->speed, 100.0f);
    f.Axes(0.0f, 0.0f, 0.0f, -1.0f);
    // Would give 20000, so the upper limit of 1000 shows.
    f.flight->throttleGain = 1e6f;
    f.Step();
    EXPECT_FLOAT_EQ(f.flight->speed, 1000.0f);
}

TEST(FlightController, AboveTwoHundredControlIsLostUntilTheBodySinksBelowOneEightyFive) {
    FlightFixture f;
    f.Axes(0.0f, 0.0f, 1.0f, 0.0f);
    // Between the two heights the state depends on the past: 190 keeps control here, as 200 has
    // not been passed, but does not give it back further down.
    f.plane->transform().set_position({0.0f, 190.0f, 0.0f});
    f.Step();
    EXPECT_TRUE(f.flight->controllable);
    f.plane->transform().set_position({0.0f, 200.5f, 0.0f});
    f.Step();
    EXPECT_FALSE(f.flight->controllable);
    // Out of control each step's steering is undone the other way round.
    const engine::Quat before = f.plane->transform().rotation();
    f.body->set_velocity({0.0f, -1.0f, 0.0f});
    f.Step();
    EXPECT_NEAR(std::fabs(glm::dot(f.plane->transform().rotation(), before * engine::euler(0.0f, -4.0f, 0.0f))),
                1.0f, 1e-6);
    // The hand-set fall survives the step: without control the controller leaves the velocity
    // alone.
    EXPECT_NEAR(glm::length(f.body->velocity() - engine::Vec3(0.0f, -1.0f, 0.0f)), 0.0f, 1e-5);
    // Coming down, 185 itself is still too high; control returns at 184.9.
    for (float height : {200.0f, 190.0f, 185.0f}) {
        f.plane->transform().set_position({0.0f, height, 0.0f});
        f.Step();
        EXPECT_FALSE(f.flight->controllable) << height;
    }
    f.plane->transform().set_position({0.0f, 184.9f, 0.0f});
    f.Step();
    EXPECT_TRUE(f.flight->controllable);
}

}  // namespace
