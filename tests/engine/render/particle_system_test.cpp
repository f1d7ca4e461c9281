/*
 * Follows particle systems frame by frame through emitting, stopping, resting and being played
 * again. Time moves only through world.step, so counts depend on frame length as well as on rate
 * and lifetime. Calls and queries on a parent reach child systems unless told otherwise, which is
 * why most checks of one system pass false. A system that has ended may rest out of the frames,
 * and the last two tests check that this does not change what it emits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"

namespace {

using namespace engine;

class Particles : public ::testing::Test {
protected:
    void run(double seconds) {
        // The 0.5 rounds to the nearest frame count. Without it 0.3 / 0.1, slightly under 3 in
        // floating point, would be cut to 2 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.1 + 0.5); ++i) world.step(0.1, 0);
    }
    // The order matters: root lives in world, and sparks is made as a child of root.
    World world;
    Object& root = world.create("burst");
    Object& child = world.create("sparks", &root);
};

TEST_F(Particles, AliveWithAChildThatOutlivesTheParent) {
    ParticleSystem& parent = root.add<ParticleSystem>([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 1.0f;
        p.start_lifetime = 0.5f;
        p.rate_over_time = 20.0f;
    });
    ParticleSystem& sparks = child.add<ParticleSystem>([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 2.0f;
        p.start_lifetime = 1.0f;
        p.rate_over_time = 20.0f;
    });
    EXPECT_TRUE(parent.is_playing()) << "both play on awake";
    run(0.5);
    EXPECT_GT(parent.particle_count(), 0);
    EXPECT_TRUE(parent.is_emitting());

    run(0.9);  // 1.4 s: the parent stopped emitting at 1 s, its last particles live until 1.5 s
    EXPECT_FALSE(parent.is_emitting());
    EXPECT_TRUE(parent.is_alive(false));

    run(0.2);  // 1.6 s
    EXPECT_EQ(parent.particle_count(), 0);
    EXPECT_FALSE(parent.is_playing());
    EXPECT_FALSE(parent.is_alive(false));
    EXPECT_TRUE(parent.is_alive()) << "the child still plays";
    EXPECT_TRUE(parent.is_alive(true));

    run(1.3);  // 2.9 s: the child emits until 2 s, its particles live until 3 s
    EXPECT_FALSE(sparks.is_emitting());
    EXPECT_TRUE(sparks.is_playing()) << "a system that does not loop plays until its last particle is gone";
    EXPECT_TRUE(parent.is_alive());
    run(0.2);
    EXPECT_FALSE(parent.is_alive());
    EXPECT_FALSE(sparks.is_alive());
}

TEST_F(Particles, StopEndsTheEmissionAndTheParticlesLiveOut) {
    ParticleSystem& p = root.add<ParticleSystem>([](ParticleSystem& s) {
        s.start_lifetime = 0.25f;
        s.rate_over_time = 10.0f;
        s.rate_over_time_multiplier = 2.0f;
    });
    ParticleSystem& c = child.add<ParticleSystem>([](ParticleSystem& s) { s.start_lifetime = 0.3f; });
    run(1.0);
    // The rate is 10 * 2 = 20, so each 0.1 s frame bears two. At 1.0 s the pairs aged 0, 0.1 and
    // 0.2 s are alive and the pair aged 0.3 s is gone: 3 * 2 = 6.
    EXPECT_EQ(p.particle_count(), 6) << "20 a second living 0.25 s, born at the ends of the frames";
    p.stop();
    EXPECT_FALSE(p.is_playing());
    EXPECT_FALSE(c.is_playing()) << "stop reaches the children";
    EXPECT_TRUE(p.is_alive());
    // Longer than both lifetimes, 0.25 s and 0.3 s, so the child's particles are gone as well.
    run(0.4);
    EXPECT_FALSE(p.is_alive());

    // With false the child stays stopped. The system's time starts again from 0.
    p.play(false);
    EXPECT_TRUE(p.is_playing());
    EXPECT_FALSE(c.is_playing());
    EXPECT_FLOAT_EQ(p.time(), 0.0f);
    run(0.5);
    // The second argument removes living particles at once instead of letting them live out.
    p.stop(true, true);
    EXPECT_EQ(p.particle_count(), 0);
    EXPECT_FALSE(p.is_alive());

    p.emit(3);
    EXPECT_EQ(p.particle_count(), 3) << "emit works on a stopped system";
    p.max_particles = 4;
    p.emit(3);
    // With three alive and a limit of four, only one of the three asked for is added.
    EXPECT_EQ(p.particle_count(), 4);
    root.set_active(false);
    EXPECT_FALSE(p.is_alive(false)) << "hiding the object clears it";
}

TEST_F(Particles, ALoopingSystemWrapsItsTimeAndAnInactiveOneWaits) {
    ParticleSystem& p = root.add<ParticleSystem>([](ParticleSystem& s) {
        s.duration = 1.0f;
        // Read on awake, so it has to be set in the initialiser. Set after add, it would come too
        // late.
        s.play_on_awake = false;
    });
    EXPECT_FALSE(p.is_alive());
    p.play();
    run(1.5);
    EXPECT_NEAR(p.time(), 0.5f, 1e-4f);
    EXPECT_TRUE(p.is_emitting());
    p.set_enabled(false);
    EXPECT_FALSE(p.is_alive(false));
}

// A burst that has ended rests out of the frames; played again, given particles or shown again it
// comes back and counts its particles as the first time.
TEST_F(Particles, ABurstThatRestsEmitsAsBeforeWhenPlayedAgain) {
    ParticleSystem& p = root.add<ParticleSystem>([](ParticleSystem& s) {
        s.looping = false;
        s.duration = 1.0f;
        s.start_lifetime = 0.5f;
        s.rate_over_time = 30.0f;
    });
    auto burst = [&] {
        std::vector<int> counts;
        // Twenty frames make 2 s, past the 1.5 s after which the last particle is gone, so each
        // burst ends at rest and the next starts from there.
        for (int i = 0; i < 20; ++i) {
            world.step(0.1, 0);
            counts.push_back(p.particle_count());
        }
        return counts;
    };
    const std::vector<int> first = burst();
    EXPECT_GT(first[5], 0);
    EXPECT_TRUE(p.resting()) << "over after 1.5 s";
    run(3.0);
    EXPECT_TRUE(p.resting());

    p.play();
    EXPECT_FALSE(p.resting());
    // Equal counts in every frame mean that play also clears any fraction of a particle left over
    // from the last run.
    EXPECT_EQ(burst(), first);

    // emit wakes the system without restarting its emission: after 0.3 s there are still exactly
    // four, and after 0.6 s they have passed their 0.5 s lifetime.
    p.emit(4);
    EXPECT_FALSE(p.resting());
    run(0.3);
    EXPECT_EQ(p.particle_count(), 4);
    run(0.3);
    EXPECT_EQ(p.particle_count(), 0);
    EXPECT_TRUE(p.resting());

    root.set_active(false);
    root.set_active(true);
    EXPECT_EQ(burst(), first) << "shown again, it plays on awake";
}

TEST_F(Particles, WithoutRestingEverySystemCountsTheSame) {
    World steady;
    steady.service<RenderSystem>().let_particles_rest(false);
    auto make = [](World& w) -> ParticleSystem& {
        return w.create("fountain").add<ParticleSystem>([](ParticleSystem& s) {
            s.looping = false;
            s.duration = 0.7f;
            s.start_lifetime = 0.9f;
            s.rate_over_time = 17.0f;
        });
    };
    ParticleSystem& a = make(world);
    ParticleSystem& b = make(steady);
    for (int i = 0; i < 400; ++i) {
        // The first replay, at frame 60 or about 1.47 s, finds particles alive, since the system
        // lasts 0.7 + 0.9 = 1.6 s. The later ones come about 2.2 s apart, when the system in the
        // first world is already at rest.
        if (i % 90 == 60) {
            a.play();
            b.play();
        }
        // Mixed frame lengths keep births from falling into a regular pattern that could hide a
        // difference.
        const double dt = i % 7 == 3 ? 0.05 : 0.02;
        world.step(dt, 0);
        steady.step(dt, 0);
        ASSERT_EQ(a.particle_count(), b.particle_count()) << "frame " << i;
        ASSERT_EQ(a.is_playing(), b.is_playing()) << "frame " << i;
    }
    // The last replay is 1.7 s back, so the burst is over here, yet with resting turned off the
    // system stays in the frames.
    EXPECT_FALSE(b.resting());
}

}  // namespace
