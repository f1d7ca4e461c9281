// The world scene drawn: one race frame rendered offscreen at 1280x720 (under Mesa's software
// renderer on CI), the game's own frame step excluded. The figure is for the trend.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/world_scene.h"
#include "engine/core/world.h"
#include "engine/window/gl_api.h"
#include "engine/window/gl_renderer.h"
#include "engine/window/gl_surface.h"
#include "game/state/game_mode.h"

namespace {

constexpr double kFrame = 0.02;

void RenderedWorldFrame(benchmark::State& state) {
    engine::World world;
    std::string why;
    auto surface = engine::GlSurface::open({1280, 720, false, "bench"}, why);
    if (!surface) {
        state.SkipWithError(why.c_str());
        return;
    }
    engine::GlRenderer renderer;
    if (why = renderer.start(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    bench::into_the_world(world, GameMode::Race, kFrame);
    for (auto _ : state) {
        renderer.draw(world, surface->width(), surface->height(), surface->bind_frame());
        engine::gl::Finish();
    }
    state.counters["surfaces"] = renderer.counts().surfaces;
    state.counters["texts"] = renderer.counts().texts;
}
BENCHMARK(RenderedWorldFrame)->Unit(benchmark::kMillisecond);

}  // namespace
