// What finding objects by tag costs in a world of 8,000 objects, as a race start does when it
// looks up its runners and markers: a few carry the tag, most do not.

#include "engine/core/world.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int world_objects = 8000;
constexpr int tagged = 5;

void BM_FindAllWithTag(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < world_objects; ++i) {
        engine::Object& o = world.create("object " + std::to_string(i));
        if (i % (world_objects / tagged) == world_objects / tagged - 1) o.set_tag("Runner");
        else if (i % 3 == 0) o.set_tag("Ground");
    }
    for (auto _ : state) {
        auto found = world.find_all_with_tag("Runner");
        benchmark::DoNotOptimize(found.data());
        benchmark::DoNotOptimize(world.find_with_tag("Runner"));
    }
}
BENCHMARK(BM_FindAllWithTag)->Unit(benchmark::kMicrosecond);

}  // namespace
