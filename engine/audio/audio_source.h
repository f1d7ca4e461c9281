#pragma once
// A sound source on an object: its own clip (play, stop, pause) and one-shots of any clip mixed
// over whatever it is playing. Every start is recorded in the AudioLog.
//
// - The clip's time runs with game time x |pitch|; a clip that does not loop ends after
//   length / pitch seconds, and is_playing() reads false from then on. Pausing holds the time.
// - A pitch set in the frame a sound started applies to that sound (it has not been heard
//   yet): the AudioLog shows the new pitch.
// - One-shots are fire-and-forget: they do not count for is_playing() and stop() leaves them.
// - A disabled source, or one on an inactive object, plays nothing (logged once); disabling a
//   source stops its clip.

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();
    /// A copy has the same settings and is not playing.
    AudioSource(const AudioSource& other);

    /// A different clip stops what the source was playing.
    void set_clip(AudioClipPtr clip);
    const AudioClipPtr& clip() const { return clip_; }
    float volume() const { return volume_; }
    /// Clamped to 0..1; non-finite values are ignored.
    void set_volume(float volume);
    float pitch() const { return pitch_; }
    /// Non-finite values are ignored.
    void set_pitch(float pitch);
    bool loop() const { return loop_; }
    void set_loop(bool on);
    bool mute() const { return mute_; }
    void set_mute(bool on) { mute_ = on; }

    /// Plays the clip from its start (again, if it was playing).
    void play();
    void stop();
    void pause();
    void unpause();
    bool is_playing() const;
    bool is_paused() const { return playing_ && paused_; }
    /// Seconds into the clip.
    float time() const;
    /// Starts `clip` over whatever is playing; several may start in one frame.
    void play_one_shot(AudioClipPtr clip, float volume_scale = 1.0f);

    std::uint64_t id() const { return id_; }

    void on_disable() override;

private:
    bool can_play(const AudioClipPtr& clip);
    void record(const AudioClip& clip, float volume_scale, bool one_shot);
    /// Brings the clip's time up to the current game time.
    void sync() const;
    double now() const;

    std::uint64_t id_;
    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;

    mutable bool playing_ = false;
    bool paused_ = false;
    mutable double position_ = 0.0;   // seconds into the clip
    mutable double synced_at_ = 0.0;  // game time position_ belongs to
    bool warned_ = false;
};

}  // namespace engine
