#pragma once
// Particle bursts with a sound at random intervals: each burst plays the object's particle
// system, plays one of its clips once at a random pitch over whatever already sounds, and starts
// a restart step that stops the system a moment later and draws the next interval as the
// system's duration. A burst comes when the emitter is switched on and whenever the time since
// the last one passes the interval.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class AudioSource;
}

class RandomBurstEmitter : public engine::Component {
public:
    float minInterval = 0.0f;
    float maxInterval = 0.0f;
    float burstTimer = 0.0f;
    float burstInterval = 0.0f;
    std::vector<engine::AudioClipPtr> burstClips;
    engine::Ref<engine::AudioSource> audioSource;
    float restartDelay = 0.3f;
    int lastClipIndex = 0;
    float lastPitch = 1.0f;

    static constexpr float lowestPitch = 0.8f;
    static constexpr float highestPitch = 1.2f;

    void on_enable() override { Burst(); }
    void frame_step() override;
    void Burst();

private:
    engine::Routine RestartStep();
};
