// One frame of a scene of 1,000, 10,000 and 100,000 objects, each with a frame step and a physics
// step, against the same work as a plain loop of virtual calls: the ratio is the engine's own
// overhead.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"

namespace {

struct Work {
    float value = 0.0f;
    void physics() { value = value * 0.999f + 0.001f; }
    void frame() { value += 0.5f * value; value *= 0.5f; }
};

struct Stepper : engine::Component {
    Work work;
    void physics_step() override { work.physics(); }
    void frame_step() override { work.frame(); }
};
struct OtherComponent : engine::Component {
    Work work;
    void physics_step() override { work.frame(); }
    void frame_step() override { work.physics(); }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void physics_step() = 0;
    virtual void frame_step() = 0;
};
struct PlainStepper : PlainBase {
    Work work;
    void physics_step() override { work.physics(); }
    void frame_step() override { work.frame(); }
};
// A second kind, as a scene has many: without it the compiler may guess the one target and
// inline it, and the loop would no longer measure virtual calls.
struct OtherStepper : PlainBase {
    Work work;
    void physics_step() override { work.frame(); }
    void frame_step() override { work.physics(); }
};

void EngineFrame(benchmark::State& state) {
    const auto objects = state.range(0);
    engine::World world;
    for (int i = 0; i < objects; ++i) {
        if (i % 2) world.create("o").add<OtherComponent>();
        else world.create("o").add<Stepper>();
    }
    world.step(0.02, 1);
    for (auto _ : state) world.step(0.02, 1);
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(EngineFrame)->Arg(1000)->Arg(10000)->Arg(100000);

void PlainLoop(benchmark::State& state) {
    const auto objects = state.range(0);
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < objects; ++i) {
        if (i % 2) items.push_back(std::make_unique<OtherStepper>());
        else items.push_back(std::make_unique<PlainStepper>());
    }
    for (auto _ : state) {
        for (auto& p : items) p->physics_step();
        for (auto& p : items) p->frame_step();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(PlainLoop)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
