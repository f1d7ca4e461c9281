// The cameras outside the head-tracked view: the orbit, the turntable, the clip guard and the
// depth texture.

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/input/camera_clip_guard.h"
#include "game/input/depth_texture_enabler.h"
#include "game/input/keyboard_mouse_view_controller.h"
#include "game/input/orbit_camera.h"
#include "game/input/turntable_camera.h"
#include "tests/support/expect_near.h"

namespace {

constexpr double kFrame = 0.02;
using K = KeyboardMouseViewController;

OrbitCamera& Orbit(engine::World& world, float yaw) {
    OrbitCamera* orbit = nullptr;
    world.build([&] {
        engine::Object& o = world.create("Orbit camera");
        o.transform().set_position({1.0f, 2.0f, 3.0f});
        o.transform().set_rotation(engine::euler(0.0f, yaw, 0.0f));
        orbit = &o.add<OrbitCamera>();
    });
    world.step(kFrame);
    return *orbit;
}

TEST(OrbitCamera, MakesItsPivotAheadAndTakesItsStartFromTheCamera) {
    engine::World world;
    // Facing back along z: its right is the world's left, an unsigned 180 degrees from it.
    OrbitCamera& orbit = Orbit(world, 180.0f);
    ASSERT_TRUE(orbit.pivot);
    EXPECT_EQ(orbit.pivot->name(), OrbitCamera::pivotName);
    testsupport::expect_near(orbit.pivot->transform().position(), {1.0f, 2.0f, 3.0f - 5.0f});
    EXPECT_NEAR(orbit.orbitYaw, 180.0f, 1e-3f);
    EXPECT_NEAR(orbit.orbitPitch, 0.0f, 1e-3f);
}

TEST(OrbitCamera, OrbitsByItselfAfterASecondAndADragStopsTheRamp) {
    engine::World world;
    OrbitCamera& orbit = Orbit(world, 0.0f);
    for (int i = 0; i < 40; ++i) world.step(kFrame);
    EXPECT_EQ(orbit.autoOrbitSpeed, 0.0f);
    for (int i = 0; i < 2000; ++i) world.step(kFrame);
    EXPECT_EQ(orbit.autoOrbitSpeed, 1.0f);
    const float before = orbit.orbitYaw;
    world.step(kFrame);
    EXPECT_NEAR(orbit.orbitYaw - before, orbit.orbitYawSpeed * 0.001f, 1e-3f);
    world.input().device().hold(engine::KeyCode::Mouse0);
    world.step(kFrame);
    EXPECT_EQ(orbit.autoOrbitSpeed, 0.0f);
    EXPECT_EQ(orbit.idleTime, 0.0f);
}

TEST(OrbitCamera, ThePitchAndTheDistanceStayWithinTheirLimits) {
    engine::World world;
    OrbitCamera& orbit = Orbit(world, 0.0f);
    world.input().device().hold(engine::KeyCode::Mouse0);
    for (float axis : {5.0f, -5.0f}) {
        world.input().device().set_axis(K::pitchAxis, axis);
        world.input().device().set_axis(K::liftAxis, axis);
        for (int i = 0; i < 100; ++i) world.step(kFrame);
        EXPECT_EQ(orbit.orbitPitch, axis > 0 ? -80.0f : 80.0f);
        EXPECT_EQ(orbit.wantedDistance, axis > 0 ? 0.6f : 20.0f);
    }
    // The camera stands at the distance it follows behind the pivot.
    const engine::Vec3 away = orbit.transform().position() - orbit.pivot->transform().position();
    EXPECT_NEAR(glm::length(away), orbit.currentDistance, 1e-3f);
}

TEST(TurntableCamera, StandsOnItsCircleAtTheAngleAndRadiusItIsGivenAndLooksAtItsTarget) {
    engine::World world;
    TurntableCamera* table = nullptr;
    world.build([&] {
        engine::Object& target = world.create("Target");
        engine::Object& cam = world.create("Turntable");
        cam.transform().set_position({30.0f, 5.0f, 0.0f});
        cam.add<engine::Camera>();
        table = &cam.add<TurntableCamera>();
        table->turntableTarget = target;
    });
    world.step(kFrame);
    EXPECT_NEAR(table->radius, std::sqrt(30.0f * 30.0f + 25.0f), 1e-3f);
    table->SetRadius(0.5f);  // no angle given yet: on the axis through the origin
    testsupport::expect_near(table->transform().position(), {0.0f, 5.0f, 0.0f});
    table->RotateHorizontally(0.25f);
    testsupport::expect_near(table->transform().position(), {0.0f, 5.0f, 40.0f}, 1e-3f);
    testsupport::expect_near(table->transform().forward(), glm::normalize(engine::Vec3(0.0f, -5.0f, -40.0f)), 1e-4f);
    table->Zoom(2.0f);
    EXPECT_EQ(table->viewCamera->orthographic_size, 50.0f);
    table->ToggleAutomaticRotation(true);
    for (int i = 0; i < 50; ++i) world.step(kFrame);
    const engine::Vec3 p = table->transform().position();
    EXPECT_NEAR(std::atan2(p.x, p.z) * 57.29578f, 20.0f, 0.1f);
}

// The guard pulls the camera in front of a wall between it and its target, and lets it back to
// its place once the way is clear.
TEST(CameraClipGuard, PullsTheCameraInFrontOfAWallAndLetsItBack) {
    engine::World world;
    engine::Object* camera = nullptr;
    engine::Object* wall = nullptr;
    world.build([&] {
        engine::Object& rig = world.create("Rig");
        engine::Object& target = world.create("Target");
        target.transform().set_position({0.0f, -1.0f, 0.0f});
        camera = &world.create("Camera", &rig);
        camera->transform().set_local_position({0.0f, 0.0f, -5.0f});
        camera->add<engine::Camera>();
        camera->add<DepthTextureEnabler>();
        auto& guard = camera->add<CameraClipGuard>();
        guard.followTarget = target;
        wall = &world.create("Wall");
        wall->transform().set_position({0.0f, 0.0f, -3.0f});
        wall->add<engine::BoxCollider>().set_size({4.0f, 4.0f, 0.2f});
    });
    world.step(kFrame);
    // The wall's face is at -3.1; the camera goes a gap past it toward the target.
    testsupport::expect_near(camera->transform().position(), {0.0f, 0.0f, -3.1f + 0.1f}, 1e-3f);
    EXPECT_EQ(camera->get_component<engine::Camera>()->depth_texture_mode, engine::Camera::kDepthTexture);
    wall->set_active(false);
    world.step(kFrame);
    testsupport::expect_near(camera->transform().position(), {0.0f, 0.0f, -5.0f});
    // A wall beyond the 4.5 m the ray reaches does not move it.
    wall->transform().set_position({0.0f, 0.0f, 0.5f});
    wall->set_active(true);
    world.step(kFrame);
    testsupport::expect_near(camera->transform().position(), {0.0f, 0.0f, -5.0f});
}

}  // namespace
