// Idle work: a frame of many animators that could only move their clocks (hosts standing idle,
// on their own or on sleeping bodies that take their root motion) and of many particle systems
// that are not playing, each with resting allowed (1) and not (0); and the world scene's frames
// in free roam and at the race's intro with the idle life allowed to rest and not.
#include <benchmark/benchmark.h>

#include "bench/support/world_scene.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "game/state/game_mode.h"
#include "scenes/animators/character_animator.h"

namespace {

constexpr double kFrame = 0.02;

void AllowRest(engine::World& world, bool on) {
    world.service<engine::AnimationSystem>().let_rest(on);
    world.service<engine::RenderSystem>().let_particles_rest(on);
}

/// The cost of one idle thing in a frame, from the frame's time and the number of things.
void PerItem(benchmark::State& state, int items) {
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(items),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

// Hosts standing idle: the game's character controller in its looping idle state.
void IdleAnimators(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    AllowRest(world, state.range(1) != 0);
    for (int i = 0; i < count; ++i)
        world.create("host").add<engine::Animator>([](engine::Animator& a) { a.set_controller(scenes::CharacterAnimator()); });
    world.run_for(1.0, kFrame);
    for (auto _ : state) world.step(kFrame, 0);
    PerItem(state, count);
}
BENCHMARK(IdleAnimators)->ArgsProduct({{1000, 10000}, {0, 1}})->ArgNames({"animators", "rest"});

// Hosts standing idle on the ground, each on an upright body that takes its root motion, once
// the bodies sleep; the frames run no physics step, so that only the animators are timed.
void IdleHostsOnSleepingBodies(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    AllowRest(world, state.range(1) != 0);
    engine::Object& ground = world.create("ground");
    ground.transform().set_position({0.0f, -0.5f, 0.0f});
    ground.add<engine::BoxCollider>().set_size({1000.0f, 1.0f, 1000.0f});
    for (int i = 0; i < count; ++i) {
        engine::Object& host = world.create("host");
        host.transform().set_position({static_cast<float>(i % 100) * 2.0f - 100.0f, 0.0f, static_cast<float>(i / 100) * 2.0f});
        auto& body = host.add<engine::RigidBody>();
        body.set_mass(60.0f);
        body.set_constraints(engine::Constraints::FreezeRotation);
        auto& capsule = host.add<engine::CapsuleCollider>();
        capsule.set_centre({0.0f, 1.0f, 0.0f});
        capsule.set_height(2.0f);
        capsule.set_radius(0.4f);
        host.add<engine::Animator>([](engine::Animator& a) {
            a.set_controller(scenes::CharacterAnimator());
            a.set_apply_root_motion(true);
        });
    }
    world.run_for(4.0, kFrame);
    for (auto _ : state) world.step(kFrame, 0);
    PerItem(state, count);
    state.counters["dozing"] = static_cast<double>(world.service<engine::AnimationSystem>().dozing());
}
BENCHMARK(IdleHostsOnSleepingBodies)->ArgsProduct({{100, 1000}, {0, 1}})->ArgNames({"hosts", "rest"});

// Particle systems that are not playing and hold no particles.
void IdleParticles(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    AllowRest(world, state.range(1) != 0);
    for (int i = 0; i < count; ++i)
        world.create("dust").add<engine::ParticleSystem>([](engine::ParticleSystem& p) { p.play_on_awake = false; });
    world.run_for(1.0, kFrame);
    for (auto _ : state) world.step(kFrame, 0);
    PerItem(state, count);
}
BENCHMARK(IdleParticles)->ArgsProduct({{1000, 10000}, {0, 1}})->ArgNames({"systems", "rest"});

/// The world scene in `mode`, the avatar jogging, as the world frame benchmark loads it.
void WorldIdleLife(benchmark::State& state, int mode) {
    engine::World world;
    AllowRest(world, state.range(0) != 0);
    bench::into_the_world(world, mode, kFrame);
    for (auto _ : state) world.step(kFrame, 1);
    const auto& animation = world.service<engine::AnimationSystem>();
    state.counters["animators"] = static_cast<double>(animation.count());
    state.counters["resting"] = static_cast<double>(animation.resting());
    state.counters["dozing"] = static_cast<double>(animation.dozing());
}

// Free roam: the hosts stand idle, the avatar jogs.
void WorldFreeRoamIdleLife(benchmark::State& state) { WorldIdleLife(state, GameMode::FreeRoam); }
BENCHMARK(WorldFreeRoamIdleLife)->Arg(0)->Arg(1)->ArgName("rest")->Unit(benchmark::kMicrosecond);

// The first area's race at its intro: the racers wait at the line.
void WorldRaceIntroIdleLife(benchmark::State& state) { WorldIdleLife(state, GameMode::Race); }
BENCHMARK(WorldRaceIntroIdleLife)->Arg(0)->Arg(1)->ArgName("rest")->Unit(benchmark::kMicrosecond);

}  // namespace
