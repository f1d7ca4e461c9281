#pragma once
// A particle system as a state model: it plays and stops, emits at a rate while it plays, and
// counts its particles until each one's lifetime ends. The render system advances every enabled
// system on an active object once a frame, by the frame's scaled time (in the animation turn, so
// late steps see the new state).
//
// A playing system emits rate_over_time x rate_over_time_multiplier particles a second. A looping
// one goes on until stopped; one that does not loop stops emitting when `duration` has passed
// since play() and stops playing once its last particle is gone (duration plus the start lifetime
// after play() for a steady rate). stop() ends the emission at once; the particles live out their
// lifetime unless it also clears. A system is alive while it plays or has particles; with
// children, also while any system on a descendant object is. Particles are born at the end of the
// frame that emits them. Disabling the system (or hiding its object) stops and clears it; with
// play_on_awake each enable plays it.
//
// A system that neither plays nor has particles rests: the render system leaves it out of the
// frames until it is played or given particles.

#include <deque>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    ParticleSystem() { mark_engine_kind(detail::ParticleKind); }
    ParticleSystem(const ParticleSystem& o);

    /// Tracked by the render system from here; an override must call this one.
    void on_create() override;
    void on_enable() override;
    void on_disable() override;

    /// Seconds of one emission cycle.
    float duration = 5.0f;
    bool looping = true;
    /// Seconds each particle lives.
    float start_lifetime = 5.0f;
    /// Particles a second, times rate_over_time_multiplier.
    float rate_over_time = 10.0f;
    float rate_over_time_multiplier = 1.0f;
    int max_particles = 1000;
    bool play_on_awake = true;

    /// Starts from the beginning (a playing system goes on as it is).
    void play(bool with_children = true);
    /// Ends the emission; with `clear` the particles go too.
    void stop(bool with_children = true, bool clear = false);
    /// Removes every particle.
    void clear(bool with_children = true);
    /// Adds `count` particles now (also on a stopped system), up to max_particles.
    void emit(int count);

    bool is_playing() const { return playing_; }
    bool is_emitting() const;
    bool is_alive(bool with_children = true) const;
    int particle_count() const { return count_; }
    /// Seconds since play() within the current cycle.
    float time() const { return time_; }

    /// Moves the system on by `dt` seconds (the render system's call).
    void advance(float dt);
    /// True while the render system leaves it out of the frames.
    bool resting() const { return resting_; }

    friend class RenderSystem;

private:
    void for_each(bool with_children, void (ParticleSystem::*fn)());
    void start();
    void end_emission() { playing_ = false; }
    void drop_particles();
    /// Nothing to move on: not playing, no particles.
    bool idle() const { return !playing_ && count_ == 0; }
    /// Back into the frames, when it plays or gets particles.
    void wake();

    bool playing_ = false;
    float time_ = 0.0f;
    double clock_ = 0.0;
    float carry_ = 0.0f;
    std::deque<std::pair<double, int>> batches_;  // (time of death, how many)
    int count_ = 0;
    bool resting_ = false;
};

}  // namespace engine
