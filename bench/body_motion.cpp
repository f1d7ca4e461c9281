// One physics step of the body-motion controller in the running block (free roam, jogging), and
// the same step inside a whole frame of the avatar's small scene for comparison.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/input/generated_motion.h"
#include "game/input/input_manager.h"
#include "game/player/body_motion_controller.h"
#include "scenes/animators/player_animators.h"
#include "scenes/avatars/avatar_tuning.h"

namespace {

// Both benchmarks start from this set-up: a world with one avatar, already jogging when the timing
// begins. The world owns the controller, so body is valid only as long as the Scene. The generated
// motion is shared with the input device.
struct Scene {
    engine::World world;
    BodyMotionController* body = nullptr;
    std::shared_ptr<GeneratedMotion> motion = std::make_shared<GeneratedMotion>();

    Scene() {
        motion->Jog(-1, 2.5, GeneratedMotion::Effort::Steady);
        world.input().device().set_accel_source(motion);
        // The InputManager and the rig are made first because the controller's set-up lambda
        // stores their addresses.
        world.build([&] {
            auto& input = world.create("Options").add<InputManager>();
            auto& rig = world.create("StatusRig");
            auto& avatar = world.create("RunnerAvatar");
            avatar.add<engine::Animator>(
                [](engine::Animator& a) { a.set_controller(scenes::AvatarAnimatorController()); });
            avatar.add<engine::RigidBody>([](engine::RigidBody& r) { r.set_use_gravity(false); });
            avatar.add<engine::CapsuleCollider>();
            body = &avatar.add<BodyMotionController>([&](BodyMotionController& b) {
                scenes::TuneRunnerAvatar(b);
                b.inputMap = &input;
                b.hudRig = &rig;
                b.sensitivity = 10.0f;
            });
        });
        // Three simulated seconds in steps of 0.02, about 150 frames, pass before any timing, so
        // the start of the jog is not measured.
        world.run_for(3.0, 0.02);
    }
};

void ControllerPhysicsStep(benchmark::State& state) {
    Scene scene;
    engine::Input& input = scene.world.input();
    // Carrying on from the world's clock keeps the sample times rising; starting at 0 would send
    // them back behind those of the warm-up.
    double t = scene.world.time().real_time;
    for (auto _ : state) {
        t += 0.02;
        input.begin_frame(t, 0.02);  // a new accelerometer sample, as each frame takes one
        // The controller is called directly between the input's begin and end calls, so
        // world.step, and with it the rest of the frame, stays out of the measurement.
        input.begin_physics_step();
        scene.body->physics_step();
        input.end_physics_step();
        benchmark::DoNotOptimize(scene.body->speed);
    }
    // Read once after the loop from the controller's own count, which nothing here resets after
    // the warm-up.
    state.counters["steps"] = scene.body->stepCount;
}
BENCHMARK(ControllerPhysicsStep);

void AvatarSceneFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        // A whole frame with one physics step, at the same 0.02 as the loop above, so the two
        // times can be set side by side.
        scene.world.step(0.02, 1);
        benchmark::DoNotOptimize(scene.body->speed);
    }
}
BENCHMARK(AvatarSceneFrame);

}  // namespace
