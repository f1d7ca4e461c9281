#pragma once
// Remembers which collider pairs touched in the last physics step and turns this step's
// touching pairs into enter, stay and exit events. The pairs are kept in the order of their
// keys, so that one walk beside this step's touches (in the same order) finds every event in the
// order they go out.

#include <cstdint>
#include <vector>

namespace engine {

class Collider;

class ContactTracker {
public:
    enum class Phase : std::uint8_t { Exit = 0, Enter = 1, Stay = 2 };  // the order events come out in

    /// The key a pair is kept and ordered by: the two colliders' registration numbers.
    static std::uint64_t key_of(const Collider& a, const Collider& b);

    /// A pair touching in this step; `a` is the collider registered first.
    struct Touch {
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::uint64_t key = 0;
        bool trigger = false;
        /// Whether a stay is wanted, when the pair touched in the last step too: not when no
        /// component on either side takes it, nor when both sides rest (asleep or static).
        bool stays = true;
        std::uint32_t first_point = 0;  // the pair's contact points, in the caller's list
        std::uint32_t point_count = 0;
    };

    struct Event {
        Collider* a = nullptr;
        Collider* b = nullptr;
        int touch = -1;  // index into this step's touches (-1 for an exit)
        Phase phase = Phase::Enter;
        bool trigger = false;
        bool dead = false;  // a collider of the pair went away while the events were delivered
    };

    /// Compares this step's touches (in key order, one each pair) with the last step's pairs.
    /// The events come exits first, then enters, then stays, each in key order. A pair that
    /// changed kind (a collider became a trigger or stopped being one) exits as the old kind and
    /// enters as the new.
    void update(const std::vector<Touch>& touches, std::vector<Event>& events);
    /// Drops every pair of `c` without an event (the collider left the physics world).
    void forget(Collider& c);
    std::size_t pair_count() const { return pairs_.size(); }

private:
    struct Pair {
        std::uint64_t key;
        Collider* a;
        Collider* b;
        bool trigger;
    };
    std::vector<Pair> pairs_;  // in key order
    std::vector<Pair> next_;
    std::vector<Event> enters_, stays_;
};

}  // namespace engine
