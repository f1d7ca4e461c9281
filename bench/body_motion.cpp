// One physics step of the body-motion controller in the running block (free roam, jogging), and
// the same step inside a whole frame of the avatar's small scene for comparison.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/input/generated_motion.h"
#include "game/input/input_manager.h"
#include "game/player/avatar_links.h"
#include "game/player/body_motion_controller.h"
#include "scenes/avatars/avatar_tuning.h"

namespace {

// An animator that keeps its parameters by name, as a real one does, and never changes state.
struct BenchAnimator : AvatarAnimator {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, bool, std::less<>> bools;
    std::string state = "Idle";
    bool rootMotion = false;
    void set_float(std::string_view n, float v) override { floats[std::string(n)] = v; }
    void set_bool(std::string_view n, bool v) override { bools[std::string(n)] = v; }
    bool get_bool(std::string_view n) const override {
        auto it = bools.find(n);
        return it != bools.end() && it->second;
    }
    void set_trigger(std::string_view) override {}
    void play(std::string_view s) override { state = std::string(s); }
    bool is_state(std::string_view s) const override { return state == s; }
    void set_apply_root_motion(bool on) override { rootMotion = on; }
};

struct Scene {
    engine::World world;
    BodyMotionController* body = nullptr;
    std::shared_ptr<GeneratedMotion> motion = std::make_shared<GeneratedMotion>();

    Scene() {
        motion->Jog(-1, 2.5, 0.6);
        world.input().device().set_accel_source(motion);
        world.build([&] {
            auto& input = world.create("Options").add<InputManager>();
            auto& rig = world.create("StatusRig");
            auto& avatar = world.create("RunnerAvatar");
            avatar.add<BenchAnimator>();
            avatar.add<engine::RigidBody>([](engine::RigidBody& r) { r.set_use_gravity(false); });
            avatar.add<engine::CapsuleCollider>();
            body = &avatar.add<BodyMotionController>([&](BodyMotionController& b) {
                scenes::TuneRunnerAvatar(b);
                b.inputMap = &input;
                b.hudRig = &rig;
                b.sensitivity = 10.0f;
            });
        });
        world.run_for(3.0, 0.02);
    }
};

void ControllerPhysicsStep(benchmark::State& state) {
    Scene scene;
    engine::Input& input = scene.world.input();
    double t = scene.world.time().real_time;
    for (auto _ : state) {
        t += 0.02;
        input.begin_frame(t, 0.02);  // a new accelerometer sample, as each frame takes one
        input.begin_physics_step();
        scene.body->physics_step();
        input.end_physics_step();
        benchmark::DoNotOptimize(scene.body->speed);
    }
    state.counters["steps"] = scene.body->stepCount;
}
BENCHMARK(ControllerPhysicsStep);

void AvatarSceneFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.world.step(0.02, 1);
        benchmark::DoNotOptimize(scene.body->speed);
    }
}
BENCHMARK(AvatarSceneFrame);

}  // namespace
