/*
 * Drives engine::Input through its scripted device and checks what game code would read in frame
 * steps and physics steps. A test changes the device first, then begins a frame, which samples it;
 * key edges, axes and touches are read from that sample. Between begin_physics_step and
 * end_physics_step the same key queries answer for the physics step instead of the frame, so each
 * edge is reported separately to both. The fixture's frame() runs this sequence and records the
 * answers, while tests that need their own time or frame length call begin_frame themselves.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/missing.h"

namespace {

using engine::KeyCode;
using engine::Vec2;
using engine::Vec3;

// What the frame steps and each physics step of one frame saw of one key.
struct Seen {
    bool frame_down = false;
    bool frame_up = false;
    // The three vectors get one entry per physics step, so they stay empty for a frame that runs
    // none.
    std::vector<bool> step_down;
    std::vector<bool> step_up;
    std::vector<bool> step_held;
};

class InputTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // One frame as the frame loop runs it: sample, `steps` physics steps, then the frame steps.
    Seen frame(int steps, KeyCode key = KeyCode::Space) {
        // Samples the device at the current time before the clock moves on, so the first frame
        // starts at 0.
        input.begin_frame(time, kFrame);
        time += kFrame;
        Seen s;
        for (int i = 0; i < steps; ++i) {
            // Key queries must sit between the begin and end calls to get the step's own edges;
            // after end_physics_step they answer for the frame again, which the reads below the
            // loop rely on.
            input.begin_physics_step();
            s.step_down.push_back(input.get_key_down(key));
            s.step_up.push_back(input.get_key_up(key));
            s.step_held.push_back(input.get_key(key));
            input.end_physics_step();
        }
        s.frame_down = input.get_key_down(key);
        s.frame_up = input.get_key_up(key);
        return s;
    }

    // Declared before input, which is given its address: members are built in order and destroyed
    // in reverse, so the log outlives its user.
    engine::Log log;
    engine::Input input{&log};
    // Some tests assign a fresh Input to input and go on using this reference, so it has to keep
    // naming the current input's device after such an assignment.
    engine::ScriptedDevice& device = input.device();
    double time = 0.0;
};

TEST_F(InputTest, EdgeReachesFrameOnceAndNextPhysicsStepOnce) {
    struct Case {
        const char* name;
        std::vector<int> steps;  // physics steps of each frame; the key goes down in frame 0
        // Indexed by frame, then by physics step; an empty inner list is a frame without steps.
        std::vector<std::vector<bool>> step_down;
    };
    // With {0, 1, 1} the frame steps see the press in frame 0, but the first physics step runs
    // only in frame 1 and gets the press there, once.
    const Case cases[] = {
        {"one step a frame", {1, 1, 1}, {{true}, {false}, {false}}},
        {"two steps: only the first", {2, 2}, {{true, false}, {false, false}}},
        {"no step: carried to the next frame", {0, 1, 1}, {{}, {true}, {false}}},
        {"no step twice: still once", {0, 0, 2}, {{}, {}, {true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Input drops the held key and any edge still waiting from the previous case. The
        // fixture's clock is not reset and simply runs on.
        input = engine::Input(&log);
        device.hold(KeyCode::Space);
        for (std::size_t f = 0; f < c.steps.size(); ++f) {
            const Seen s = frame(c.steps[f]);
            EXPECT_EQ(s.frame_down, f == 0) << "frame " << f;
            EXPECT_EQ(s.step_down, c.step_down[f]) << "frame " << f;
            for (bool held : s.step_held) EXPECT_TRUE(held);
        }
    }
}

// The press is used up by the step of the first frame. The release falls in a frame without steps,
// so its edge waits for the first of the next two steps, while the held state there is already
// false.
TEST_F(InputTest, ReleaseInAStepLessFrameReachesTheNextStepWithItsPress) {
    device.hold(KeyCode::Space);
    frame(1);
    device.release(KeyCode::Space);
    const Seen released = frame(0);
    EXPECT_TRUE(released.frame_up);
    const Seen next = frame(2);
    EXPECT_FALSE(next.frame_up);
    EXPECT_EQ(next.step_up, (std::vector<bool>{true, false}));
    EXPECT_EQ(next.step_held, (std::vector<bool>{false, false}));
}

// A single press() needs no release: the key reads as held for one frame and goes up by itself in
// a later one. Six frames leave room to catch a repeated edge.
TEST_F(InputTest, TapGivesExactlyOneDownAndOneUp) {
    device.press(KeyCode::Return);
    int frame_downs = 0, frame_ups = 0, step_downs = 0, step_ups = 0, held_frames = 0;
    for (int f = 0; f < 6; ++f) {
        const Seen s = frame(1, KeyCode::Return);
        frame_downs += s.frame_down;
        frame_ups += s.frame_up;
        step_downs += s.step_down[0];
        step_ups += s.step_up[0];
        // Read after frame() has closed its physics step, so this counts frames, not steps.
        held_frames += input.get_key(KeyCode::Return);
    }
    EXPECT_EQ(frame_downs, 1);
    EXPECT_EQ(frame_ups, 1);
    EXPECT_EQ(step_downs, 1);
    EXPECT_EQ(step_ups, 1);
    EXPECT_EQ(held_frames, 1);
}

// Both taps are queued before the first frame. Since downs counts frames with a down edge,
// reaching 2 means the taps were spread over separate frames and not merged into one.
TEST_F(InputTest, QueuedTapsAreNeverLost) {
    device.press(KeyCode::A);
    device.press(KeyCode::A);
    int downs = 0;
    for (int f = 0; f < 6; ++f) downs += frame(0, KeyCode::A).frame_down;
    EXPECT_EQ(downs, 2);
}

TEST_F(InputTest, AnyKeyDownAndKeysByName) {
    device.press(KeyCode::Mouse0);
    frame(1);
    EXPECT_TRUE(input.any_key_down());
    EXPECT_TRUE(input.get_key_down("Mouse0"));
    EXPECT_TRUE(input.get_key("Mouse0"));
    EXPECT_FALSE(input.get_key_down("Space"));
    frame(1);
    EXPECT_FALSE(input.any_key_down());
    EXPECT_TRUE(input.get_key_up("Mouse0"));

    // An unknown name reads as false instead of throwing, and the two different queries share one
    // log entry.
    EXPECT_FALSE(input.get_key("Spacebar"));
    EXPECT_FALSE(input.get_key_down("Spacebar"));
    EXPECT_EQ(log.count("unknown key name 'Spacebar'"), 1u);
}

TEST_F(InputTest, KeyAxisMovesWithSensitivityAndReturnsWithGravity) {
    engine::AxisDef def;
    def.name = "Horizontal";
    def.positive = KeyCode::RightArrow;
    def.negative = KeyCode::LeftArrow;
    def.sensitivity = 2.0f;
    def.gravity = 4.0f;
    input.define_axis(def);
    // Uses its own frame length in place of kFrame, because the axis moves by rate times dt.
    auto step = [&](double dt) {
        input.begin_frame(time, dt);
        time += dt;
        return input.get_axis("Horizontal");
    };
    device.hold(KeyCode::RightArrow);
    // Sensitivity 2 for 0.1 s moves the axis by 0.2, and 0.3 s more adds 0.6. After release,
    // gravity 4 for 0.1 s takes 0.4 off 1.0. The raw value skips this ramp and jumps straight to 1
    // or 0.
    EXPECT_FLOAT_EQ(step(0.1), 0.2f);
    EXPECT_FLOAT_EQ(input.get_axis_raw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(step(0.3), 0.8f);
    EXPECT_FLOAT_EQ(step(0.3), 1.0f);  // never beyond 1
    device.release(KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(step(0.1), 0.6f);
    EXPECT_FLOAT_EQ(input.get_axis_raw("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(step(0.2), 0.0f);  // gravity stops at 0
    EXPECT_FLOAT_EQ(step(0.2), 0.0f);
}

TEST_F(InputTest, SnapTurnsToTheOtherSideFromZero) {
    for (bool snap : {false, true}) {
        SCOPED_TRACE(snap ? "snap" : "no snap");
        input = engine::Input(&log);
        input.define_axis({.name = "Turn",
                           .positive = KeyCode::D,
                           .negative = KeyCode::A,
                           .gravity = 1.0f,
                           .sensitivity = 2.0f,
                           .snap = snap});
        device.hold(KeyCode::D);
        input.begin_frame(0.0, 1.0);
        ASSERT_FLOAT_EQ(input.get_axis("Turn"), 1.0f);
        device.release(KeyCode::D);
        device.hold(KeyCode::A);
        input.begin_frame(1.0, 0.1);
        // With snap the axis drops to 0 before moving 2 * 0.1 the other way, giving -0.2; without
        // it the same 0.2 comes off 1.0. Gravity plays no part while a key is held, or the step
        // would differ.
        EXPECT_FLOAT_EQ(input.get_axis("Turn"), snap ? -0.2f : 0.8f);
    }
}

TEST_F(InputTest, DeviceAxesAndAxesSetByTheDriver) {
    input.define_axis(
        {.name = "Mouse X", .source = engine::AxisSource::MouseX, .sensitivity = 0.5f});
    input.define_axis({.name = "Lift",
                       .source = engine::AxisSource::Joystick,
                       .dead = 0.2f,
                       .invert = true,
                       .joystick_axis = 2});
    // A second binding of a name: the axis reads the one furthest from zero.
    input.define_axis({.name = "Lift", .positive = KeyCode::E, .sensitivity = 100.0f});
    // The first sample only sets the point from which later movement is measured. The next one
    // moves by (10, -10), and 10 * 0.5 gives 5 with no scaling by frame time.
    device.set_mouse_position({100, 50});
    frame(0);
    EXPECT_FLOAT_EQ(input.get_axis("Mouse X"), 0.0f);  // no movement at the first sample
    device.set_mouse_position({110, 40});
    device.set_joystick_axis(2, 0.1f);
    frame(0);
    EXPECT_EQ(input.mouse_delta(), Vec2(10, -10));
    EXPECT_FLOAT_EQ(input.get_axis("Mouse X"), 5.0f);
    EXPECT_FLOAT_EQ(input.get_axis("Lift"), 0.0f);  // inside the dead zone
    // Past the dead zone the value is used whole, not rescaled from its edge: 0.5 is only inverted
    // to -0.5.
    device.set_joystick_axis(2, 0.5f);
    frame(0);
    EXPECT_FLOAT_EQ(input.get_axis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(input.get_axis("Lift"), -0.5f);
    // Sensitivity 100 over 1/60 s would pass 1, so the key binding reaches full value in one frame
    // and outweighs the joystick's -0.5.
    device.hold(KeyCode::E);
    frame(0);
    EXPECT_FLOAT_EQ(input.get_axis("Lift"), 1.0f);

    // A value set by name replaces the bindings, even though the held key would give 1.0, which is
    // further from zero. Clearing it lets the key show through again.
    device.set_axis("Lift", 0.25f);
    frame(0);
    EXPECT_FLOAT_EQ(input.get_axis("Lift"), 0.25f);
    EXPECT_FLOAT_EQ(input.get_axis_raw("Lift"), 0.25f);
    device.clear_axis("Lift");
    frame(0);
    EXPECT_FLOAT_EQ(input.get_axis("Lift"), 1.0f);
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsLoggedOncePerName) {
    frame(0);
    // Asking through both getters still leaves one log entry for the name, and asking does not
    // define the axis.
    EXPECT_EQ(input.get_axis("Nowhere"), 0.0f);
    EXPECT_EQ(input.get_axis_raw("Nowhere"), 0.0f);
    EXPECT_EQ(input.get_axis("Elsewhere"), 0.0f);
    EXPECT_EQ(log.count("unknown input axis 'Nowhere'"), 1u);
    EXPECT_EQ(log.count("unknown input axis 'Elsewhere'"), 1u);
    EXPECT_FALSE(input.has_axis("Nowhere"));
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
    using engine::TouchPhase;
    device.touch_begin(7, {10, 10});
    frame(0);
    ASSERT_EQ(input.touch_count(), 1);
    EXPECT_EQ(input.touch(0).finger_id, 7);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    frame(0);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    device.touch_move(7, {15, 12});
    frame(0);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).delta_position, Vec2(5, 2));
    device.touch_end(7);
    // A touch that begins and lifts between two frames still begins first.
    device.touch_begin(8, {1, 1});
    device.touch_end(8);
    // A lifted touch stays in the list for one frame as Ended. Finger 8 has its end held back a
    // frame, and moves from index 0's neighbour to index 0 once finger 7 is gone, so callers
    // should follow finger_id and not the index.
    frame(0);
    ASSERT_EQ(input.touch_count(), 2);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Began);
    frame(0);
    ASSERT_EQ(input.touch_count(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    frame(0);
    EXPECT_EQ(input.touch_count(), 0);
    EXPECT_THROW(input.touch(0), engine::Missing);
}

// Reports the time it is asked for, so a test sees when it was sampled.
struct ClockSource : engine::AccelSource {
    // Returns the time in x; 2.5 is exact in float, so the test can compare with plain equality.
    Vec3 sample(double t) override { return Vec3(static_cast<float>(t), -1.0f, 0.0f); }
};

TEST_F(InputTest, AccelerometerIsSampledOncePerFrameAtItsRealTime) {
    input.begin_frame(0.0, kFrame);
    EXPECT_EQ(input.acceleration(), Vec3(0, -1, 0));  // at rest until told otherwise
    device.set_accel_source(std::make_shared<ClockSource>());
    input.begin_frame(2.5, kFrame);
    EXPECT_EQ(input.acceleration(), Vec3(2.5f, -1, 0));
    input.begin_physics_step();
    EXPECT_EQ(input.acceleration(), Vec3(2.5f, -1, 0));
    input.end_physics_step();
    // A fixed reading takes the place of the source set before, so the next frame no longer shows
    // the time in x.
    device.set_acceleration({0, 0, -1.2f});
    input.begin_frame(3.0, kFrame);
    EXPECT_EQ(input.acceleration(), Vec3(0, 0, -1.2f));
}

TEST_F(InputTest, GyroscopeReadsOnlyWhileEnabledAndPresent) {
    const engine::Quat tilted = glm::angleAxis(glm::radians(30.0f), engine::kRight);
    device.set_attitude(tilted);
    device.set_rotation_rate({0, 90, 0});
    frame(0);
    EXPECT_TRUE(input.gyro_present());
    EXPECT_FALSE(input.gyro_enabled());
    EXPECT_EQ(input.attitude(), engine::identity_rotation());
    EXPECT_EQ(input.rotation_rate(), Vec3(0));
    // Enabling works at once on the values already sampled, with no new frame. Until then attitude
    // reads as identity and the rate as zero, even with a gyroscope present.
    input.set_gyro_enabled(true);
    EXPECT_EQ(input.attitude(), tilted);
    EXPECT_EQ(input.rotation_rate(), Vec3(0, 90, 0));
    EXPECT_EQ(input.gravity(), Vec3(0, -1, 0));
    // Losing the device also turns the enabled state off at the next frame, without a call to
    // set_gyro_enabled(false).
    device.set_gyro_present(false);
    frame(0);
    EXPECT_FALSE(input.gyro_enabled());
    EXPECT_EQ(input.attitude(), engine::identity_rotation());
}

TEST_F(InputTest, TrueHeadingNeedsCompassAndRunningLocation) {
    using engine::LocationStatus;
    // The first value is the magnetic heading, the second the true one. The true heading reads 0
    // until the location service is Running, which takes one frame after start_location, and drops
    // back to 0 as soon as it stops.
    device.set_heading(40.0f, 43.0f);
    frame(0);
    EXPECT_EQ(input.magnetic_heading(), 0.0f);
    input.set_compass_enabled(true);
    EXPECT_EQ(input.magnetic_heading(), 40.0f);
    EXPECT_EQ(input.true_heading(), 0.0f);
    input.start_location();
    EXPECT_EQ(input.location_status(), LocationStatus::Initializing);
    frame(0);
    EXPECT_EQ(input.location_status(), LocationStatus::Running);
    EXPECT_EQ(input.true_heading(), 43.0f);
    input.stop_location();
    EXPECT_EQ(input.true_heading(), 0.0f);

    device.set_location_available(false);
    input.start_location();
    frame(0);
    EXPECT_EQ(input.location_status(), LocationStatus::Failed);
}

TEST_F(InputTest, CamerasDeliverPicturesOnlyWhilePlaying) {
    const auto names = input.camera_devices();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THROW(input.open_camera("No such camera"), engine::Missing);

    auto own_size = input.open_camera(names[0]);
    EXPECT_EQ(own_size.width(), 640);
    EXPECT_EQ(own_size.height(), 480);

    auto feed = input.open_camera(names[1], 32, 16);
    EXPECT_FALSE(feed.is_playing());
    EXPECT_TRUE(feed.pixels().empty());
    feed.play();
    ASSERT_EQ(feed.pixels().size(), 32u * 16u);
    EXPECT_EQ(feed.pixels()[0], (engine::Color32{0, 0, 0, 255}));
    // Index 15 * 32 + 31 = 511 is the last pixel of the 32 by 16 built-in picture; the first is
    // black and this one has full red and green.
    EXPECT_EQ(feed.pixels()[15 * 32 + 31], (engine::Color32{255, 255, 0, 255}));

    engine::CameraImage red{2, 1, {{255, 0, 0, 255}, {255, 0, 0, 255}}};
    // A supplied frame brings its own size, so the feed reports 2 wide despite the 32 asked for.
    // Once it is cleared and the feed plays again, the built-in picture returns at the requested
    // size.
    device.set_camera_frame(names[1], red);
    EXPECT_EQ(feed.width(), 2);
    EXPECT_EQ(feed.pixels(), red.pixels);
    feed.stop();
    device.clear_camera_frame(names[1]);
    EXPECT_EQ(feed.pixels(), red.pixels);  // stopped: the last picture stays
    feed.play();
    EXPECT_EQ(feed.pixels().size(), 32u * 16u);
}

}  // namespace
