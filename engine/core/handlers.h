#pragma once
// Handlers by name: scene controls, animation events and delayed calls by name reach a
// component's public handlers through its table. A handler takes no argument or one constant
// (int, float or text); one that returns a Routine is started as a delayed step on its component.

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/time/routine.h"

namespace engine {

class Component;

using HandlerArg = std::variant<std::monostate, int, float, std::string>;

struct HandlerEntry {
    std::string name;
    /// Calls the handler; returns a routine to start when the handler is a delayed step.
    std::function<Routine(Component&, const HandlerArg&)> call;
};

class HandlerTable {
public:
    template <class T>
    static HandlerTable of() {
        return HandlerTable();
    }

    template <class T>
    HandlerTable& add(std::string name, void (T::*m)()) {
        return put(std::move(name), [m](Component& c, const HandlerArg&) {
            (static_cast<T&>(c).*m)();
            return Routine();
        });
    }
    template <class T>
    HandlerTable& add(std::string name, Routine (T::*m)()) {
        return put(std::move(name), [m](Component& c, const HandlerArg&) { return (static_cast<T&>(c).*m)(); });
    }
    template <class T>
    HandlerTable& add(std::string name, void (T::*m)(int)) {
        return put(std::move(name), [m](Component& c, const HandlerArg& a) {
            (static_cast<T&>(c).*m)(as_int(a));
            return Routine();
        });
    }
    template <class T>
    HandlerTable& add(std::string name, void (T::*m)(float)) {
        return put(std::move(name), [m](Component& c, const HandlerArg& a) {
            (static_cast<T&>(c).*m)(as_float(a));
            return Routine();
        });
    }
    /// A flag handler: an int or float argument other than 0 is true (a toggle passes 1 or 0).
    template <class T>
    HandlerTable& add(std::string name, void (T::*m)(bool)) {
        return put(std::move(name), [m](Component& c, const HandlerArg& a) {
            (static_cast<T&>(c).*m)(as_float(a) != 0.0f);
            return Routine();
        });
    }
    template <class T>
    HandlerTable& add(std::string name, void (T::*m)(const std::string&)) {
        return put(std::move(name), [m](Component& c, const HandlerArg& a) {
            (static_cast<T&>(c).*m)(as_text(a));
            return Routine();
        });
    }
    template <class T>
    HandlerTable& add(std::string name, Routine (T::*m)(int)) {
        return put(std::move(name),
                   [m](Component& c, const HandlerArg& a) { return (static_cast<T&>(c).*m)(as_int(a)); });
    }
    template <class T>
    HandlerTable& add(std::string name, Routine (T::*m)(float)) {
        return put(std::move(name),
                   [m](Component& c, const HandlerArg& a) { return (static_cast<T&>(c).*m)(as_float(a)); });
    }
    /// Adds every entry of another table (a base class's handlers).
    HandlerTable& include(const HandlerTable* other);

    const HandlerEntry* find(std::string_view name) const;
    const std::vector<HandlerEntry>& entries() const { return entries_; }

    static int as_int(const HandlerArg& a);
    static float as_float(const HandlerArg& a);
    static std::string as_text(const HandlerArg& a);

private:
    HandlerTable& put(std::string name, std::function<Routine(Component&, const HandlerArg&)> f) {
        entries_.push_back({std::move(name), std::move(f)});
        return *this;
    }
    std::vector<HandlerEntry> entries_;
};

}  // namespace engine
