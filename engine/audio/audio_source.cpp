/*
 * Tracks a clip's position without a per-frame update: sync() adds the game time passed since
 * synced_at_ whenever someone asks or a setting is about to change. Anything that alters pitch,
 * looping or pause must therefore call sync() first, or time already passed would be counted under
 * the new setting. Clip plays and one-shots both pass can_play() and then record(), but one-shots
 * leave the playback state alone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

namespace {
std::uint64_t next_source_id() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

AudioSource::AudioSource() : id_(next_source_id()) {}

// The copy takes its own id, so retuning it leaves the original's logged sounds alone. Playback
// state and the warning flag start at their defaults.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      id_(next_source_id()),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_) {}

double AudioSource::now() const { return created() ? world().time().time : 0.0; }

void AudioSource::sync() const {
    const double t = now();
    // With pitch 2 and a 3 second clip, 2 seconds of game time move the position by 4: a looping
    // clip wraps to 1, another ends and returns to 0. A negative pitch advances by its size.
    if (playing_ && !paused_ && t > synced_at_) {
        position_ += (t - synced_at_) * std::abs(static_cast<double>(pitch_));
        const double length = clip_ ? clip_->length() : 0.0;
        if (loop_) {
            if (length > 0.0) position_ = std::fmod(position_, length);
        } else if (position_ >= length) {
            playing_ = false;
            position_ = 0.0;
        }
    }
    // Moves on even while paused or stopped, so that time is not added to the position later.
    synced_at_ = std::max(synced_at_, t);
}

void AudioSource::set_clip(AudioClipPtr clip) {
    // Setting the same clip again does not interrupt it.
    if (clip == clip_) return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) {
    if (std::isfinite(volume)) volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::set_pitch(float pitch) {
    if (!std::isfinite(pitch)) return;
    sync();
    pitch_ = pitch;
    if (created()) world().service<AudioLog>().retune(id_, world().time().frame_count, pitch_);
}

void AudioSource::set_loop(bool on) {
    sync();
    loop_ = on;
}

bool AudioSource::can_play(const AudioClipPtr& clip) {
    // Being disabled is reported ahead of a missing clip. Both reasons share one flag, so a source
    // warns at most once.
    const char* why = !is_active_and_enabled() ? "is disabled or inactive and cannot play" : !clip ? "has no clip to play" : nullptr;
    if (!why) return true;
    if (!warned_ && created()) {
        warned_ = true;
        world().log().warning("AudioSource on '" + object().name() + "' " + why);
    }
    return false;
}

void AudioSource::record(const AudioClip& clip, float volume_scale, bool one_shot) {
    World& w = world();
    AudioPlay p;
    p.clip = clip.name();
    p.source = object().name();
    p.pitch = pitch_;
    // Source volume 0.5, scale 0.8 and listener volume 0.5 log 0.2. The value is fixed at the
    // start; later volume changes do not reach the record.
    p.volume = mute_ ? 0.0f : volume_ * volume_scale * w.service<AudioListener>().volume();
    p.time = w.time().time;
    p.one_shot = one_shot;
    p.frame = w.time().frame_count;
    p.source_id = id_;
    w.service<AudioLog>().record(std::move(p));
}

void AudioSource::play() {
    if (!can_play(clip_)) return;
    playing_ = true;
    paused_ = false;
    position_ = 0.0;
    synced_at_ = now();
    record(*clip_, 1.0f, false);
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
}

void AudioSource::pause() {
    sync();
    if (playing_) paused_ = true;
}

void AudioSource::unpause() {
    sync();
    paused_ = false;
}

bool AudioSource::is_playing() const {
    sync();
    return playing_ && !paused_;
}

float AudioSource::time() const {
    sync();
    return static_cast<float>(position_);
}

void AudioSource::play_one_shot(AudioClipPtr clip, float volume_scale) {
    if (!can_play(clip)) return;
    // A negative scale becomes 0 and a non-finite one 1; there is no upper limit.
    record(*clip, std::isfinite(volume_scale) ? std::max(0.0f, volume_scale) : 1.0f, true);
}

void AudioSource::on_disable() { stop(); }

}  // namespace engine
