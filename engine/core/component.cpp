/*
 * Carries out what a component asks of its object and world: switching it on or off, and starting
 * routines and delayed calls with the component as their owner. The engine's record of it sits
 * behind state_, where object_ is null until Object::attach sets it, so world(), transform() and
 * the calls built on them need an attached component. Handlers reached by name, at once or later,
 * go through call_handler.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/scheduler.h"

namespace engine {

// Ref holders share the life token, which can outlast the component, so the flag is cleared while
// state_ still exists. Object's destructor may have cleared it already.
Component::~Component() { end_life(); }

Transform& Component::transform() const { return state_->object_->transform(); }
World& Component::world() const { return state_->object_->world(); }

void Component::set_enabled(bool on) {
    if (state_->enabled_ == on) return;
    state_->enabled_ = on;
    // The new flag is kept even when no lifecycle call can follow yet.
    if (!state_->object_ || !state_->object_->active_in_hierarchy_ || state_->pending_destroy_) return;
    World& w = state_->object_->world();
    if (w.building_ > 0) {
        w.changed_in_build(*state_->object_);
        return;
    }
    if (on) {
        // Creation has to come before the first enable; created_ skips it for a component that
        // already had it.
        if (!state_->created_) w.do_create(*this);
        w.do_enable(*this);
    } else {
        w.do_disable(*this);
    }
}

bool Component::is_active_and_enabled() const {
    return state_->enabled_ && state_->object_ && state_->object_->active_in_hierarchy_ && !state_->pending_destroy_;
}

RoutineId Component::start_routine(Routine r) { return world().routines().start(*this, std::move(r)); }
void Component::stop_routine(RoutineId id) { world().routines().stop(id); }
void Component::stop_all_routines() { world().routines().stop_owned_by(*this); }

void Component::invoke(std::string_view handler, double delay) {
    invoke_repeating(handler, delay, -1.0);
}

void Component::invoke_repeating(std::string_view handler, double first, double period) {
    const HandlerTable* table = handlers();
    const HandlerEntry* entry = table ? table->find(handler) : nullptr;
    if (!entry) {
        world().log().error(type_name() + " has no handler '" + std::string(handler) + "' to call later");
        return;
    }
    // The closure owns a copy because the view's text may be gone when the call comes due. It
    // keeps the name, not the entry, so the table is searched again then.
    std::string name(handler);
    world().delayed_calls().add(
        *this, [this, name] { call_handler(*this, name); }, first, period, name);
}

void Component::invoke(std::function<void()> fn, double delay, std::string name) {
    world().delayed_calls().add(*this, std::move(fn), delay, -1.0, std::move(name));
}

void Component::invoke_repeating(std::function<void()> fn, double first, double period, std::string name) {
    world().delayed_calls().add(*this, std::move(fn), first, period, std::move(name));
}

void Component::cancel_invoke() { world().delayed_calls().cancel(*this); }
void Component::cancel_invoke(std::string_view name) { world().delayed_calls().cancel(*this, name); }
bool Component::is_invoking(std::string_view name) const { return world().delayed_calls().pending(*this, name); }

std::string Component::type_name() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free; if it fails, the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && d ? d.get() : mangled;
    // The last part of the qualified name, ignoring anything inside template brackets.
    int depth = 0;
    std::size_t start = 0;
    // For engine::Foo<a::B>, start moves to 8; the second :: is at depth 1 and is passed over,
    // leaving Foo<a::B>.
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        else if (name[i] == '>') --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

bool call_handler(Component& c, std::string_view name, const HandlerArg& arg) {
    const HandlerTable* table = c.handlers();
    const HandlerEntry* entry = table ? table->find(name) : nullptr;
    if (!entry) return false;
    Routine r = entry->call(c, arg);
    // Void handlers hand back a default Routine. The result is true either way, as it only tells
    // that the name was found.
    if (r.valid()) c.start_routine(std::move(r));
    return true;
}

}  // namespace engine
