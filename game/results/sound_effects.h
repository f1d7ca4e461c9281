#pragma once
// The game's one-shot sound cues, played from the audio source on this component's object.
// Only the course cues are here so far.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class SoundEffects : public engine::Component {
public:
    engine::AudioClipPtr checkpointClip;
    engine::AudioClipPtr addedTimeClip;

    /// A ring or checkpoint passed.
    virtual void Checkpointsound() { Play(checkpointClip); }
    /// Seconds added by a time gate.
    virtual void Addedtimesound() { Play(addedTimeClip); }

private:
    void Play(const engine::AudioClipPtr& clip) { get_component<engine::AudioSource>()->play_one_shot(clip); }
};
