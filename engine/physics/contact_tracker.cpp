#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace engine {

namespace {
std::uint64_t key_of(std::uint32_t ida, std::uint32_t idb) {
    return (static_cast<std::uint64_t>(ida) << 32) | idb;
}
}  // namespace

void ContactTracker::update(const std::vector<Touch>& touches, std::vector<Event>& events) {
    ++generation_;
    events.clear();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const Touch& t = touches[i];
        const std::uint64_t key = key_of(t.a->id_, t.b->id_);
        auto [it, made] = pairs_.try_emplace(key, Pair{t.a, t.b, t.trigger, generation_});
        Pair& p = it->second;
        const int touch = static_cast<int>(i);
        if (made) {
            ++t.a->pairs_;
            ++t.b->pairs_;
            events.push_back({Phase::Enter, t.trigger, t.a, t.b, touch, false, key});
        } else if (p.trigger != t.trigger) {
            events.push_back({Phase::Exit, p.trigger, t.a, t.b, -1, false, key});
            events.push_back({Phase::Enter, t.trigger, t.a, t.b, touch, false, key});
            p.trigger = t.trigger;
        } else {
            events.push_back({Phase::Stay, t.trigger, t.a, t.b, touch, false, key});
        }
        p.seen = generation_;
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seen == generation_) {
            ++it;
            continue;
        }
        Pair& p = it->second;
        events.push_back({Phase::Exit, p.trigger, p.a, p.b, -1, false, it->first});
        --p.a->pairs_;
        --p.b->pairs_;
        it = pairs_.erase(it);
    }
    // A pair has at most one event of each phase, so this order is total.
    std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        if (x.phase != y.phase) return x.phase < y.phase;
        return x.key < y.key;
    });
}

void ContactTracker::forget(Collider& c) {
    for (auto it = pairs_.begin(); it != pairs_.end() && c.pairs_ > 0;) {
        Pair& p = it->second;
        if (p.a != &c && p.b != &c) {
            ++it;
            continue;
        }
        --p.a->pairs_;
        --p.b->pairs_;
        it = pairs_.erase(it);
    }
}

}  // namespace engine
