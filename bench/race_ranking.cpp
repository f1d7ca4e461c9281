// The live ranking of a race and one frame of a race against four opponents: a square course of
// 40 m with four route nodes and four gates, the opponents running on their animation's root
// motion and steering with their rays, the avatar's runner tracking its way, the ranking on its
// 0.2 s schedule, all on the physics world.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "game/results/event_host.h"
#include "game/state/anim_names.h"
#include "game/state/event_course.h"
#include "game/state/game_mode_copy.h"
#include "game/state/game_state.h"
#include "game/state/race_ranking.h"
#include "game/state/race_runner.h"
#include "game/state/scene_names.h"
#include "game/state/waypoint_path.h"
#include "scenes/animators/racer_animator.h"

namespace {

using engine::Object;
using engine::Vec3;

constexpr int kOpponents = 4;
// Both the route nodes and the gates are placed from this list, so node and gate number i share a
// spot. The order is the running direction: a runner starting near the origin meets (10, 0, 0)
// first and closes the lap at the origin.
const Vec3 kCorners[] = {{10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}};

// The world owns every object; `avatar` and `ranking` only point into it and are set while Build()
// runs, so they are valid once the build call has returned and as long as the Race lives.
struct Race {
    engine::World world;
    Object* avatar = nullptr;
    RaceRanking* ranking = nullptr;

    Race() {
        world.build([this] { Build(); });
        // Every entry of runnerObjects must carry a RaceRunner, because the result is used without
        // a null check. Points are reset before the race starts.
        for (const auto& r : ranking->runnerObjects) r->get_component<RaceRunner>()->Resetpoints();
        ranking->Startrace();
        world.step(0.02, 1);
    }

    void Build() {
        world.create("Hud").add<GameModeCopy>().object().set_tag(std::string(SceneNames::hudTag));
        Object& gs = world.create("GameState");
        gs.set_tag(std::string(SceneNames::gameStateTag));
        gs.add<GameState>([](GameState& g) { g.gameMode = 4; });
        Object& area = world.create("Area");
        area.set_tag(std::string(SceneNames::eventCourseTag));
        area.add<EventCourse>();

        Object& path = world.create("Route");
        path.set_tag(std::string(SceneNames::pathTag));
        Object& gates = world.create("Gates");
        gates.set_tag(std::string(SceneNames::gateParentTag));
        for (const Vec3& corner : kCorners) {
            Object& node = world.create("Node", &path);
            node.transform().set_position(corner);
            node.add<engine::SphereCollider>([](engine::SphereCollider& s) { s.set_trigger(true); });
            Object& gate = world.create("Gate", &gates);
            gate.transform().set_position(corner);
            gate.add<engine::BoxCollider>([](engine::BoxCollider& b) {
                b.set_size(Vec3(3.0f));
                b.set_trigger(true);
            });
        }
        // Added after the loop, when all four nodes are already children of the route.
        path.add<WaypointPath>();

        std::vector<engine::Ref<Object>> runners;
        avatar = &Runner("Jogger", Vec3(-1, 0, -1), true);
        runners.emplace_back(avatar);
        // Opponents line up at x = 0, -1, -2, -3 on z = -3, two metres behind the avatar's z.
        for (int i = 0; i < kOpponents; ++i)
            runners.emplace_back(&Runner("Racer" + std::to_string(i), Vec3(-1.0f * i, 0, -3.0f), false));
        // Created last because it takes the finished list: the avatar first, then the four
        // opponents.
        ranking = &world.create("GameManager").add<RaceRanking>([&](RaceRanking& r) { r.runnerObjects = runners; });
    }

    Object& Runner(const std::string& name, Vec3 at, bool isAvatar) {
        Object& o = world.create(name);
        o.transform().set_position(at);
        o.set_tag(std::string(isAvatar ? SceneNames::avatarTag : SceneNames::racerTag));
        o.add<engine::RigidBody>([&](engine::RigidBody& b) {
            // The scene has no ground, so gravity would make the dynamic opponents fall away from
            // the course.
            b.set_use_gravity(false);
            // RaceFrame places the avatar by writing its transform; the opponents stay dynamic.
            b.set_kinematic(isAvatar);
            b.set_constraints(engine::Constraints::FreezeRotation);
        });
        o.add<engine::SphereCollider>([](engine::SphereCollider& s) { s.set_radius(0.4f); });
        if (!isAvatar) {
            o.add<engine::Animator>([](engine::Animator& a) {
                a.set_controller(scenes::RacerAnimator());
                a.set_apply_root_motion(true);
                a.set_integer(AnimNames::runnerIntA, 1);
            });
            o.add<EventHost>();
            o.add<GameModeCopy>();
        }
        o.add<RaceRunner>();
        return o;
    }
};

void RankingUpdate(benchmark::State& state) {
    Race race;
    // 100 untimed steps spread the field before ranking is measured.
    race.world.run_for(2.0, 0.02);
    // The world stands still here, so each pass ranks the same positions.
    for (auto _ : state) race.ranking->ManualUpdate();
    if (race.ranking->playerPlace == 0) state.SkipWithError("the race was not ranked");
    // One item is one runner ranked: 1,000 iterations count as 5,000 items.
    state.SetItemsProcessed(state.iterations() * (kOpponents + 1));
}
BENCHMARK(RankingUpdate);

void RaceFrame(benchmark::State& state) {
    Race race;
    float t = 0.0f;
    for (auto _ : state) {
        // The avatar jogs round the outside of the square.
        t += 0.02f;
        // A lap is 4 sides of 12 m, 8 s at 6 m/s. At t = 3, d = 18 and side = 1, halfway from (11,
        // 0, -1) to (11, 0, 11), giving (11, 0, 5). fmod keeps d below 48, so side stays within 0
        // to 3.
        const float d = std::fmod(6.0f * t, 48.0f);
        const int side = static_cast<int>(d / 12.0f);
        // One metre outside the course, still inside the gates, which reach 1.5 m from each
        // corner.
        const Vec3 corners[] = {{-1, 0, -1}, {11, 0, -1}, {11, 0, 11}, {-1, 0, 11}};
        const Vec3 from = corners[side], to = corners[(side + 1) % 4];
        race.avatar->transform().set_position(from + (to - from) * ((d - 12.0f * side) / 12.0f));
        race.world.step(0.02, 1);
    }
    if (!race.world.log().missing_counts().empty()) state.SkipWithError("a step of the race ended on a missing object");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RaceFrame);

}  // namespace
