/*
 * Owns started coroutines and resumes each when its wait is over. Starting runs the body to its
 * first wait, which records the condition on the entry; the frame pass and the physics pass then
 * test it and resume. Stopping may happen from inside a routine, so ending one and freeing its
 * entry are separate steps, and entries are removed only when no routine or condition is
 * executing.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

using detail::RoutineEntry;
using detail::WaitKind;

RoutineScheduler::~RoutineScheduler() { stop_all(); }

RoutineId RoutineScheduler::start(Component& owner, Routine r) {
    Routine::Handle h = r.release();
    if (!h) return {};
    if (!owner.object().active_in_hierarchy() || owner.object().pending_destroy()) {
        world_.log().warning("delayed step of " + owner.type_name() + " refused: object " + owner.object().name() +
                             " is inactive");
        // The handle was released from its owner above, so it must be destroyed here or the
        // coroutine frame leaks.
        h.destroy();
        return {};
    }
    auto e = std::make_unique<RoutineEntry>();
    e->handle = h;
    e->world = &world_;
    e->owner = &owner;
    e->object = &owner.object();
    e->id = next_id_++;
    // Must be set before the first resume, since a wait finds its entry through the promise.
    h.promise().entry = e.get();
    // The entry is held by pointer, so this reference survives the list growing when the body
    // starts other routines.
    RoutineEntry& ref = *e;
    entries_.push_back(std::move(e));
    RoutineId id{ref.id};
    resume(ref);
    return id;
}

void RoutineScheduler::resume(RoutineEntry& e) {
    if (e.finished) return;
    e.kind = WaitKind::None;
    e.running = true;
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    auto& promise = e.handle.promise();
    if (promise.error) {
        // Copied out first, because finishing destroys the coroutine frame and the promise in it.
        std::exception_ptr err = promise.error;
        promise.error = nullptr;
        finish(e);
        try {
            std::rethrow_exception(err);
        } catch (const Missing& m) {
            world_.report_missing(e.owner->type_name() + " delayed step", m);
        }
        return;
    }
    if (e.handle.done() || e.finished) finish(e);
}

// A coroutine may not be destroyed while it executes, so a running one is only flagged; resume
// calls this again once control is back.
void RoutineScheduler::finish(RoutineEntry& e) {
    if (e.running) {
        e.finished = true;  // freed once it gives control back
        return;
    }
    if (e.handle) {
        e.handle.destroy();
        e.handle = nullptr;
    }
    e.finished = true;
}

// Does nothing while a routine or condition is on the stack, as the loops below it still use their
// indexes and entries.
void RoutineScheduler::sweep() {
    if (depth_ > 0) return;
    for (auto& e : entries_)
        if (e->finished && e->handle && !e->running) {
            e->handle.destroy();
            e->handle = nullptr;
        }
    std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& e) { return e->finished && !e->handle; });
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id.value) finish(*e);
    sweep();
}

void RoutineScheduler::stop_owned_by(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) finish(*e);
    sweep();
}

void RoutineScheduler::stop_on_object(const Object& o) {
    for (auto& e : entries_)
        if (e->object == &o) finish(*e);
    sweep();
}

void RoutineScheduler::stop_all() {
    for (auto& e : entries_) finish(*e);
    sweep();
}

void RoutineScheduler::run_frame() {
    const Time& t = world_.time();
    constexpr double kEps = 1e-6;
    // The size is read again each round, so routines started during the pass are visited too, but
    // their frame stamp holds them back until the next frame.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.finished || e.running || e.frame >= t.frame_count) continue;
        bool ready = false;
        switch (e.kind) {
            case WaitKind::Seconds: ready = t.time + kEps >= e.until; break;
            case WaitKind::Realtime: ready = t.real_time + kEps >= e.until; break;
            case WaitKind::NextFrame:
            case WaitKind::None: ready = true; break;
            case WaitKind::Until: {
                try {
                    ++depth_;
                    ready = !e.pred || e.pred();
                    --depth_;
                } catch (const Missing& m) {
                    --depth_;
                    world_.report_missing(e.owner->type_name() + " delayed step condition", m);
                    finish(e);
                }
                break;
            }
            case WaitKind::PhysicsStep: break;
        }
        // The condition itself may have stopped this routine, hence the second check.
        if (ready && !e.finished) resume(*entries_[i]);
    }
    sweep();
}

void RoutineScheduler::run_after_physics_step() {
    ++physics_steps_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.finished || e.running || e.kind != WaitKind::PhysicsStep) continue;
        // A wait begun at fixed time 0.40 is passed over at 0.40 and resumes after the step that
        // reaches 0.42.
        if (world_.time().fixed_time <= e.until) continue;  // waiting since this very step
        resume(e);
    }
    sweep();
}

std::size_t RoutineScheduler::running_count() const {
    // Finished entries can linger until the next sweep, so they are left out of the count.
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

std::size_t RoutineScheduler::count_owned_by(const Component& owner) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
        return !e->finished && e->owner == &owner;
    }));
}

}  // namespace engine
