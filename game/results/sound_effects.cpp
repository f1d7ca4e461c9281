/*
 * Gives each cue a parameterless method of its own, all passing through one private player, so two
 * cues differ only in the clip member they hand over. The same methods are listed by name in a
 * handler table, which is how a cue is found from a string instead of a direct call. A new cue
 * therefore needs its clip, its method and its row in the table.
 */
#include "game/results/sound_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

// The audio source is looked up on every call and used at once, so the object must carry one
// before the first cue is played.
void SoundEffects::Play(const engine::AudioClipPtr& clip) {
    get_component<engine::AudioSource>()->play_one_shot(clip, 1.0f);
}

void SoundEffects::Collsound() {
    Play(collectClip);
}
void SoundEffects::Menuopensound() {
    Play(menuOpenClip);
}
void SoundEffects::Newtimesound() {
    Play(newTimeClip);
}
void SoundEffects::Butterflysound() {
    Play(butterflyClip);
}
void SoundEffects::Checkpointsound() {
    Play(checkpointClip);
}
void SoundEffects::Roundsound() {
    Play(roundClip);
}
void SoundEffects::Winsound() {
    Play(winClip);
}
void SoundEffects::Losesound() {
    Play(loseClip);
}
void SoundEffects::Newlevelsound() {
    Play(newLevelClip);
}
void SoundEffects::Doggiecatchsound() {
    Play(doggieCatchClip);
}
void SoundEffects::Addedtimesound() {
    Play(addedTimeClip);
}
void SoundEffects::Trophysound() {
    Play(trophyClip);
}
void SoundEffects::Doggiewofsound() {
    Play(doggieWofClip);
}
void SoundEffects::Clapsound() {
    Play(clapClip);
}

const engine::HandlerTable* SoundEffects::handlers() const {
    using S = SoundEffects;
    // Built on the first call and then shared by all instances; being static, it outlives the
    // call, so its address can be returned. The strings are separate from the method names, so
    // renaming a method does not rename its entry.
    static const auto table = engine::HandlerTable()
                                  .add("Collsound", &S::Collsound)
                                  .add("Menuopensound", &S::Menuopensound)
                                  .add("Newtimesound", &S::Newtimesound)
                                  .add("Butterflysound", &S::Butterflysound)
                                  .add("Checkpointsound", &S::Checkpointsound)
                                  .add("Roundsound", &S::Roundsound)
                                  .add("Winsound", &S::Winsound)
                                  .add("Losesound", &S::Losesound)
                                  .add("Newlevelsound", &S::Newlevelsound)
                                  .add("Doggiecatchsound", &S::Doggiecatchsound)
                                  .add("Addedtimesound", &S::Addedtimesound)
                                  .add("Trophysound", &S::Trophysound)
                                  .add("Doggiewofsound", &S::Doggiewofsound)
                                  .add("Clapsound", &S::Clapsound);
    return &table;
}
