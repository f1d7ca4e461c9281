/*
 * Keeps an object's name, tag, layer, active flag, place in the tree and components in step with
 * the world's own records. The tree is linked both ways by plain pointers, parent_ and children_,
 * which must change together, while components are owned by their object. Changes of parent or
 * active flag end in World::refresh_hierarchy, which is told whether the parent is active.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

Object::~Object() {
    world_->untag(*this);
    world_->unindex_name(*this);
    end_life();
    // Marks all components dead before the first is freed, so a component's destructor that checks
    // a sibling's token finds it gone.
    for (auto& c : components_) c->end_life();
}

void Object::set_name(std::string name) {
    if (name == name_) return;
    // Leaves the index while name_ still holds the old name, then joins under the new one.
    world_->unindex_name(*this);
    name_ = std::move(name);
    world_->index_name(*this);
}

void Object::set_tag(std::string tag) {
    if (tag == tag_) return;
    world_->untag(*this);
    tag_ = std::move(tag);
    world_->tag(*this);
}

void Object::set_layer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        world_->log().error("layer " + std::to_string(layer) + " outside 0..31 for object " + name_);
        return;
    }
    if (layer_ != layer) world_->hierarchy_changed();
    layer_ = layer;
}

void Object::set_layer_recursive(int layer) {
    set_layer(layer);
    for (Object* c : children_) c->set_layer_recursive(layer);
}

void Object::set_active(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    // A root counts as having an active parent.
    bool parent_active = parent_ ? parent_->active_in_hierarchy_ : true;
    world_->refresh_hierarchy(*this, parent_active);
}

void Object::set_parent(Object* parent, bool keep_world_pose) {
    if (parent == parent_ || parent == this) return;
    // Walks up from the new parent; meeting this object there would close a loop, and walks such
    // as root() would never end.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) {
            world_->log().error("object " + name_ + " cannot become a child of its own descendant");
            return;
        }
    // The world pose is read before parent_ changes, because it depends on the parent.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 scale = transform_.lossy_scale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        scene_ = parent_->scene_;
    }
    transform_.changed();
    world_->hierarchy_changed();
    if (keep_world_pose) {
        transform_.set_position(pos);
        transform_.set_rotation(rot);
        // A world scale of 6 under a parent scale of 2 gives a local 3; an axis where the parent's
        // scale is 0 keeps 6 instead of dividing by zero.
        Vec3 ps = parent_ ? parent_->transform_.lossy_scale() : Vec3(1.0f);
        transform_.set_local_scale(Vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                        ps.z != 0 ? scale.z / ps.z : scale.z));
    }
    world_->refresh_hierarchy(*this, parent_ ? parent_->active_in_hierarchy_ : true);
}

Object& Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

Object& Object::child(int index) const { return *at(children_, index); }

Object* Object::find_child(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty()) {
        // For "arm/hand" this finds arm, then hand among arm's children. Without a slash, substr
        // takes all that is left.
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* c : cur->children_)
            if (!c->pending_destroy_ && c->name_ == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path never moves cur, and gives null rather than the object itself.
    return cur == this ? nullptr : const_cast<Object*>(cur);
}

int Object::sibling_index() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Object::set_sibling_index(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal: of three siblings two remain, so index 9 becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

bool Object::is_child_of(const Object& ancestor) const {
    // The walk starts at this object, so it counts as a child of itself.
    for (const Object* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void Object::keep_across_loads() {
    // Starts at the root, so the whole tree is marked as kept, not just this branch.
    Object& r = root();
    std::vector<Object*> stack{&r};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->scene_ = kKeptScene;
        for (Object* c : o->children_) stack.push_back(c);
    }
}

Component& Object::attach(std::unique_ptr<Component> c, unsigned phases) {
    c->state_->object_ = this;
    c->state_->phases_ = phases;
    // Grows only on a new bit: adding 2 to 1 makes 3, adding 1 again changes nothing.
    const bool grew = (component_phases_ | phases) != component_phases_;
    component_phases_ |= phases;
    // Taken before the move, which leaves c null.
    Component& ref = *c;
    components_.push_back(std::move(c));
    // Pushed together with components_, so both lists share one index.
    phases_by_component_.push_back(phases);
    components_changed();
    if (grew)
        for (const auto& each : components_) each->object_phases_grew();
    world_->attach_component(*this, ref);
    return ref;
}

}  // namespace engine
