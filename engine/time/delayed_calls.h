#pragma once
// The delayed-call timer: a call after a delay of scaled game time, or a repeating call (first
// after d, then every p). Repeating calls carry their remainder, so they do not drift. A call
// whose component has been destroyed is dropped.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
class World;

class DelayedCalls {
public:
    explicit DelayedCalls(World& world) : world_(world) {}

    void add(Component& owner, std::function<void()> fn, double delay, double period, std::string name);
    void cancel(const Component& owner);
    void cancel(const Component& owner, std::string_view name);
    bool pending(const Component& owner, std::string_view name) const;
    /// Runs every call that fell due (the frame's delayed-call phase).
    void run_due();
    std::size_t count() const { return calls_.size(); }

private:
    struct Call {
        Ref<Component> owner;
        const Component* owner_raw;
        std::function<void()> fn;
        double due;
        double period;  // < 0: once
        std::string name;
        bool cancelled = false;
    };
    World& world_;
    std::vector<Call> calls_;
};

}  // namespace engine
