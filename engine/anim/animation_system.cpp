/*
 * Runs the per-frame pass over the awake animators and keeps a record of frame lengths from which
 * resting ones are caught up later. frames_ numbers the passes, spans_ tells the length of a
 * numbered frame, and a resting animator's from_frame marks where its debt begins; owed_until
 * gives the exclusive end and catch_up plays what lies between. awake_ stays sorted by order,
 * which the binary searches in remove and wake need.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>
#include <cstring>

#include "engine/anim/animator.h"

namespace engine {

namespace {
/// Frame lengths kept before every resting animator is caught up (a window's frames vary).
constexpr std::size_t kMaxSpans = 256;
}  // namespace

AnimationSystem::AnimationSystem(World& world) : world_(world) {}

void AnimationSystem::add(Animator& animator) {
    if (animator.rest_.order != 0) return;
    animator.rest_.order = next_order_++;
    awake_.push_back({&animator, animator.rest_.order});
}

void AnimationSystem::remove(Animator& animator) {
    Animator::Rest& r = animator.rest_;
    if (r.order == 0) return;
    if (r.on) {
        drop_resting(animator);
    } else {
        auto it = std::lower_bound(awake_.begin(), awake_.end(), r.order,
                                   [](const Entry& e, std::uint64_t order) { return e.order < order; });
        if (it == awake_.end() || it->animator != &animator) return;
        // Erasing during a pass would shift the entries under cursor_, so the slot is nulled and
        // goes when the outermost pass ends.
        if (passing_ > 0) it->animator = nullptr;
        else awake_.erase(it);
    }
    r.order = 0;
}

std::size_t AnimationSystem::dozing() const {
    return static_cast<std::size_t>(
        std::count_if(awake_.begin(), awake_.end(), [](const Entry& e) { return e.animator && e.animator->dozing(); }));
}

std::size_t AnimationSystem::count() const {
    return resting_.size() +
           static_cast<std::size_t>(std::count_if(awake_.begin(), awake_.end(), [](const Entry& e) { return e.animator; }));
}

void AnimationSystem::animate(float dt) {
    // Inside a nested pass, a resting animator after the cursor still owes the running frame, so
    // its length may not be dropped yet.
    if (passing_ == 0 && spans_.size() >= kMaxSpans) settle_all();
    if (resting_.empty()) spans_.clear();
    // Bitwise, so that a frame of another length (or not a number) opens a new run.
    if (spans_.empty() || std::memcmp(&spans_.back().dt, &dt, sizeof dt) != 0) spans_.push_back({dt, frames_});
    ++frames_;
    ++passing_;
    const std::size_t outer_cursor = cursor_;
    const std::uint64_t outer_order = cursor_order_;
    // Animators made during the pass start advancing next frame.
    const std::uint64_t limit = next_order_;
    for (cursor_ = 0; cursor_ < awake_.size() && awake_[cursor_].order < limit; ++cursor_) {
        Animator* a = awake_[cursor_].animator;
        if (!a || !a->is_active_and_enabled()) continue;
        cursor_order_ = awake_[cursor_].order;
        world_.guarded("Animator.update", [&] {
            if (a->rest_.dozing) {
                if (a->doze_holds()) {
                    a->advance_clocks(dt, 1);
                    return;
                }
                // The taker would feel the root now, so this same frame goes on to a full update.
                a->rest_.dozing = false;
            }
            a->update(dt);
            // Wakes during the update may have moved it along the list.
            if (awake_[cursor_].animator != a || !may_rest_ || !a->is_active_and_enabled()) return;
            switch (a->rest_kind()) {
                case Animator::RestKind::Resting: rest(*a); break;
                case Animator::RestKind::Dozing: a->rest_.dozing = true; break;
                case Animator::RestKind::None: break;
            }
        });
    }
    cursor_ = outer_cursor;
    cursor_order_ = outer_order;
    if (--passing_ == 0) std::erase_if(awake_, [](const Entry& e) { return !e.animator; });
}

void AnimationSystem::let_rest(bool on) {
    may_rest_ = on;
    while (!on && !resting_.empty()) wake(*resting_.back(), true);
    if (!on)
        for (const Entry& e : awake_)
            if (e.animator) e.animator->rest_.dozing = false;
}

void AnimationSystem::rest(Animator& a) {
    // Called during a pass, for the animator at the cursor: it has had this frame.
    a.rest_.on = true;
    // frames_ already counts the running pass, so this is the next frame's number: resting during
    // frame 7 gives 8.
    a.rest_.from_frame = frames_;
    a.rest_.slot = resting_.size();
    resting_.push_back(&a);
    awake_[cursor_].animator = nullptr;
}

// With frames_ at 8, the running pass is frame 7. If the cursor is at order 3, animator 5 owes the
// frames before 7 and gets 7 from the pass once woken, while animator 2 owes 7 as well.
std::uint64_t AnimationSystem::owed_until(const Animator& a) const {
    if (a.rest_.stopped) return a.rest_.stopped_at;
    // During a pass, an animator after the one advancing now gets this frame from the pass.
    return passing_ > 0 && a.rest_.order > cursor_order_ ? frames_ - 1 : frames_;
}

void AnimationSystem::catch_up(Animator& a) {
    const std::uint64_t upto = owed_until(a);
    std::uint64_t frame = a.rest_.from_frame;
    if (frame < upto) {
        // Finds the run holding the first missed frame. With runs starting at 0 and 10, from_frame
        // 4 and upto 12, the first run plays 6 frames and the second plays 2.
        auto span = std::upper_bound(spans_.begin(), spans_.end(), frame,
                                     [](std::uint64_t f, const Span& s) { return f < s.first; });
        --span;
        while (frame < upto) {
            const std::uint64_t end = span + 1 == spans_.end() ? upto : std::min(upto, (span + 1)->first);
            a.advance_clocks(span->dt, end - frame);
            frame = end;
            ++span;
        }
    }
    a.rest_.from_frame = upto;
}

void AnimationSystem::stop(Animator& a) {
    if (a.rest_.stopped) return;
    a.rest_.stopped_at = owed_until(a);
    a.rest_.stopped = true;
}

void AnimationSystem::resume(Animator& a) {
    if (!a.rest_.stopped) return;
    // stopped is still set here, so this plays up to stopped_at; from_frame then jumps to now.
    // Stopped at 12 and resumed at 40, it skips frames 12 to 39.
    catch_up(a);
    a.rest_.stopped = false;
    a.rest_.from_frame = owed_until(a);
}

void AnimationSystem::wake(Animator& a, bool replay) {
    if (replay) catch_up(a);
    Animator::Rest& r = a.rest_;
    // Must follow catch_up, since it clears the stopped flag that owed_until reads.
    drop_resting(a);
    // Back in its place among the animators, so that the frames advance them in the same order.
    auto it = std::lower_bound(awake_.begin(), awake_.end(), r.order,
                               [](const Entry& e, std::uint64_t order) { return e.order < order; });
    const std::size_t at = static_cast<std::size_t>(it - awake_.begin());
    awake_.insert(it, {&a, r.order});
    // The insertion pushed the current entry one place on. Without this step the loop would
    // advance that animator twice.
    if (passing_ > 0 && at <= cursor_) ++cursor_;
}

void AnimationSystem::drop_resting(Animator& a) {
    Animator::Rest& r = a.rest_;
    // The last entry fills the hole, so removal takes constant time and resting_ keeps no order.
    resting_[r.slot] = resting_.back();
    resting_[r.slot]->rest_.slot = r.slot;
    resting_.pop_back();
    r.on = false;
    r.stopped = false;
}

void AnimationSystem::settle_all() {
    for (Animator* a : resting_) catch_up(*a);
    spans_.clear();
}

void AnimationSystem::component_destroyed(Component& c) {
    if (c.engine_kinds() & detail::AnimatorKind) remove(static_cast<Animator&>(c));
}

}  // namespace engine
