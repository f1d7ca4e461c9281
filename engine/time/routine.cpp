/*
 * Destroys the coroutine a routine still owns, and records on the scheduler's entry what a
 * suspending routine waits for.
 */
#include "engine/time/routine.h"

#include "engine/core/world.h"
#include "engine/time/scheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

namespace detail {
void set_wait(Routine::Handle h, WaitKind kind, double amount, std::function<bool()> pred) {
    RoutineEntry* e = h.promise().entry;
    if (!e) return;
    const Time& t = e->world->time();
    e->kind = kind;
    // The frame pass skips an entry stamped with the current frame, so even a wait of 0 s lasts
    // until the next one.
    e->frame = t.frame_count;
    e->pred = std::move(pred);
    if (!(amount >= 0.0)) amount = 0.0;  // also NaN
    if (kind == WaitKind::Seconds) e->until = t.time + amount;
    else if (kind == WaitKind::Realtime) e->until = t.real_time + amount;
    else if (kind == WaitKind::PhysicsStep) e->until = t.fixed_time;
}
}  // namespace detail

}  // namespace engine
