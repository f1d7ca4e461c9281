/*
 * Counts key edges as seen from a component's physics and frame steps, and checks the head
 * orientation handed to the platform bridge. Input is scripted on the world's input device before
 * a step, and world.step(dt, n) runs a frame with n physics steps, so the tests choose which
 * frames have any.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/head_orientation.h"
#include "engine/math/rotation.h"

namespace {

using engine::KeyCode;

// The key queries return bool, so each step adds 0 or 1; a total above 1 means an edge was seen
// twice.
struct EdgeCounter : engine::Component {
    int frame_downs = 0, physics_downs = 0, frame_ups = 0, physics_ups = 0;
    void physics_step() override {
        auto& in = world().input();
        physics_downs += in.get_key_down(KeyCode::Space);
        physics_ups += in.get_key_up(KeyCode::Space);
    }
    void frame_step() override {
        auto& in = world().input();
        frame_downs += in.get_key_down(KeyCode::Space);
        frame_ups += in.get_key_up(KeyCode::Space);
    }
};

// With {0, 1} the press frame has no physics step, so the edge must wait for the next frame; with
// {2, 2} the second step must not count it again.
struct EdgeCase {
    int steps_in_press_frame;
    int steps_next_frame;
};

TEST(FrameInput, AnEdgeIsSeenOnceByFrameStepsAndOnceByTheNextPhysicsStep) {
    for (EdgeCase c : {EdgeCase{0, 1}, EdgeCase{1, 0}, EdgeCase{2, 2}, EdgeCase{0, 2}}) {
        engine::World world;
        auto& counter = world.create("c").add<EdgeCounter>();
        world.step(0.02, 1);  // started
        // No release follows, yet one up edge is expected as well as the down.
        world.input().device().press(KeyCode::Space);
        world.step(0.02, c.steps_in_press_frame);
        world.step(0.02, c.steps_next_frame);
        // Two more frames give a late edge time to arrive and a repeated one time to show.
        world.step(0.02, 1);
        world.step(0.02, 1);
        SCOPED_TRACE(testing::Message() << c.steps_in_press_frame << " then " << c.steps_next_frame);
        EXPECT_EQ(counter.frame_downs, 1);
        EXPECT_EQ(counter.physics_downs, 1);
        EXPECT_EQ(counter.frame_ups, 1);
        EXPECT_EQ(counter.physics_ups, 1);
    }
}

// The bridge reports the phone as it sits in the headset on the scripted head: taking the
// phone's own turn away again gives the head.
TEST(FrameInput, HeadOrientationBridgeAnswersWithThePhoneOnTheScriptedHead) {
    engine::World world;
    engine::Quat q = engine::euler(-20, 45, 0);
    world.input().device().set_head_orientation(q);
    world.step(0.02);
    auto o = world.service<engine::PlatformBridge>().head_orientation();
    // The bridge's array is x, y, z, w while Quat takes w first. The phone's turn is the left
    // factor, so its inverse goes on the left.
    const engine::Quat head = glm::inverse(engine::PlatformBridge::phone_in_headset()) * engine::Quat(o[3], o[0], o[1], o[2]);
    // q and -q are the same turn, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(head, q)), 1.0f, 1e-5f);
}

}  // namespace
