/*
 * Keeps a list of functions that run once scaled game time reaches their due time. Adding appends
 * an entry, cancelling only marks entries, and the due pass runs what has fallen due, then erases
 * the marked ones. An entry whose component is gone is marked without being run.
 */
#include "engine/time/delayed_calls.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

void DelayedCalls::add(Component& owner, std::function<void()> fn, double delay, double period, std::string name) {
    // Written as a negation so that NaN becomes 0 too.
    if (!(delay >= 0.0)) delay = 0.0;
    if (period >= 0.0 && !(period > 1e-6)) {
        world_.log().error(owner.type_name() + ": a repeating call needs a period above 0");
        return;
    }
    calls_.push_back({Ref<Component>(owner), &owner, std::move(fn), world_.time().time + delay, period, std::move(name)});
}

// Marks instead of erasing, because a running call may cancel entries while the pass still indexes
// the list.
void DelayedCalls::cancel(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner_raw == &owner) c.cancelled = true;
}

void DelayedCalls::cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c.owner_raw == &owner && c.name == name) c.cancelled = true;
}

bool DelayedCalls::pending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner_raw == &owner && (name.empty() || c.name == name);
    });
}

void DelayedCalls::run_due() {
    constexpr double kEps = 1e-6;
    const double now = world_.time().time;
    // Calls added while running wait for the next pass.
    const std::size_t n = calls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        int guard = 0;
        // One entry runs at most 1000 times per pass; the rest stays due.
        while (!calls_[i].cancelled && calls_[i].due <= now + kEps && guard++ < 1000) {
            Component* owner = calls_[i].owner.get();
            if (!owner) {
                calls_[i].cancelled = true;
                break;
            }
            auto fn = calls_[i].fn;  // the call may add others (the vector may move)
            // Steps from the due time, not from now: due 1.0, period 0.5, now 2.1 runs three times
            // and leaves 2.5.
            if (calls_[i].period < 0) calls_[i].cancelled = true;
            else calls_[i].due += calls_[i].period;
            try {
                fn();
            } catch (const Missing& m) {
                world_.report_missing(owner->type_name() + " delayed call " + calls_[i].name, m);
            }
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
