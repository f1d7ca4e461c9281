/*
 * Turns the last step's pairs and this step's touches into one event list by walking both in key
 * order. Exits go straight into the list, while enters and stays wait in buffers of their own
 * until the walk ends and are then copied in behind them. The same walk keeps each collider's pair
 * count and builds the list the next step compares against.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace engine {

// The first id fills the high half, so the argument order matters: ids 2 and 5 sort before 3 and
// 1, but 5 and 2 after both.
std::uint64_t ContactTracker::key_of(const Collider& a, const Collider& b) {
    return (static_cast<std::uint64_t>(a.id_) << 32) | b.id_;
}

void ContactTracker::update(const std::vector<Touch>& touches, std::vector<Event>& events) {
    // Every list is sized for the most it can hold and filled by index, then cut to what it got.
    events.resize(pairs_.size() + touches.size());
    enters_.resize(touches.size());
    stays_.resize(touches.size());
    next_.resize(touches.size());
    std::size_t exits = 0, enters = 0, stays = 0;
    auto exit = [&](const Pair& p) {
        events[exits++] = {p.a, p.b, -1, Phase::Exit, p.trigger, false};
        --p.a->pairs_;
        --p.b->pairs_;
    };
    std::size_t old = 0;
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const Touch& t = touches[i];
        const int touch = static_cast<int>(i);
        // Keys only rise, so an old pair below this touch cannot turn up later. With old keys 3,
        // 5, 8 and touches 5, 9, pairs 3 and 8 exit, 5 may stay and 9 enters.
        for (; old < pairs_.size() && pairs_[old].key < t.key; ++old) exit(pairs_[old]);
        if (old < pairs_.size() && pairs_[old].key == t.key) {
            const Pair& p = pairs_[old++];
            if (p.trigger != t.trigger) {
                // Kept as a pair: the exit of the old kind without giving up its count.
                events[exits++] = {p.a, p.b, -1, Phase::Exit, p.trigger, false};
                enters_[enters++] = {t.a, t.b, touch, Phase::Enter, t.trigger, false};
            } else if (t.stays) {
                stays_[stays++] = {t.a, t.b, touch, Phase::Stay, t.trigger, false};
            }
        } else {
            ++t.a->pairs_;
            ++t.b->pairs_;
            enters_[enters++] = {t.a, t.b, touch, Phase::Enter, t.trigger, false};
        }
        // Recorded even when no stay was sent, or the pair would enter again next step.
        next_[i] = {t.key, t.a, t.b, t.trigger};
    }
    for (; old < pairs_.size(); ++old) exit(pairs_[old]);
    std::copy_n(enters_.begin(), enters, events.begin() + static_cast<std::ptrdiff_t>(exits));
    std::copy_n(stays_.begin(), stays, events.begin() + static_cast<std::ptrdiff_t>(exits + enters));
    events.resize(exits + enters + stays);
    pairs_.swap(next_);
}

void ContactTracker::forget(Collider& c) {
    // Erasing keeps the remaining pairs in order, which the walk in update relies on.
    std::erase_if(pairs_, [&c](const Pair& p) {
        if (p.a != &c && p.b != &c) return false;
        --p.a->pairs_;
        --p.b->pairs_;
        return true;
    });
}

}  // namespace engine
