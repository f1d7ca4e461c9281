// Idle work: a frame of many animators that could only move their clocks (hosts standing idle)
// and of many particle systems that are not playing, each with resting allowed (1) and not (0);
// and the world scene's free-roam frame with the ambient life allowed to rest and not.
#include <benchmark/benchmark.h>

#include "bench/support/world_scene.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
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

// The world scene in free roam, the avatar jogging, as the world frame benchmark plays it.
void WorldFreeRoamIdleLife(benchmark::State& state) {
    engine::World world;
    AllowRest(world, state.range(0) != 0);
    bench::into_the_world(world, GameMode::FreeRoam, kFrame);
    for (auto _ : state) world.step(kFrame, 1);
    const auto& animation = world.service<engine::AnimationSystem>();
    state.counters["animators"] = static_cast<double>(animation.count());
    state.counters["resting"] = static_cast<double>(animation.resting());
}
BENCHMARK(WorldFreeRoamIdleLife)->Arg(0)->Arg(1)->ArgName("rest")->Unit(benchmark::kMicrosecond);

}  // namespace
