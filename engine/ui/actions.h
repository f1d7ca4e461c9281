#pragma once
// A list of calls bound to a control in a scene: each entry calls a named handler on a target
// component (with no argument, a constant argument, or the value given at invocation) or runs a
// function. Entries run in order; a missing target or handler ends only that entry. A value that
// no handler can take (a collider, a collision) reaches functions only; named handlers get no
// argument, or their constant.

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handlers.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"

namespace engine {

template <class... Args>
class BasicActions {
    static_assert(sizeof...(Args) <= 1, "an action list passes at most one value");

public:
    using Listener = std::function<void(Args...)>;

    struct Entry {
        int id = 0;
        Listener listener;                ///< set for a function entry
        Ref<Component> target;            ///< else the component whose handler is called
        std::string handler;
        std::optional<HandlerArg> constant;  ///< the argument fixed in the scene, if any
    };

    /// Adds a function; the id removes it again.
    int add(Listener listener) {
        Entry e;
        e.listener = std::move(listener);
        return push(std::move(e));
    }
    /// Calls `handler` on `target` with no argument, or with the value given at invocation.
    int add(Ref<Component> target, std::string handler) {
        Entry e;
        e.target = std::move(target);
        e.handler = std::move(handler);
        return push(std::move(e));
    }
    /// Calls `handler` on `target` with a constant argument.
    int add(Ref<Component> target, std::string handler, HandlerArg constant) {
        Entry e;
        e.target = std::move(target);
        e.handler = std::move(handler);
        e.constant = std::move(constant);
        return push(std::move(e));
    }
    bool remove(int id) {
        return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }

    /// Runs every entry in order, each as its own guarded call. Entries added or removed by an
    /// entry take effect at the next invocation.
    void invoke(World& world, Args... args) const {
        const std::vector<Entry> now = entries_;
        for (const Entry& e : now) {
            if (e.listener) {
                world.guarded("action listener", [&] { e.listener(args...); });
                continue;
            }
            world.guarded("action " + e.handler, [&] {
                Component& c = *e.target;
                if (!call_handler(c, e.handler, argument(e, args...)))
                    throw Missing(c.type_name() + " has no handler '" + e.handler + "'");
            });
        }
    }

private:
    static HandlerArg argument(const Entry& e, Args... args) {
        if (e.constant) return *e.constant;
        if constexpr (sizeof...(Args) == 1 && std::is_constructible_v<HandlerArg, Args...>) {
            return HandlerArg(args...);
        } else {
            ((void)args, ...);
            return HandlerArg();
        }
    }
    int push(Entry e) {
        const int id = e.id = ++last_id_;
        entries_.push_back(std::move(e));
        return id;
    }

    std::vector<Entry> entries_;
    int last_id_ = 0;
};

/// Handlers bound with no argument or one constant (button clicks, enter events).
using Actions = BasicActions<>;
/// Handlers that receive a value at invocation (progress, slider changes).
using FloatActions = BasicActions<float>;

}  // namespace engine
