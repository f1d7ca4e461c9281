#include "game/world/random_burst_emitter.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/world/ambient_random.h"
#include "tests/game/world/ambient_fixture.h"

namespace {

using ambienttest::Scene;

struct BurstScene : Scene {
    RandomBurstEmitter* e = nullptr;
    engine::ParticleSystem* particles = nullptr;

    explicit BurstScene(std::vector<std::string> clips, float firstInterval = 0.0f) {
        AmbientRandom::Of(world).reset(11);
        engine::Object& o = Make("Fireworks");
        particles = &o.add<engine::ParticleSystem>();
        particles->play_on_awake = false;
        particles->looping = false;
        auto& source = o.add<engine::AudioSource>();
        e = &o.add<RandomBurstEmitter>([&](RandomBurstEmitter& b) {
            b.minInterval = 1.0f;
            b.maxInterval = 2.0f;
            b.burstInterval = firstInterval;
            b.audioSource = source;
            for (const std::string& c : clips)
                b.burstClips.push_back(std::make_shared<engine::AudioClip>(c, 0.5f));
        });
    }
    const std::vector<engine::AudioPlay>& Plays() {
        return world.service<engine::AudioLog>().plays();
    }
};

// A burst comes at once; while no interval is drawn yet every frame bursts, until the first
// restart step 0.3 s later stops the system and draws one; from then on the bursts come that
// far apart, each restart drawing the next interval as the system's duration.
TEST(RandomBurstEmitter, BurstsAtOnceThenAtTheIntervalsItsRestartsDraw) {
    BurstScene s({"bang"});
    EXPECT_EQ(s.Plays().size(), 1u);
    EXPECT_TRUE(s.particles->is_playing());
    s.Frames(15);  // 0.3 s
    EXPECT_EQ(s.Plays().size(), 16u);
    EXPECT_GE(s.e->burstInterval, 1.0f);
    EXPECT_LE(s.e->burstInterval, 2.0f);
    EXPECT_EQ(s.particles->duration, s.e->burstInterval);

    const std::size_t early = s.Plays().size();
    std::set<float> intervals;
    for (int frame = 0; frame < 50 * 30; ++frame) {
        const float interval = s.e->burstInterval;
        const double last = s.Plays().back().time;
        s.Frames(1);
        if (s.Plays().size() == early) continue;
        if (s.Plays().back().time != last && s.Plays().size() > early + 1) {
            // One frame after the timer passed the interval drawn before this burst.
            EXPECT_NEAR(s.Plays().back().time - last, interval, 0.021) << frame;
            intervals.insert(interval);
        }
    }
    EXPECT_GE(s.Plays().size() - early,
              12u);  // 30 s at 1..2 s apart (and the frames of the first 0.3 s)
    EXPECT_GT(intervals.size(), 5u);
    EXPECT_EQ(s.Problems(), 0u);
}

// The clip is one of the emitter's own, played once over whatever sounds, at a pitch in
// 0.8..1.2; with one clip it is always that one, with none the burst is silent.
TEST(RandomBurstEmitter, PlaysOneOfItsClipsAtAPitchBetweenPointEightAndOnePointTwo) {
    BurstScene one({"bang"}, 0.5f);
    BurstScene two({"bang", "crackle"}, 0.5f);
    for (BurstScene* s : {&one, &two}) s->Run(60.0);
    std::set<std::string> heard;
    std::set<float> pitches;
    for (BurstScene* s : {&one, &two}) {
        ASSERT_GT(s->Plays().size(), 20u);
        for (const engine::AudioPlay& p : s->Plays()) {
            EXPECT_TRUE(p.one_shot);
            EXPECT_GE(p.pitch, 0.8f);
            EXPECT_LE(p.pitch, 1.2f);
            pitches.insert(p.pitch);
            if (s == &one)
                EXPECT_EQ(p.clip, "bang");
            else
                heard.insert(p.clip);
        }
    }
    EXPECT_EQ(heard, (std::set<std::string>{"bang", "crackle"}));
    EXPECT_GT(pitches.size(), 20u);

    BurstScene silent({}, 0.5f);
    silent.Run(5.0);
    EXPECT_TRUE(silent.Plays().empty());
    EXPECT_GT(silent.e->burstInterval, 0.5f);
    EXPECT_EQ(silent.Problems(), 0u);
}

}  // namespace
