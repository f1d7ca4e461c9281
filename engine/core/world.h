#pragma once
// The world: every object, the frame loop and the engine's services.
//
// A frame, in order: input is sampled and posted main-thread work runs; zero or more physics
// steps (each: every physics_step, then the systems' simulation and messages); every
// frame_step; delayed steps and delayed calls that fell due; the systems' animation; every
// late_step; the systems' rendering; then objects destroyed during the frame go away and a
// requested scene load happens.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/type_index.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace engine {

class Input;
class Store;
class RoutineScheduler;
class DelayedCalls;

/// A service that takes part in the frame (physics, animation, audio, rendering ...).
class System {
public:
    virtual ~System() = default;
    /// After every component's physics_step, once per physics step.
    virtual void simulate(float step) {}
    /// After the delayed steps, before the late steps.
    virtual void animate(float dt) {}
    /// After the late steps.
    virtual void render() {}
    /// An object is about to be deleted (its components are still there).
    virtual void object_destroyed(Object& o) {}
    /// A component is about to be deleted.
    virtual void component_destroyed(Component& c) {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- objects ----
    /// Makes an object in the active scene (or under `parent`).
    Object& create(std::string name, Object* parent = nullptr);
    /// A copy of `original` and its children (components copied with their settings) under
    /// `parent`. References the components hold are copied as they are.
    Object& instantiate(const Object& original, Object* parent = nullptr);
    /// Destroys at the end of the frame; from now on searches no longer find it.
    void destroy(Object& o);
    void destroy(Component& c);
    /// Destroys at once (tests and scene unloading).
    void destroy_immediate(Object& o);

    /// Runs `build` with creation calls held back until it returns, as a scene load does, so
    /// that fields set after add<>() are seen by on_create.
    void build(const std::function<void()>& build);

    // ---- finding (active objects, creation order, never ones waiting for destruction) ----
    Ref<Object> find(std::string_view name) const;
    Ref<Object> find_with_tag(std::string_view tag) const;
    std::vector<Object*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    Ref<T> find_object_of_type(Find which = Find::Enabled) const;
    template <class T>
    std::vector<T*> find_objects_of_type(Find which = Find::Enabled, bool first_only = false) const;
    /// Every live object in creation order.
    std::vector<Object*> all_objects() const;
    std::size_t object_count() const { return objects_.size(); }

    // ---- the frame ----
    /// Runs one frame of `dt` real seconds. `physics_steps` >= 0 forces that many steps.
    void step(double dt, int physics_steps = -1);
    /// Runs frames of `dt` until `seconds` of real time have passed.
    void run_for(double seconds, double dt);
    /// True while a frame runs, or while work from outside the frame (a click of the headless
    /// runner, say) is being handled: a scene load asked for then waits until it is over.
    bool in_frame() const { return in_frame_ || outside_calls_ > 0; }

    /// Marks a call into the game from outside the frame; a scene load it asks for happens when
    /// the outermost such call ends, not in the middle of it.
    class OutsideCall {
    public:
        explicit OutsideCall(World& w) : world_(w) { ++world_.outside_calls_; }
        ~OutsideCall();
        OutsideCall(const OutsideCall&) = delete;
        OutsideCall& operator=(const OutsideCall&) = delete;

    private:
        World& world_;
    };

    // ---- services ----
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Layers& layers() { return layers_; }
    Scenes& scenes() { return scenes_; }
    Input& input() { return *input_; }
    Store& store() { return *store_; }
    DeviceInfo& device() { return device_; }
    RoutineScheduler& routines() { return *routines_; }
    DelayedCalls& delayed_calls() { return *delayed_; }

    /// A service made on first use from World&; a System takes part in the frame.
    template <class S>
    S& service();
    template <class S>
    S* find_service() const;

    /// Queues work for the main thread (safe from any thread); it runs at the next frame start.
    void post(std::function<void()> work);

    // ---- application ----
    /// An orderly quit: every component hears it, the store is flushed.
    void quit();
    bool quit_requested() const { return quit_requested_; }
    void set_focus(bool focused);
    void set_paused(bool paused);

    /// The world being stepped (or the last one made).
    static World* current();

    /// Changes whenever an object changes parents or layers or a local scale changes; services
    /// that keep something worked out from the hierarchy compare it to know when to look again.
    std::uint64_t hierarchy_version() const { return hierarchy_version_; }
    void hierarchy_changed() { ++hierarchy_version_; }

    /// Runs `f` as one guarded call: Missing is logged once per site and ends only this call.
    template <class F>
    void guarded(std::string_view site, F&& f);
    void report_missing(std::string_view site, const class Missing& m);

private:
    friend class Object;
    friend class Component;
    friend class Scenes;

    void attach_component(Object& o, Component& c);
    void on_object_activated(Object& o);
    void on_object_deactivated(Object& o);
    void create_and_enable(Object& o);
    void do_create(Component& c);
    void do_enable(Component& c);
    void do_disable(Component& c);
    void refresh_hierarchy(Object& o, bool parent_active);
    void run_pending_starts();
    /// One step's components in making order, and beside them whether each gets the step now:
    /// a frame walks the two arrays and reads only the components it calls.
    struct StepList {
        std::vector<Component*> components;
        std::vector<std::uint8_t> runnable;
    };
    enum StepKind : unsigned { PhysicsStep, FrameStep, LateStep, StepKinds };
    template <void (Component::*Fn)()>
    void run_phase(StepList& list, const char* what);
    void set_runnable(Component& c, bool runnable);
    void physics_phase();
    void end_of_frame();
    void delete_object_tree(Object& o);
    void forget(const std::unordered_set<Component*>& doomed);
    void unload_scene_objects();
    void broadcast(const std::function<void(Component&)>& f, const char* what);
    void add_system(System* s) { systems_.push_back(s); }

    // Objects by tag, each list in making order (as objects_ holds them), from an object's
    // making until it is freed: a lookup by tag looks only at the objects that carry it.
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<Object*>, TagHash, std::equal_to<>> by_tag_;
    void tag(Object& o);
    void untag(Object& o);
    // Objects by name likewise, so that a lookup by name looks only at the objects so named.
    std::unordered_map<std::string, std::vector<Object*>, TagHash, std::equal_to<>> by_name_;
    void index_name(Object& o);
    void unindex_name(Object& o);
    mutable TypeIndex by_type_;
    std::uint64_t next_component_serial_ = 1;
    std::vector<std::unique_ptr<Object>> objects_;
    StepList steps_[StepKinds];
    std::vector<Component*> pending_start_;
    std::vector<Object*> destroy_queue_;
    std::vector<Component*> destroy_components_;
    bool lists_dirty_ = false;
    int building_ = 0;
    std::vector<Object*> built_;
    std::uint64_t build_first_serial_ = 0;  // the first object the outermost build made
    void changed_in_build(Object& o);
    std::uint64_t next_serial_ = 1;
    std::uint64_t hierarchy_version_ = 0;
    bool in_frame_ = false;
    int outside_calls_ = 0;
    bool quit_requested_ = false;
    double accumulator_ = 0.0;

    Time time_;
    Log log_;
    Random random_;
    Layers layers_;
    DeviceInfo device_;
    Scenes scenes_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<DelayedCalls> delayed_;

    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> services_;  // in making order
    std::vector<System*> systems_;

    std::mutex post_mutex_;
    std::vector<std::function<void()>> posted_;
};

// ---- templates ----

template <class T>
std::vector<T*> World::find_objects_of_type(Find which, bool first_only) const {
    const TypeIndex::Lists& lists =
        by_type_.lists_for(typeid(T), [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
    auto wanted = [which](const Component* c) {
        const Object* o = c->state_->object_;
        if (o->pending_destroy_ || c->state_->pending_destroy_) return false;
        if (which != Find::IncludeInactive && !o->active_in_hierarchy_) return false;
        return which != Find::Enabled || c->state_->enabled_;
    };
    std::vector<Component*> found;
    for (const std::vector<Component*>* list : lists)
        for (Component* c : *list)
            if (wanted(c)) {
                found.push_back(c);
                if (first_only) break;
            }
    if (lists.size() > 1) TypeIndex::in_making_order(found);
    if (first_only && found.size() > 1) found.resize(1);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
}

template <class T>
Ref<T> World::find_object_of_type(Find which) const {
    auto found = find_objects_of_type<T>(which, true);
    return found.empty() ? Ref<T>() : Ref<T>(found.front());
}

template <class S>
S& World::service() {
    if (S* found = find_service<S>()) return *found;
    auto s = std::make_shared<S>(*this);
    S* raw = s.get();
    services_.emplace_back(&typeid(S), std::static_pointer_cast<void>(s));
    if constexpr (std::is_base_of_v<System, S>) add_system(raw);
    return *raw;
}

template <class S>
S* World::find_service() const {
    // By the type_info's address first: telling types apart by name is slow.
    for (const auto& [type, ptr] : services_)
        if (type == &typeid(S)) return static_cast<S*>(ptr.get());
    for (const auto& [type, ptr] : services_)
        if (*type == typeid(S)) return static_cast<S*>(ptr.get());
    return nullptr;
}

template <class F>
void World::guarded(std::string_view site, F&& f) {
    try {
        f();
    } catch (const Missing& m) {
        report_missing(site, m);
    }
}

}  // namespace engine
