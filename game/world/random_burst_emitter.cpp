/*
 * The frame timer triggers a burst, and the burst's delayed restart step sets how long the timer
 * must run before the next.
 */
#include "game/world/random_burst_emitter.h"

#include "engine/audio/audio_source.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "game/world/ambient_random.h"

void RandomBurstEmitter::frame_step() {
    burstTimer += world().time().delta_time;
    if (burstTimer > burstInterval) Burst();
}

void RandomBurstEmitter::Burst() {
    get_component<engine::ParticleSystem>()->play();
    start_routine(RestartStep());
    engine::Random& random = AmbientRandom::Of(world());
    // Without clips the burst is silent.
    if (!burstClips.empty()) {
        // The upper bound is left out of the draw: three clips give an index from 0 to 2.
        lastClipIndex = random.range(0, static_cast<int>(burstClips.size()));
        lastPitch = random.range(lowestPitch, highestPitch);
        engine::AudioSource& source = *audioSource;
        source.set_pitch(lastPitch);
        source.play_one_shot(engine::at(burstClips, lastClipIndex));
    }
    burstTimer = 0.0f;
}

engine::Routine RandomBurstEmitter::RestartStep() {
    co_await engine::wait(restartDelay);
    engine::ParticleSystem& particles = *get_component<engine::ParticleSystem>();
    particles.stop();
    particles.duration = AmbientRandom::Of(world()).range(minInterval, maxInterval);
    // The timer has been running since the burst, so the delay counts toward the interval: with
    // 0.3 s gone and 2 s drawn, the next burst is about 1.7 s away.
    burstInterval = particles.duration;
}
