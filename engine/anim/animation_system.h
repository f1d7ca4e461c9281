#pragma once
// Advances every active and enabled animator once per frame, in the frame's animation phase
// (after the delayed steps, before the late steps), in the order the animators were made.
//
// An animator that can rest (see Animator) is left out of the frames: the system keeps the
// lengths of the frames it misses and plays their time into it when it is read or woken, so it
// ends where advancing it every frame would have. One whose root motion goes to a taker dozes
// instead: it keeps its place, and each frame only asks the taker and moves its clocks.

#include <cstdint>
#include <vector>

#include "engine/core/world.h"

namespace engine {

class Animator;

class AnimationSystem : public System {
public:
    explicit AnimationSystem(World& world);

    void add(Animator& animator);
    void remove(Animator& animator);
    /// The animators tracked, resting ones included.
    std::size_t count() const;
    /// The animators left out of the frames now.
    std::size_t resting() const { return resting_.size(); }
    /// The animators whose frames only move their clocks now (see Animator: dozing).
    std::size_t dozing() const;
    /// Whether animators may rest (on from the start). Turning it off wakes the resting ones,
    /// so that every animator is advanced every frame, as a measure to compare against.
    void let_rest(bool on);

    void animate(float dt) override;
    void component_destroyed(Component& c) override;

private:
    friend class Animator;

    struct Entry {
        Animator* animator;  // nullptr where one left during a pass
        std::uint64_t order;
    };
    /// A run of frames of one length, from its first frame on.
    struct Span {
        float dt;
        std::uint64_t first;
    };

    void rest(Animator& a);
    void wake(Animator& a, bool replay);
    /// `a` is disabled, or enabled again, while it rests.
    void stop(Animator& a);
    void resume(Animator& a);
    /// The frame before which `a` has missed its frames.
    std::uint64_t owed_until(const Animator& a) const;
    void drop_resting(Animator& a);
    /// Plays the frames `a` has missed so far into it.
    void catch_up(Animator& a);
    /// Catches every resting animator up, so that the frame lengths kept so far can go.
    void settle_all();

    World& world_;
    std::vector<Entry> awake_;  // in making order
    std::vector<Animator*> resting_;
    std::vector<Span> spans_;  // the frame lengths since the oldest rest began
    std::uint64_t next_order_ = 1;
    std::uint64_t frames_ = 0;  // animation passes begun
    int passing_ = 0;
    bool may_rest_ = true;
    std::size_t cursor_ = 0;         // during a pass: the place in awake_ being advanced
    std::uint64_t cursor_order_ = 0;  // and the order of the animator there
};

}  // namespace engine
