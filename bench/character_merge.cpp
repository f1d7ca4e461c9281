// The look builder's build of a drawn character as the world's opponents have it: dressing,
// painting, merging its shown skinned parts (about two thousand vertices) into one mesh and
// setting up its face; and the whole world scene's load, which builds ten such characters and
// the avatar, with the loads of its first frame.
#include <benchmark/benchmark.h>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/player/character_combiner.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "scenes/animators/character_animator.h"
#include "scenes/avatar_parts.h"
#include "scenes/registry.h"

namespace {

void DrawnCharacterBuild(benchmark::State& bench) {
    engine::World world;
    engine::Object& state = world.create("GameState");
    state.set_tag(std::string(SceneNames::gameStateTag));
    state.add<GameState>().gameMode = GameMode::FreeRoam;
    CharacterCombiner* combiner = nullptr;
    world.build([&] {
        auto kit = scenes::MakeLookKit(world);
        engine::Object& c = world.create("Opponent");
        engine::Object& model = world.create("Opponent model", &c);
        world.create("Opponent bibs", &world.create("Opponent side", &c));
        world.create("Opponent board", &world.create("Opponent sign", &c));
        c.add<engine::Animator>().set_controller(scenes::CharacterAnimator());
        combiner = &c.add<CharacterCombiner>();
        scenes::AddDrawnLook(world, c, model, *kit, *combiner);
    });
    world.step(0.02);
    for (auto _ : bench) {
        combiner->Combinetoday();
        // The merged renderer it replaced goes at the end of the frame, as in play.
        world.step(0.02, 0);
    }
    bench.counters["vertices"] =
        static_cast<double>(combiner->object().get_component<engine::SkinnedMeshRenderer>()->shared_mesh->vertex_count());
}
BENCHMARK(DrawnCharacterBuild)->Unit(benchmark::kMicrosecond);

void WorldSceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        engine::World world;
        scenes::register_all(world);
        world.scenes().load(SceneNames::worldSceneName);
        world.step(0.02, 1);
    }
}
BENCHMARK(WorldSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
