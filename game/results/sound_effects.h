#pragma once
// The game's short interface and event sounds. Each cue plays its clip once over the audio
// source of its own object; cues started close together overlap instead of cutting each other
// off. Music and ambience are played elsewhere.

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

class SoundEffects : public engine::Component {
public:
    engine::AudioClipPtr winClip, loseClip, checkpointClip, collectClip, butterflyClip,
        addedTimeClip, roundClip, doggieWofClip, doggieCatchClip, menuOpenClip, newTimeClip,
        newLevelClip, trophyClip, clapClip;

    void Collsound();
    void Menuopensound();
    void Newtimesound();
    void Butterflysound();
    void Checkpointsound();
    void Roundsound();
    void Winsound();
    void Losesound();
    void Newlevelsound();
    void Doggiecatchsound();
    void Addedtimesound();
    void Trophysound();
    void Doggiewofsound();
    void Clapsound();

    const engine::HandlerTable* handlers() const override;

private:
    void Play(const engine::AudioClipPtr& clip);
};
