/*
 * Models particles as counts grouped by time of death, with no data for single particles. play()
 * and emit() put a resting system back into the render system's frames, and advance() then moves
 * the clock, emits what the rate has earned and removes the batches whose time has come. count_
 * must equal the sum over batches_, so the two change together.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

// Copies the settings alone: the copy starts stopped, with no particles and its clock at zero.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Component(o),
      duration(o.duration),
      looping(o.looping),
      start_lifetime(o.start_lifetime),
      rate_over_time(o.rate_over_time),
      rate_over_time_multiplier(o.rate_over_time_multiplier),
      max_particles(o.max_particles),
      play_on_awake(o.play_on_awake) {}

void ParticleSystem::on_create() { world().service<RenderSystem>().track(*this); }

void ParticleSystem::on_enable() {
    if (play_on_awake) play(false);
}

void ParticleSystem::on_disable() {
    end_emission();
    drop_particles();
}

void ParticleSystem::for_each(bool with_children, void (ParticleSystem::*fn)()) {
    (this->*fn)();
    if (!with_children) return;
    // This system has already run above, so it is skipped if the list holds it too.
    for (ParticleSystem* p : object().get_components_in_children<ParticleSystem>(true))
        if (p != this) (p->*fn)();
}

void ParticleSystem::start() {
    if (playing_) return;
    playing_ = true;
    // clock_ is not reset here: particles left from an earlier play still have their deaths
    // measured on it.
    time_ = 0.0f;
    carry_ = 0.0f;
    wake();
}

void ParticleSystem::wake() {
    // Only a resting system is tracked again, so repeated calls do not register it twice.
    if (!resting_) return;
    resting_ = false;
    world().service<RenderSystem>().track(*this);
}

void ParticleSystem::drop_particles() {
    batches_.clear();
    count_ = 0;
}

void ParticleSystem::play(bool with_children) { for_each(with_children, &ParticleSystem::start); }

void ParticleSystem::stop(bool with_children, bool clear) {
    for_each(with_children, &ParticleSystem::end_emission);
    if (clear) for_each(with_children, &ParticleSystem::drop_particles);
}

void ParticleSystem::clear(bool with_children) { for_each(with_children, &ParticleSystem::drop_particles); }

bool ParticleSystem::is_emitting() const { return playing_ && (looping || time_ < duration); }

bool ParticleSystem::is_alive(bool with_children) const {
    if (playing_ || count_ > 0) return true;
    if (!with_children) return false;
    for (ParticleSystem* p : object().get_components_in_children<ParticleSystem>(true))
        if (p != this && (p->playing_ || p->count_ > 0)) return true;
    return false;
}

void ParticleSystem::emit(int count) {
    // With 990 of 1000 particles alive, a request for 50 adds 10; a negative result adds none.
    count = std::min(count, max_particles - count_);
    if (count <= 0 || !(start_lifetime > 0.0f)) return;
    const double death = clock_ + start_lifetime;
    // Kept in order of death; a changed lifetime can put a batch before later-born ones.
    auto it = batches_.end();
    while (it != batches_.begin() && std::prev(it)->first > death) --it;
    // Emissions that end at the same moment share one entry.
    if (it != batches_.begin() && std::prev(it)->first == death) std::prev(it)->second += count;
    else batches_.insert(it, {death, count});
    count_ += count;
    wake();
}

void ParticleSystem::advance(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    clock_ += dt;
    if (is_emitting()) {
        // A one-shot system earns particles just for the part of the step inside its duration: at
        // 4.75 of 5 seconds, a step of 0.5 counts as 0.25.
        float emitting_for = looping ? dt : std::min(dt, duration - time_);
        time_ += dt;
        if (looping && duration > 0.0f) time_ = std::fmod(time_, duration);
        const float rate = rate_over_time * rate_over_time_multiplier;
        if (rate > 0.0f && std::isfinite(rate)) {
            // Fractions carry over between frames. At 10 a second and steps of 0.25, each step
            // earns 2.5: the first emits 2 and keeps 0.5, the second emits 3.
            carry_ += rate * emitting_for;
            const float whole = std::floor(carry_);
            carry_ -= whole;
            // Capped while still a float, so a huge rate cannot overflow the conversion to int.
            emit(static_cast<int>(std::min(whole, static_cast<float>(max_particles))));
        }
    } else if (playing_) {
        time_ += dt;
    }
    // The front batch dies first, so the loop can stop at the first one still alive; the small
    // margin absorbs rounding in the summed clock.
    while (!batches_.empty() && batches_.front().first <= clock_ + 1e-9) {
        count_ -= batches_.front().second;
        batches_.pop_front();
    }
    if (playing_ && !looping && time_ >= duration && count_ == 0) playing_ = false;
}

}  // namespace engine
