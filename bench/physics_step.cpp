// What the physics adapter costs beside Bullet's own work: a physics step of 200 dynamic
// capsules jogging on static ground among 100 triggers, and 1,000 rays against 500 colliders.
// The overhead benchmarks time the adapter's step and a bare Bullet step of the same bodies, in
// turn, and report the adapter's extra cost in percent: against the adapter's own Bullet world
// stepped bare (target: at most 15), and against a stock Bullet world holding copies of the same
// bodies (Bullet's default configuration, none of the adapter's parts).

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "bench/support/bullet_twin.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::Vec3;

constexpr int kCapsules = 200;
constexpr int kTriggers = 100;
constexpr int kRays = 1000;
constexpr int kRayColliders = 500;
constexpr float kStep = 0.02f;
constexpr unsigned kRandomStart = 20240611u;

/// Counts the messages a capsule hears, as a game component would look at them.
struct Counter : engine::Component {
    int messages = 0;
    void on_trigger_enter(engine::Collider&) override { ++messages; }
    void on_trigger_stay(engine::Collider&) override { ++messages; }
    void on_trigger_exit(engine::Collider&) override { ++messages; }
    void on_collision_enter(const engine::Collision& c) override { messages += static_cast<int>(c.contacts.size()); }
    void on_collision_stay(const engine::Collision& c) override { messages += static_cast<int>(c.contacts.size()); }
    void on_collision_exit(const engine::Collision&) override { ++messages; }
};

/// Capsules on a 20 x 10 grid, 2 apart, each turning on its own circle at 3 m/s; triggers on a
/// 10 x 10 grid over the same ground, so that many capsules are inside one at any time.
struct JoggingScene {
    engine::World world;
    engine::PhysicsWorld& physics = world.service<engine::PhysicsWorld>();
    std::vector<engine::RigidBody*> bodies;
    std::vector<Counter*> counters;
    std::vector<btRigidBody*> bullet_bodies;
    int step = 0;

    JoggingScene() {
        world.build([&] {
            engine::Object& ground = world.create("ground");
            ground.transform().set_position(Vec3(0.0f, -0.5f, 0.0f));
            ground.add<engine::BoxCollider>([](engine::BoxCollider& b) { b.set_size(Vec3(200.0f, 1.0f, 200.0f)); });
            for (int i = 0; i < kTriggers; ++i) {
                engine::Object& t = world.create("zone");
                t.transform().set_position(Vec3(-20.0f + 4.4f * static_cast<float>(i % 10), 1.0f,
                                                -10.0f + 2.2f * static_cast<float>(i / 10)));
                t.add<engine::BoxCollider>([](engine::BoxCollider& b) {
                    b.set_size(Vec3(3.0f, 2.0f, 1.5f));
                    b.set_trigger(true);
                });
            }
            for (int i = 0; i < kCapsules; ++i) {
                engine::Object& o = world.create("runner");
                o.transform().set_position(Vec3(-20.0f + 2.0f * static_cast<float>(i % 20), 0.95f,
                                                -10.0f + 2.0f * static_cast<float>(i / 20)));
                o.add<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
                    c.set_radius(0.4f);
                    c.set_height(1.8f);
                });
                bodies.push_back(&o.add<engine::RigidBody>(
                    [](engine::RigidBody& b) { b.set_constraints(engine::Constraints::FreezeRotation); }));
                counters.push_back(&o.add<Counter>());
            }
        });
        for (int i = 0; i < 50; ++i) adapter_step();  // settle onto the ground
        auto& objects = physics.bullet_world().getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i)
            if (btRigidBody* b = btRigidBody::upcast(objects[i]); b && !b->isStaticOrKinematicObject())
                bullet_bodies.push_back(b);
    }

    Vec3 jog(int i) const {
        const float a = 0.05f * static_cast<float>(step) + 0.7f * static_cast<float>(i);
        return Vec3(3.0f * std::sin(a), 0.0f, 3.0f * std::cos(a));
    }
    void adapter_step() {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const Vec3 v = jog(static_cast<int>(i));
            bodies[i]->set_velocity(Vec3(v.x, bodies[i]->velocity().y, v.z));
        }
        physics.simulate(kStep);
        ++step;
    }
    void bullet_step() {
        jog_bare(bullet_bodies);
        physics.bullet_world().stepSimulation(kStep, 0, kStep);
        ++step;
    }
    /// The same bodies in a stock Bullet world, jogging the same way.
    void stock_step(bench::BulletTwin& twin) {
        jog_bare(twin.dynamic_bodies());
        twin.step(kStep);
        ++step;
    }
    void jog_bare(const std::vector<btRigidBody*>& on) {
        for (std::size_t i = 0; i < on.size(); ++i) {
            const Vec3 v = jog(static_cast<int>(i));
            on[i]->setLinearVelocity(btVector3(v.x, on[i]->getLinearVelocity().y(), v.z));
        }
    }

    int messages() const {
        int n = 0;
        for (const Counter* c : counters) n += c->messages;
        return n;
    }
};

void BM_StepAdapter(benchmark::State& state) {
    JoggingScene scene;
    const int before = scene.messages();
    for (auto _ : state) scene.adapter_step();
    state.counters["messages_per_step"] =
        static_cast<double>(scene.messages() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepAdapter)->Unit(benchmark::kMicrosecond);

void BM_StepBulletOnly(benchmark::State& state) {
    JoggingScene scene;
    for (auto _ : state) scene.bullet_step();
}
BENCHMARK(BM_StepBulletOnly)->Unit(benchmark::kMicrosecond);

void BM_StepStockBullet(benchmark::State& state) {
    JoggingScene scene;
    bench::BulletTwin twin(scene.physics);
    for (auto _ : state) scene.stock_step(twin);
}
BENCHMARK(BM_StepStockBullet)->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

/// Runs `ours` and `bare` in turn on the same scene; reports both means and the extra cost.
template <class Ours, class Bare>
void compare(benchmark::State& state, Ours ours, Bare bare) {
    double ours_s = 0.0, bare_s = 0.0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        ours();
        auto t1 = Clock::now();
        bare();
        auto t2 = Clock::now();
        ours_s += std::chrono::duration<double>(t1 - t0).count();
        bare_s += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["adapter_us"] = ours_s / n * 1e6;
    state.counters["bullet_us"] = bare_s / n * 1e6;
    state.counters["overhead_pct"] = bare_s > 0 ? (ours_s / bare_s - 1.0) * 100.0 : 0.0;
}

void BM_StepOverhead(benchmark::State& state) {
    JoggingScene scene;
    compare(state, [&] { scene.adapter_step(); }, [&] { scene.bullet_step(); });
}
BENCHMARK(BM_StepOverhead)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StepOverheadStock(benchmark::State& state) {
    JoggingScene scene;
    bench::BulletTwin twin(scene.physics);
    compare(state, [&] { scene.adapter_step(); }, [&] { scene.stock_step(twin); });
}
BENCHMARK(BM_StepOverheadStock)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// 500 static boxes, spheres and capsules scattered in a 100 x 20 x 100 space, and 1,000 rays
/// of 50 m from random points in random directions.
struct RayScene {
    engine::World world;
    engine::PhysicsWorld& physics = world.service<engine::PhysicsWorld>();
    std::vector<engine::Ray> rays;

    RayScene() {
        std::mt19937 rng(kRandomStart);
        std::uniform_real_distribution<float> x(-50.0f, 50.0f), y(0.0f, 20.0f), size(0.5f, 3.0f), unit(-1.0f, 1.0f);
        world.build([&] {
            for (int i = 0; i < kRayColliders; ++i) {
                engine::Object& o = world.create("prop");
                o.transform().set_position(Vec3(x(rng), y(rng), x(rng)));
                switch (i % 3) {
                    case 0: o.add<engine::BoxCollider>([&](engine::BoxCollider& b) { b.set_size(Vec3(size(rng))); }); break;
                    case 1: o.add<engine::SphereCollider>([&](engine::SphereCollider& s) { s.set_radius(size(rng) * 0.5f); }); break;
                    default: o.add<engine::CapsuleCollider>([&](engine::CapsuleCollider& c) { c.set_height(size(rng) * 2.0f); }); break;
                }
            }
        });
        for (int i = 0; i < kRays; ++i) {
            Vec3 d(unit(rng), unit(rng) * 0.3f, unit(rng));
            rays.push_back(engine::Ray{Vec3(x(rng), y(rng), x(rng)), glm::normalize(d)});
        }
        physics.sync_transforms();
    }
    int adapter_rays() {
        int hits = 0;
        for (const auto& r : rays) hits += physics.raycast(r, 50.0f).has_value();
        return hits;
    }
    int bullet_rays() {
        int hits = 0;
        for (const auto& r : rays) {
            const btVector3 from(r.origin.x, r.origin.y, r.origin.z);
            const Vec3 e = r.point_at(50.0f);
            const btVector3 to(e.x, e.y, e.z);
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
            physics.bullet_world().rayTest(from, to, cb);
            hits += cb.hasHit();
        }
        return hits;
    }
};

void BM_ThousandRaysOverhead(benchmark::State& state) {
    RayScene scene;
    int hits = 0;
    compare(state, [&] { hits = scene.adapter_rays(); }, [&] { benchmark::DoNotOptimize(scene.bullet_rays()); });
    state.counters["hits"] = hits;
}
BENCHMARK(BM_ThousandRaysOverhead)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
