// The smaller views and the selectors that choose between them.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/input/compass_tilt_view_controller.h"
#include "game/input/gyroscope_view_controller.h"
#include "game/input/input_manager.h"
#include "game/input/keyboard_mouse_view_controller.h"
#include "game/input/mouse_look_view.h"
#include "game/input/tilt_view_controller.h"
#include "game/input/view_controller_selector.h"
#include "tests/support/input_map.h"

namespace {

// Fifty frames make one second; the frame counts and expected distances and timers below are
// worked out from this.
constexpr double kFrame = 0.02;

// A rig carrying the tilt, gyroscope and keyboard-and-mouse views and a camera, over a floor,
// with a walker for the tilt view.
struct Rig {
    engine::World world;
    engine::Object* rig = nullptr;
    engine::Object* walker = nullptr;
    engine::Object* hidden = nullptr;

    explicit Rig(bool gyroscope) {
        // Set before any selector exists, since the selectors choose by whether the phone has a
        // gyroscope.
        world.device().gyroscope_present = gyroscope;
        world.build([&] {
            // One unit high around the origin, the box has its top at y = 0.5, which is where the
            // walker must come to rest.
            world.create("Floor").add<engine::BoxCollider>().set_size({50.0f, 1.0f, 50.0f});
            rig = &world.create("Rig");
            rig->transform().set_position({0.0f, 3.0f, 0.0f});
            // Starts off, so a camera found on later was switched on by the selector.
            rig->add<engine::Camera>().set_enabled(false);
            walker = &world.create("Walker");
            // No character controller is added here, yet the tilt test finds one on the walker
            // once the view has run.
            walker->add<engine::RigidBody>().set_kinematic(true);
            hidden = &world.create("Hidden when the gyroscope leads");
            rig->add<TiltViewController>([&](TiltViewController& t) { t.body = *walker; });
            // Starts off while the other two views start on, so both a view being switched and one
            // being left alone can be told from the result.
            rig->add<GyroscopeViewController>().set_enabled(false);
            rig->add<KeyboardMouseViewController>().movedObject = *rig;
        });
    }
    // The selector is made in a second build, so a test can adjust the views first. The frame
    // stepped at the end lets it choose before the caller looks.
    template <class Selector>
    Selector& Select(bool forceTilt, bool off = false) {
        Selector* s = nullptr;
        world.build([&] {
            s = &world.create("Selector").add<Selector>([&](Selector& sel) {
                sel.viewRig = *rig;
                sel.forceTiltView = forceTilt;
                sel.selectionOff = off;
                // The lite selector is not given this object; the compile-time test drops the
                // assignment when the template is made for it.
                if constexpr (std::is_same_v<Selector, ViewControllerSelector>) sel.gyroHiddenObject = *hidden;
            });
        });
        world.step(kFrame);
        return *s;
    }
    template <class T>
    bool On() const {
        return rig->get_component<T>()->enabled();
    }
};

TEST(ViewControllerSelector, ChoosesTheGyroscopeOrTheTiltViewAndNeverTheDeskView) {
    // The tilt view leads without a gyroscope or when forced; only an unforced phone with a
    // gyroscope gets the gyroscope view.
    const struct {
        bool gyroscope, forceTilt;
        bool tilt, gyro;
    } cases[] = {{false, false, true, false}, {true, true, true, false}, {true, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gyroscope " << c.gyroscope << ", forced " << c.forceTilt);
        Rig full(c.gyroscope);
        full.Select<ViewControllerSelector>(c.forceTilt);
        EXPECT_EQ(full.On<TiltViewController>(), c.tilt);
        EXPECT_EQ(full.On<GyroscopeViewController>(), c.gyro);
        EXPECT_FALSE(full.On<KeyboardMouseViewController>());
        // Camera and gyroscope input go on together with the gyroscope view, and the hidden object
        // does the opposite.
        EXPECT_EQ(full.On<engine::Camera>(), c.gyro);
        EXPECT_EQ(full.hidden->active_self(), !c.gyro);
        EXPECT_EQ(full.world.input().gyro_enabled(), c.gyro);

        Rig lite(c.gyroscope);
        // With a gyroscope and no forcing, the lite selector leaves all three views off, as it
        // turns the tilt view off without turning the gyroscope view on.
        lite.Select<ViewControllerSelectorLite>(c.forceTilt);
        EXPECT_EQ(lite.On<TiltViewController>(), c.tilt);
        EXPECT_FALSE(lite.On<GyroscopeViewController>());  // left as the scene has it
        EXPECT_FALSE(lite.On<KeyboardMouseViewController>());
    }
    // With selection off the desk view keeps the enabled state the rig gave it, so it is the
    // selector that switches it off in the cases above.
    Rig off(false);
    off.Select<ViewControllerSelector>(false, true);
    EXPECT_TRUE(off.On<KeyboardMouseViewController>());
}

TEST(TiltViewController, TurnsPastTheThresholdLeansWithTheTiltAndStandsItsWalkerOnTheGround) {
    Rig r(false);
    auto& tilt = *r.rig->get_component<TiltViewController>();
    tilt.turnAEnabled = true;
    tilt.tiltTurnGain = 2.0f;
    tilt.tiltTurnThreshold = 0.4f;
    r.Select<ViewControllerSelector>(false);
    // A sideways tilt of 0.2, or 0.196 once the vector is scaled to unit length, stays below the
    // 0.4 threshold: the rig leans but must not turn.
    r.world.input().device().set_acceleration({0.2f, -1.0f, 0.0f});
    for (int i = 0; i < 100; ++i) r.world.step(kFrame);
    EXPECT_NEAR(engine::delta_angle(0.0f, r.rig->transform().local_euler_angles().y), 0.0f, 1e-3f);
    // The lean is proportional to the scaled tilt: 0.2 / sqrt(1.04) = 0.196, times -89.9 gives
    // about -17.6 degrees.
    EXPECT_NEAR(engine::delta_angle(0.0f, r.rig->transform().local_euler_angles().z), -89.9f * 0.196f, 0.5f);
    // The walker was put where the rig's camera is and fell to the floor.
    EXPECT_NEAR(r.walker->transform().position().y, 0.5f, 0.05f);
    EXPECT_TRUE(r.walker->get_component<engine::CharacterController>()->is_grounded());

    // Now 0.6, or about 0.51 scaled, is past the threshold, and one frame is enough to turn. Only
    // the size of the turn is checked, not its direction.
    r.world.input().device().set_acceleration({0.6f, -1.0f, 0.0f});
    r.world.step(kFrame);
    EXPECT_GT(std::abs(engine::delta_angle(0.0f, r.rig->transform().local_euler_angles().y)), 0.1f);
}

// The gyroscope view renews its calibration every 15 s and logs its timer every frame.
TEST(GyroscopeViewController, RecalibratesEveryFifteenSeconds) {
    Rig r(true);
    r.Select<ViewControllerSelector>(false);
    auto& view = *r.rig->get_component<GyroscopeViewController>();
    // Selecting has already run a frame; clearing the log makes the count cover just the fifty
    // that follow.
    r.world.log().clear();
    for (int i = 0; i < 50; ++i) r.world.step(kFrame);
    EXPECT_EQ(r.world.log().count(GyroscopeViewController::timerLogText), 50u);
    // 15 s less 50 frames of 0.02 s leaves 14; the tolerance takes in the frame run while
    // selecting.
    EXPECT_NEAR(view.recalibrationTimer, 14.0f, 0.05f);
    for (int i = 0; i < 700; ++i) r.world.step(kFrame);
    // After 750 frames, 15 s in all, the expression comes to 15: the timer has run out and begun
    // again.
    EXPECT_NEAR(view.recalibrationTimer, 15.0f - (750 * 0.02f - 15.0f), 0.05f);
    // A phone whose back points straight along z gives a heading of none.
    r.world.input().device().set_attitude(engine::identity_rotation());
    // The step brings the new attitude into the input before the calibration reads it.
    r.world.step(kFrame);
    view.Recalibrate();
    EXPECT_EQ(view.attitudeHeading, engine::identity_rotation());
}

TEST(MouseLookView, TiltsWithinItsLimitsAndTurnsFreely) {
    engine::World world;
    MouseLookView* look = nullptr;
    world.build([&] { look = &world.create("Look").add<MouseLookView>(); });
    world.input().device().set_axis(MouseLookView::verticalAxis, 5.0f);
    world.input().device().set_axis(MouseLookView::horizontalAxis, 3.0f);
    for (int i = 0; i < 10; ++i) world.step(kFrame);
    // Exact equality holds because a tilt past the limit is set to the limit itself.
    EXPECT_EQ(look->tilt, 90.0f);
    // Three units of axis turn 30 degrees a frame, so ten frames give 300, with no limit on this
    // axis.
    EXPECT_NEAR(look->transform().local_euler_angles().y, std::fmod(10 * 30.0f, 360.0f), 0.1f);
}

TEST(KeyboardMouseViewController, DragsItsPitchWithinItsLimitsAndMovesWithTheArrows) {
    engine::World world;
    KeyboardMouseViewController* desk = nullptr;
    world.build([&] {
        desk = &world.create("Desk").add<KeyboardMouseViewController>();
        // The view moves its own object, so the position can be read from the view itself.
        desk->movedObject = desk->object();
    });
    world.input().device().hold(engine::KeyCode::Mouse0);
    world.input().device().hold(engine::KeyCode::UpArrow);
    world.input().device().set_axis(KeyboardMouseViewController::pitchAxis, 1.0f);
    for (int i = 0; i < 50; ++i) world.step(kFrame);
    EXPECT_EQ(desk->dragPitch, 45.0f);
    // Two units a second over 49 frames is 1.96; the tolerance allows for one frame more. The
    // 45-degree pitch does not shorten the way along z.
    EXPECT_NEAR(desk->transform().position().z, 2.0f * 49 * kFrame, 0.05f);
}

// The compass view's yaw follows the true heading along the shorter arc, plus the player's offset.
TEST(CompassTiltViewController, TheYawFollowsTheCompass) {
    engine::World world;
    CompassTiltViewController* view = nullptr;
    world.build([&] {
        auto& input = testsupport::AddInputMap(world);
        view = &world.create("View").add<CompassTiltViewController>([&](CompassTiltViewController& c) {
            c.inputManager = input;
        });
    });
    // The two headings differ so that following the wrong one would show: the yaw has to settle at
    // 350, not 300.
    world.input().device().set_heading(300.0f, 350.0f);
    for (int i = 0; i < 200; ++i) world.step(kFrame);
    // From 0 the shorter way to 350 is 10 degrees back, so the yaw is kept as -10 and not as 350.
    EXPECT_NEAR(view->headingYaw, -10.0f, 0.5f);
    // No turn button is held, so the player's offset adds nothing. The angle difference treats -10
    // and 350 as equal.
    EXPECT_NEAR(engine::delta_angle(view->transform().euler_angles().y, 350.0f), 0.0f, 0.5f);
}

}  // namespace
