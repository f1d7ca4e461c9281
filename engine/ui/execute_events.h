#pragma once
// Delivering an interface event: to the handlers on one object, or to the nearest object (the
// object itself or an ancestor) that has a handler. Only enabled components on active objects
// hear events; each delivery is guarded, so a missing object ends only that handler's call.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/event_handlers.h"

namespace engine {

/// The components on `o` that would hear an event of kind H.
template <class H>
std::vector<Ref<Component>> event_handlers_on(const Object& o) {
    std::vector<Ref<Component>> out;
    if (!o.active_in_hierarchy() || o.pending_destroy()) return out;
    for (const auto& c : o.components())
        if (c->is_active_and_enabled() && dynamic_cast<H*>(c.get())) out.emplace_back(c.get());
    return out;
}

template <class H>
bool has_event_handler(const Object& o) {
    return !event_handlers_on<H>(o).empty();
}

/// The object itself or its nearest ancestor with a handler of kind H, or nullptr.
template <class H>
Object* find_event_handler(const Object& start) {
    for (const Object* o = &start; o; o = o->parent())
        if (has_event_handler<H>(*o)) return const_cast<Object*>(o);
    return nullptr;
}

/// Delivers to every handler of kind H on `o` only; true when there was one.
template <class H>
bool execute_on(Object& o, typename H::EventData& data) {
    auto targets = event_handlers_on<H>(o);
    for (auto& target : targets) {
        if (!target) continue;  // an earlier handler destroyed it
        Component& c = *target;
        c.world().guarded(c.type_name() + "." + H::kMethod, [&] { H::deliver(dynamic_cast<H&>(c), data); });
    }
    return !targets.empty();
}

/// Delivers to the nearest object (itself or an ancestor) with a handler of kind H; returns that
/// object, or nullptr when none has one.
template <class H>
Object* execute_event(Object& start, typename H::EventData& data) {
    Object* target = find_event_handler<H>(start);
    if (target) execute_on<H>(*target, data);
    return target;
}

}  // namespace engine
