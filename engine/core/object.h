#pragma once
// A scene object: name, one tag, a layer, an active flag, a transform, ordered children and
// typed components. Objects are made and destroyed through the World.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class World;

/// Which components a search returns.
enum class Find {
    Enabled,          ///< enabled components on active objects
    IncludeDisabled,  ///< also disabled components, still only on active objects
    IncludeInactive,  ///< everything, inactive objects too
};

namespace detail {
/// The steps a component type has, and the per-step messages it takes (so that the many it
/// ignores cost nothing).
enum Phase : unsigned { PhysicsPhase = 1, FramePhase = 2, LatePhase = 4, TriggerStayPhase = 8, CollisionStayPhase = 16 };
/// Set in an object's per-component phases once the component waits to be destroyed, so that a
/// message passing over the list skips it without reading the component.
inline constexpr unsigned DyingMark = 1u << 31;

template <class T>
unsigned phases_of() {
    unsigned p = 0;
    if (!std::is_same_v<decltype(&T::physics_step), decltype(&Component::physics_step)>) p |= PhysicsPhase;
    if (!std::is_same_v<decltype(&T::frame_step), decltype(&Component::frame_step)>) p |= FramePhase;
    if (!std::is_same_v<decltype(&T::late_step), decltype(&Component::late_step)>) p |= LatePhase;
    if (!std::is_same_v<decltype(&T::on_trigger_stay), decltype(&Component::on_trigger_stay)>) p |= TriggerStayPhase;
    if (!std::is_same_v<decltype(&T::on_collision_stay), decltype(&Component::on_collision_stay)>)
        p |= CollisionStayPhase;
    return p;
}
}  // namespace detail

class Object : public Lifetime {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag);
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    /// Layers are 0..31; anything else is logged and ignored.
    void set_layer(int layer);
    /// Sets the layer of this object and all its descendants.
    void set_layer_recursive(int layer);

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    /// Shows or hides the object; enable and disable calls run at once for the affected tree.
    void set_active(bool active);
    /// Destroyed or waiting to be destroyed at the end of the frame.
    bool pending_destroy() const { return pending_destroy_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy.
    Object* parent() const { return parent_; }
    /// Re-parents; by default the world pose is kept. nullptr detaches to the scene root.
    void set_parent(Object* parent, bool keep_world_pose = true);
    Object& root();
    int child_count() const { return static_cast<int>(children_.size()); }
    /// Child by index; an index outside 0..count-1 ends the call (Missing).
    Object& child(int index) const;
    const std::vector<Object*>& children() const { return children_; }
    /// Direct child by name; "a/b" walks down. nullptr when there is none.
    Object* find_child(std::string_view path) const;
    int sibling_index() const;
    void set_sibling_index(int index);
    bool is_child_of(const Object& ancestor) const;

    // Components.
    /// Adds a component; `init` (if given) sets its fields before its creation call.
    template <class T, class Init = std::nullptr_t>
    T& add(Init&& init = nullptr);
    template <class T>
    Ref<T> get_component() const;
    template <class T>
    std::vector<T*> get_components() const;
    /// Self first, then children depth-first; inactive children only with include_inactive.
    template <class T>
    Ref<T> get_component_in_children(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const;
    /// Self first, then the parents up to the root.
    template <class T>
    Ref<T> get_component_in_parent() const;
    /// The first live component of type T, or null; for engine code that uses it at once (T
    /// need not be a component type: an interface some components have will do).
    template <class T>
    T* first_component() const {
        const std::vector<void*>& found = of_type<T>();
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <class T>
    bool has_component() const {
        return static_cast<bool>(get_component<T>());
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The steps and messages (detail::Phase) of every component ever added here; a phase
    /// missing means no component on the object has it.
    unsigned component_phases() const { return component_phases_; }
    /// The steps and messages of each component, in the order of components(): a message sent
    /// to the object passes over the components that do not take it without reading them. A
    /// component waiting to be destroyed carries detail::DyingMark as well.
    const std::vector<unsigned>& phases_by_component() const { return phases_by_component_; }

    /// Keeps the object (and its children) when another scene is loaded.
    void keep_across_loads();
    bool kept_across_loads() const { return scene_ == kKeptScene; }
    int scene() const { return scene_; }
    /// The object's place in making order (later objects have larger numbers).
    std::uint64_t serial() const { return serial_; }

    static constexpr int kKeptScene = -1;

private:
    friend class World;
    friend class Component;
    friend class TypeIndex;
    Component& attach(std::unique_ptr<Component> c, unsigned phases);
    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const;
    /// The object's live components of type T (as T*), worked out once per type and kept until
    /// a component is added or destroyed: game code asks for the same few types every frame.
    template <class T>
    const std::vector<void*>& of_type() const;
    void components_changed() { by_type_.clear(); }

    struct ComponentsOfType {
        const std::type_info* type;
        std::vector<void*> found;
    };

    // What a message to the object reads comes first, side by side: its flags and components.
    World* world_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool pending_destroy_ = false;
    bool alive_flag_ = true;  // false once deleted by the world (waiting to be freed)
    unsigned component_phases_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<unsigned> phases_by_component_;  // beside components_
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int scene_ = 0;
    std::uint64_t serial_ = 0;
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    mutable std::vector<ComponentsOfType> by_type_;
};

// ---- templates ----

template <class T, class Init>
T& Object::add(Init&& init) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>();
    if constexpr (!std::is_same_v<std::decay_t<Init>, std::nullptr_t>) init(*c);
    if constexpr (std::is_copy_constructible_v<T>) {
        c->state_->clone_ = [](const Component& from) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(from));
        };
    }
    return static_cast<T&>(attach(std::move(c), detail::phases_of<T>()));
}

template <class T>
const std::vector<void*>& Object::of_type() const {
    // Types are told apart by their type_info's address: a type seen under two addresses only
    // costs a second entry.
    const std::type_info* type = &typeid(T);
    for (const ComponentsOfType& e : by_type_)
        if (e.type == type) return e.found;
    ComponentsOfType& e = by_type_.emplace_back(ComponentsOfType{type, {}});
    for (const auto& c : components_)
        if (!c->state_->pending_destroy_)
            if (auto* t = dynamic_cast<T*>(c.get())) e.found.push_back(t);
    return e.found;
}

template <class T>
Ref<T> Object::get_component() const {
    return Ref<T>(first_component<T>());
}

template <class T>
std::vector<T*> Object::get_components() const {
    const std::vector<void*>& found = of_type<T>();
    std::vector<T*> out;
    out.reserve(found.size());
    for (void* t : found) out.push_back(static_cast<T*>(t));
    return out;
}

template <class T>
void Object::collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (void* t : of_type<T>()) {
        out.push_back(static_cast<T*>(t));
        if (first_only) return;
    }
    for (Object* ch : children_) {
        ch->collect_in_children(out, include_inactive, first_only);
        if (first_only && !out.empty()) return;
    }
}

template <class T>
Ref<T> Object::get_component_in_children(bool include_inactive) const {
    std::vector<T*> out;
    collect_in_children(out, include_inactive, true);
    return out.empty() ? Ref<T>() : Ref<T>(out.front());
}

template <class T>
std::vector<T*> Object::get_components_in_children(bool include_inactive) const {
    std::vector<T*> out;
    collect_in_children(out, include_inactive, false);
    return out;
}

template <class T>
Ref<T> Object::get_component_in_parent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto r = o->get_component<T>()) return r;
    return {};
}

template <class T>
Ref<T> Component::get_component() const {
    return state_->object_->get_component<T>();
}

}  // namespace engine
