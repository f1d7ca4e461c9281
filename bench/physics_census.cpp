// What the game puts into its Bullet world during the first area's race: a census of the
// collision objects (static, kinematic, dynamic; awake, sleeping; near the race or out in the
// other areas; their shapes), of the pairs and contact manifolds each step, and of the solver's
// settings; beside it the bare Bullet step of that world on its own, for a profiler to look into.
//
//   bench_physics_census --benchmark_filter=Census      # the census, as counters (race, free roam)
//   bench_physics_census --benchmark_filter=BareStep    # the bare step alone, for `perf record`
//   bench_physics_census --benchmark_filter=RaceFrames  # the race's frames alone, likewise
//
// With JOGTRAIL_CENSUS_LIST set, the census also prints one line per collision object.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "bench/support/bullet_twin.h"
#include "bench/support/played_game.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_handle.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace {

/// The first area spans x in [-100, 100]; everything past it belongs to the other areas.
constexpr float kAreaHalfWidth = 100.0f;

/// The game from the menu to the first area's race, some seconds into it with the avatar jogging
/// and the head following the course.
void IntoTheRace(bench::PlayedGame& game, double seconds_in) {
    for (const char* control : {"Splash: Continue", "MainPanel: Events", "EventsPanel: Race", "EventPanel: Play",
                                "Intro: Start"}) {
        game.play_until([&] { return game.shown(control); }, 15.0);
        game.command(std::string("click \"") + control + "\"");
    }
    game.command("steer on");
    game.play_for(4.5);
    game.command("motion jog:cadence=2.5");
    game.play_for(seconds_in);
}

const engine::Object* object_of(const btCollisionObject& o) {
    const engine::detail::PhysicsHandle* h = engine::detail::handle_of(&o);
    if (!h) return nullptr;
    if (h->collider) return &h->collider->object();
    if (h->body) return &h->body->object();
    return nullptr;
}

std::string path_of(const engine::Object* o) {
    if (!o) return "?";
    std::string path = o->name();
    for (const engine::Object* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

const char* shape_name(const btCollisionShape& s) {
    switch (s.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: return "box";
        case SPHERE_SHAPE_PROXYTYPE: return "sphere";
        case CAPSULE_SHAPE_PROXYTYPE: return "capsule";
        case TRIANGLE_MESH_SHAPE_PROXYTYPE: return "triangle mesh";
        case SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE: return "scaled triangle mesh";
        case COMPOUND_SHAPE_PROXYTYPE: return "compound";
        case EMPTY_SHAPE_PROXYTYPE: return "empty";
        default: return "other";
    }
}

const char* state_name(int state) {
    switch (state) {
        case ACTIVE_TAG: return "active";
        case ISLAND_SLEEPING: return "sleeping";
        case WANTS_DEACTIVATION: return "wants-sleep";
        case DISABLE_DEACTIVATION: return "never-sleeps";
        case DISABLE_SIMULATION: return "no-simulation";
        default: return "other";
    }
}

const char* kind_name(const btCollisionObject& o) {
    if (o.isStaticObject()) return "static";
    if (o.isKinematicObject()) return "kinematic";
    return "dynamic";
}

/// The game from the menu to free roam in the first area, some seconds in with the avatar jogging.
void IntoFreeRoam(bench::PlayedGame& game, double seconds_in) {
    for (const char* control : {"Splash: Continue", "MainPanel: Free roam", "FreeRoamPanel: Play"}) {
        game.play_until([&] { return game.shown(control); }, 15.0);
        game.command(std::string("click \"") + control + "\"");
    }
    game.play_for(8.0);
    game.command("motion jog:cadence=2.5");
    game.play_for(seconds_in);
}

// The census during the race (0) and in free roam (1).
void Census(benchmark::State& state) {
    bench::PlayedGame game;
    if (state.range(0))
        IntoFreeRoam(game, 4.0);
    else
        IntoTheRace(game, 15.0);
    auto& physics = game.world().service<engine::PhysicsWorld>();
    btDiscreteDynamicsWorld& bt = physics.bullet_world();

    // Per step, over a few seconds of the race: the broadphase's pairs, the manifolds and those
    // with points, and how many objects were awake.
    double steps = 0, pairs = 0, manifolds = 0, touching = 0, points = 0, awake = 0, static_moves = 0;
    std::map<const btCollisionObject*, btTransform> last;
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) {
            const double before = game.world().time().fixed_time;
            game.frame();
            if (game.world().time().fixed_time == before) continue;
            steps += 1;
            pairs += bt.getPairCache()->getNumOverlappingPairs();
            btDispatcher& d = *bt.getDispatcher();
            manifolds += d.getNumManifolds();
            for (int m = 0; m < d.getNumManifolds(); ++m) {
                const int n = d.getManifoldByIndexInternal(m)->getNumContacts();
                points += n;
                if (n > 0) touching += 1;
            }
            const btCollisionObjectArray& all = bt.getCollisionObjectArray();
            for (int k = 0; k < all.size(); ++k) {
                const btCollisionObject& o = *all[k];
                awake += o.isActive() ? 1 : 0;
                // Static colliders placed anew since the last step.
                if (!o.isStaticObject()) continue;
                auto [at, fresh] = last.try_emplace(&o, o.getWorldTransform());
                if (fresh) continue;
                if (!(at->second.getOrigin() == o.getWorldTransform().getOrigin()) ||
                    !(at->second.getBasis() == o.getWorldTransform().getBasis()))
                    static_moves += 1;
                at->second = o.getWorldTransform();
            }
        }
    }
    if (steps > 0) {
        state.counters["pairs_per_step"] = pairs / steps;
        state.counters["manifolds_per_step"] = manifolds / steps;
        state.counters["touching_manifolds_per_step"] = touching / steps;
        state.counters["contact_points_per_step"] = points / steps;
        state.counters["awake_objects_per_step"] = awake / steps;
        state.counters["static_moves_per_step"] = static_moves / steps;
    }

    // The objects as they are now.
    const bool list = std::getenv("JOGTRAIL_CENSUS_LIST") != nullptr;
    std::map<std::string, int> counts;
    const btCollisionObjectArray& all = bt.getCollisionObjectArray();
    for (int i = 0; i < all.size(); ++i) {
        const btCollisionObject& o = *all[i];
        const engine::Object* owner = object_of(o);
        const bool far = std::abs(o.getWorldTransform().getOrigin().x()) > kAreaHalfWidth;
        const bool hidden = owner && !owner->active_in_hierarchy();
        const btCollisionShape& shape = *o.getCollisionShape();
        ++counts[std::string("kind ") + kind_name(o)];
        ++counts[std::string("state ") + state_name(o.getActivationState())];
        ++counts[std::string("kind+state ") + kind_name(o) + " " + state_name(o.getActivationState())];
        ++counts[std::string("shape ") + shape_name(shape)];
        if (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) ++counts["trigger"];
        if (far) ++counts[std::string("other areas ") + kind_name(o)];
        if (hidden) ++counts["owner inactive"];
        if (const btRigidBody* b = btRigidBody::upcast(&o); b && b->getCcdMotionThreshold() > 0) ++counts["ccd"];
        if (shape.isCompound()) counts["compound children"] += static_cast<const btCompoundShape&>(shape).getNumChildShapes();
        if (list) {
            const btVector3& p = o.getWorldTransform().getOrigin();
            std::printf("%-9s %-12s %-14s %s (%.1f %.1f %.1f)%s\n", kind_name(o), state_name(o.getActivationState()),
                        shape_name(shape), path_of(owner).c_str(), p.x(), p.y(), p.z(),
                        (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) ? " trigger" : "");
        }
    }
    if (list) {
        btDispatcher& d = *bt.getDispatcher();
        for (int m = 0; m < d.getNumManifolds(); ++m) {
            const btPersistentManifold& mf = *d.getManifoldByIndexInternal(m);
            std::printf("pair %d points: %s [%s] / %s [%s]\n", mf.getNumContacts(), path_of(object_of(*mf.getBody0())).c_str(),
                        shape_name(*mf.getBody0()->getCollisionShape()), path_of(object_of(*mf.getBody1())).c_str(),
                        shape_name(*mf.getBody1()->getCollisionShape()));
        }
    }
    state.counters["objects"] = all.size();
    state.counters["colliders"] = static_cast<double>(physics.collider_count());
    state.counters["bodies"] = static_cast<double>(physics.body_count());
    state.counters["solver_iterations"] = bt.getSolverInfo().m_numIterations;
    for (const auto& [name, n] : counts) {
        std::string key = name;
        for (char& c : key)
            if (c == ' ' || c == '+' || c == '-') c = '_';
        state.counters[key] = n;
    }
}
BENCHMARK(Census)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(0)->Arg(1);

// The bare Bullet step of the race's world, taken again and again at the race's poses: in stock
// Bullet (0), and in a Bullet world set up as the game's own (1).
void BareStep(benchmark::State& state) {
    bench::PlayedGame game;
    IntoTheRace(game, 15.0);
    bench::BulletTwin twin(game.world().service<engine::PhysicsWorld>(),
                           state.range(0) ? bench::BulletTwin::Setup::AsTheGame : bench::BulletTwin::Setup::Stock);
    for (auto _ : state) {
        state.PauseTiming();
        twin.follow();
        state.ResumeTiming();
        twin.step(0.02f);
    }
}
BENCHMARK(BareStep)->Unit(benchmark::kMicrosecond)->Iterations(20000)->Arg(0)->Arg(1);

// The race's frames as the executable plays them, with nothing beside them.
void RaceFrames(benchmark::State& state) {
    bench::PlayedGame game;
    IntoTheRace(game, 1.0);
    for (auto _ : state) game.frame();
}
BENCHMARK(RaceFrames)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
