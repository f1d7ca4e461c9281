#pragma once
// A component: one behaviour on an object, with the fixed lifecycle calls.
//
// Lifecycle: on_create (once, when its object is first active, even while disabled), on_enable
// (each time it becomes enabled and active), on_start (once, before its first frame step, after
// its first enable), then physics_step / frame_step / late_step while enabled and active,
// on_disable, on_destroy. Trigger and collision messages reach it whether enabled or not while
// its object is active.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_memory.h"
#include "engine/core/handlers.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {

class Object;
class Transform;
class World;
class Collider;
struct Collision;

namespace detail {
/// The engine's own kinds of component, which the systems look out for when components go.
enum EngineKind : unsigned {
    ColliderKind = 1,
    RigidBodyKind = 2,
    RendererKind = 4,
    CameraKind = 8,
    ParticleKind = 16,
    AnimatorKind = 32,
};
}  // namespace detail

class Component {
public:
    Component() = default;
    virtual ~Component();

    // Components live in the engine's component memory (see component_memory.h).
    static void* operator new(std::size_t size) { return component_memory::allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { component_memory::release(p, size); }
    static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
    // The size is not passed on: compilers without sized deallocation (clang by default) have no
    // sized form of the global aligned delete.
    static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { ::operator delete(p, a); }

    /// Tells a Ref whether the component still exists.
    const std::shared_ptr<LifeToken>& life() const { return state_->life_; }
    bool alive() const { return state_->life_->alive; }

    Object& object() const { return *state_->object_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return state_->enabled_; }
    void set_enabled(bool on);
    /// Enabled, and its object active in the hierarchy.
    bool is_active_and_enabled() const;

    /// Components on the same object / its children / its parents (see Object).
    template <class T>
    Ref<T> get_component() const;

    // Delayed steps owned by this component.
    RoutineId start_routine(Routine r);
    void stop_routine(RoutineId id);
    void stop_all_routines();

    // Delayed calls: by handler name (from the handler table) or as a function.
    void invoke(std::string_view handler, double delay);
    void invoke_repeating(std::string_view handler, double first, double period);
    void invoke(std::function<void()> fn, double delay, std::string name = {});
    void invoke_repeating(std::function<void()> fn, double first, double period, std::string name = {});
    void cancel_invoke();
    void cancel_invoke(std::string_view name);
    bool is_invoking(std::string_view name) const;

    // Lifecycle calls, overridden by behaviours.
    virtual void on_create() {}
    virtual void on_enable() {}
    virtual void on_start() {}
    virtual void physics_step() {}
    virtual void frame_step() {}
    virtual void late_step() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}

    // Messages.
    virtual void on_trigger_enter(Collider& other) {}
    virtual void on_trigger_stay(Collider& other) {}
    virtual void on_trigger_exit(Collider& other) {}
    virtual void on_collision_enter(const Collision& c) {}
    virtual void on_collision_stay(const Collision& c) {}
    virtual void on_collision_exit(const Collision& c) {}
    virtual void on_application_focus(bool focused) {}
    virtual void on_application_pause(bool paused) {}
    virtual void on_application_quit() {}

    /// The handlers that scene controls, animation events and named delayed calls may call.
    virtual const HandlerTable* handlers() const { return nullptr; }

    /// The type's name, for log lines.
    std::string type_name() const;
    bool created() const { return state_->created_; }
    /// Whether the component's type has the step or takes the message (a detail::Phase).
    bool has_phase(unsigned phase) const { return (state_->phases_ & phase) != 0; }
    bool pending_destroy() const { return state_->pending_destroy_; }
    /// Which of the engine's kinds (detail::EngineKind) the component is.
    unsigned engine_kinds() const { return state_->engine_kinds_; }
    bool started() const { return state_->started_; }

protected:
    /// Copies the settings of a template's component (for object copies); engine state is fresh.
    Component(const Component& o) : state_(std::make_unique<State>()) {
        state_->enabled_ = o.state_->enabled_;
        state_->engine_kinds_ = o.state_->engine_kinds_;
    }
    Component& operator=(const Component&) = delete;
    void mark_engine_kind(unsigned kind) { state_->engine_kinds_ |= kind; }

private:
    friend class World;
    friend class Object;
    friend class TypeIndex;
    // What the engine keeps about a component lives apart from it: a step walks the components
    // themselves, and with only this pointer beside the type's own fields, many of them share a
    // cache line and the walk reads little memory besides what the steps use.
    struct State {
        std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
        Object* object_ = nullptr;
        bool enabled_ = true;
        bool created_ = false;
        bool started_ = false;
        bool start_queued_ = false;
        bool enable_called_ = false;  // on_enable ran and on_disable has not yet
        bool runnable_ = false;       // started, enabled and active: gets its steps
        bool pending_destroy_ = false;
        unsigned phases_ = 0;
        unsigned engine_kinds_ = 0;
        std::uint64_t serial_ = 0;             // making order among the object's components
        std::uint32_t type_list_ = UINT32_MAX;  // its list in the world's index by type
        std::uint32_t step_slot_[3] = {0, 0, 0};  // its place in the world's physics, frame and late lists
        std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
    };
    void end_life() { state_->life_->alive = false; }
    /// Called on each of the object's components when a component added to it brings a step or
    /// message no component on it had before (the object's phases only ever grow). Parts that
    /// keep a copy of the object's phases refresh it here.
    virtual void object_phases_grew() {}
    std::unique_ptr<State> state_ = std::make_unique<State>();
};

/// Calls a handler by name on a component; false (and nothing done) when it has none of that name.
bool call_handler(Component& c, std::string_view name, const HandlerArg& arg = {});

}  // namespace engine
