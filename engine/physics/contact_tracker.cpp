#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace engine {

std::uint64_t ContactTracker::key_of(const Collider& a, const Collider& b) {
    return (static_cast<std::uint64_t>(a.id_) << 32) | b.id_;
}

void ContactTracker::update(const std::vector<Touch>& touches, std::vector<Event>& events) {
    events.clear();
    enters_.clear();
    stays_.clear();
    next_.clear();
    auto exit = [&](const Pair& p) {
        events.push_back({p.a, p.b, -1, Phase::Exit, p.trigger, false});
    };
    std::size_t old = 0;
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const Touch& t = touches[i];
        const int touch = static_cast<int>(i);
        for (; old < pairs_.size() && pairs_[old].key < t.key; ++old) {
            const Pair& gone = pairs_[old];
            exit(gone);
            --gone.a->pairs_;
            --gone.b->pairs_;
        }
        if (old < pairs_.size() && pairs_[old].key == t.key) {
            const Pair& p = pairs_[old++];
            if (p.trigger != t.trigger) {
                exit(p);
                enters_.push_back({t.a, t.b, touch, Phase::Enter, t.trigger, false});
            } else if (t.stays) {
                stays_.push_back({t.a, t.b, touch, Phase::Stay, t.trigger, false});
            }
        } else {
            ++t.a->pairs_;
            ++t.b->pairs_;
            enters_.push_back({t.a, t.b, touch, Phase::Enter, t.trigger, false});
        }
        next_.push_back({t.key, t.a, t.b, t.trigger});
    }
    for (; old < pairs_.size(); ++old) {
        const Pair& gone = pairs_[old];
        exit(gone);
        --gone.a->pairs_;
        --gone.b->pairs_;
    }
    events.insert(events.end(), enters_.begin(), enters_.end());
    events.insert(events.end(), stays_.begin(), stays_.end());
    pairs_.swap(next_);
}

void ContactTracker::forget(Collider& c) {
    std::erase_if(pairs_, [&c](const Pair& p) {
        if (p.a != &c && p.b != &c) return false;
        --p.a->pairs_;
        --p.b->pairs_;
        return true;
    });
}

}  // namespace engine
