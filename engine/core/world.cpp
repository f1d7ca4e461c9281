/*
 * Owns the objects, runs the frame and makes, copies, finds and destroys objects. An attached
 * component gets a slot in the list of each step it takes; on an active object its create and
 * enable calls follow at once, or at the end of the outermost build(). step() runs starts,
 * physics, frame and late steps over those lists in a fixed order. destroy() only marks; the calls
 * and the freeing wait for end_of_frame(), so loops over the lists stay valid. A Missing thrown by
 * a component's call is logged and the rest carry on.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/scheduler.h"

namespace engine {

namespace {
// The world most recently constructed or stepped; a world being destroyed also makes itself
// current, so that the calls it sends out find it.
World* g_current = nullptr;

// The table's order must match the step kinds that index steps_: kind 2 gives LatePhase, which is
// the bit 4 and not 2.
constexpr unsigned step_phase(unsigned kind) {
    constexpr unsigned phases[] = {detail::PhysicsPhase, detail::FramePhase, detail::LatePhase};
    return phases[kind];
}

// Lists a parent before its children, which is what makes the calls over a tree run top down.
void collect_tree(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (Object* c : o.children()) collect_tree(*c, out);
}
}  // namespace

World* World::current() { return g_current; }

World::World()
    : scenes_(*this),
      input_(std::make_unique<Input>(&log_)),
      store_(std::make_unique<Store>(&log_)),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      delayed_(std::make_unique<DelayedCalls>(*this)) {
    g_current = this;
}

World::~World() {
    g_current = this;
    routines_->stop_all();
    // Every object hears its disable and destruction calls, while the services still exist.
    std::vector<Object*> roots;
    // The roots are gathered before any is deleted, because the disable and destruction calls may
    // create objects and so grow objects_.
    for (auto& o : objects_)
        if (!o->parent_) roots.push_back(o.get());
    for (Object* r : roots) delete_object_tree(*r);
    // Every object is on its way out and no game code runs any more: the lookups by tag and name
    // are dropped whole rather than object by object.
    by_tag_.clear();
    by_name_.clear();
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->pending_destroy_; });
    objects_.clear();
    // Stopped a second time for routines that the calls during teardown may have begun.
    routines_->stop_all();
    // The systems are dropped before the services, and the services then go from the back, so a
    // later one leaves before the earlier ones.
    systems_.clear();
    while (!services_.empty()) services_.pop_back();
    if (g_current == this) g_current = nullptr;
}

// ---------------------------------------------------------------- objects

Object& World::create(std::string name, Object* parent) {
    auto owned = std::make_unique<Object>(*this, std::move(name));
    Object& o = *owned;
    // The serial has to be set before tag() and index_name(), which place the object in their
    // lists by it. Serials only grow, so objects_ is in serial order too.
    o.serial_ = next_serial_++;
    o.scene_ = scenes_.active_id();
    objects_.push_back(std::move(owned));
    tag(o);
    index_name(o);
    if (parent) {
        // Linked directly, without marking the transform: a new transform starts out of date, so
        // its first read already takes the parent into account.
        o.parent_ = parent;
        parent->children_.push_back(&o);
        // The parent's scene replaces the active one, so a child made under a kept object is kept
        // as well.
        o.scene_ = parent->scene_;
        o.active_in_hierarchy_ = parent->active_in_hierarchy_;
    }
    if (building_ > 0) built_.push_back(&o);
    return o;
}

void World::build(const std::function<void()>& fn) {
    // Only the outermost build notes the first serial and settles the objects; a nested one just
    // raises and lowers the count.
    if (building_++ == 0) build_first_serial_ = next_serial_;
    try {
        fn();
    } catch (...) {
        --building_;
        throw;
    }
    if (--building_ == 0) {
        std::vector<Object*> made;
        // Taken out of built_ first, since the calls below may run builds of their own that fill
        // it again.
        made.swap(built_);
        for (Object* o : made) {
            if (!o->alive() || o->pending_destroy_) continue;
            if (!o->active_in_hierarchy_) {
                // Does nothing for a new object, which was never enabled; an older one hidden
                // during the build gets its disable calls here.
                on_object_deactivated(*o);
                continue;
            }
            for (const auto& c : o->components_)
                if (!c->state_->enabled_) do_disable(*c);
            // An older object may be listed several times, once per change. The created and enable
            // flags make the repeats do nothing.
            create_and_enable(*o);
        }
    }
}

// What a build makes is settled at its end; an object made before it and changed in it (a
// component added, enabled or disabled, the object shown or hidden) is settled there too.
void World::changed_in_build(Object& o) {
    // With a first serial of 10, object 4 is listed here, while object 12 is already listed by
    // create().
    if (o.serial_ < build_first_serial_) built_.push_back(&o);
}

namespace {
Object& clone_tree(World& w, const Object& src, Object* parent) {
    Object& o = w.create(src.name(), parent);
    o.set_tag(src.tag());
    o.set_layer(src.layer());
    o.transform().set_local_position(src.transform().local_position());
    o.transform().set_local_rotation(src.transform().local_rotation());
    o.transform().set_local_scale(src.transform().local_scale());
    // Set before the children are made, so that create() passes the inactive state on to them.
    if (!src.active_self()) o.set_active(false);
    for (const Object* c : src.children()) clone_tree(w, *c, &o);
    return o;
}
}  // namespace

Object& World::instantiate(const Object& original, Object* parent) {
    Object* made = nullptr;
    // Inside a build, attach() puts off the creation calls, so no copy's on_create runs while the
    // tree is half filled.
    build([&] {
        made = &clone_tree(*this, original, parent);
        // Components are copied after the objects, so every copy exists before any creation call.
        std::vector<const Object*> from;
        std::vector<Object*> to;
        std::function<void(const Object&, Object&)> pair = [&](const Object& a, Object& b) {
            from.push_back(&a);
            to.push_back(&b);
            // Walks both trees by child index. That works because clone_tree() makes one child for
            // each source child, in the same order.
            for (std::size_t i = 0; i < a.children().size(); ++i) pair(*a.children()[i], *b.children()[i]);
        };
        pair(original, *made);
        for (std::size_t i = 0; i < from.size(); ++i) {
            for (const auto& c : from[i]->components()) {
                if (c->state_->pending_destroy_) continue;
                if (!c->state_->clone_) {
                    log_.warning("component " + c->type_name() + " of " + from[i]->name() + " cannot be copied");
                    continue;
                }
                auto copy = c->state_->clone_(*c);
                // Handed on so that the copy can be instantiated in turn; only add() knows the
                // concrete type needed to make this function.
                copy->state_->clone_ = c->state_->clone_;
                // The phases come from the source for the same reason: they are worked out from
                // the static type, which is not known here.
                to[i]->attach(std::move(copy), c->state_->phases_);
            }
        }
    });
    return *made;
}

void World::destroy(Object& o) {
    if (o.pending_destroy_) return;
    std::vector<Object*> tree;
    collect_tree(o, tree);
    // The whole tree is marked now, so searches pass over it for the rest of the frame. Only its
    // root is queued, as delete_object_tree() gathers the rest again.
    for (Object* x : tree) x->pending_destroy_ = true;
    destroy_queue_.push_back(&o);
}

void World::destroy(Component& c) {
    if (c.state_->pending_destroy_ || c.state_->object_->pending_destroy_) return;
    c.state_->pending_destroy_ = true;
    Object& owner = *c.state_->object_;
    // The component keeps its place until the end of the frame, so the two parallel lists still
    // line up and indices held by running loops stay good.
    for (std::size_t i = 0; i < owner.components_.size(); ++i)
        if (owner.components_[i].get() == &c) owner.phases_by_component_[i] |= detail::DyingMark;
    // Drops the cached lookups, so that get_component() no longer returns it.
    owner.components_changed();
    destroy_components_.push_back(&c);
}

void World::destroy_immediate(Object& o) {
    destroy(o);
    // Taken off the queue because it is deleted right here; left there, end_of_frame() would
    // follow a pointer to a freed object.
    destroy_queue_.erase(std::remove(destroy_queue_.begin(), destroy_queue_.end(), &o), destroy_queue_.end());
    delete_object_tree(o);
    // Frees the tree before returning, so the caller's reference is no longer usable afterwards.
    std::erase_if(objects_, [](const std::unique_ptr<Object>& x) { return x->pending_destroy_ && !x->alive_flag_; });
}

void World::attach_component(Object& o, Component& c) {
    // Must come before by_type_.add(), which orders components of one object by this serial.
    c.state_->serial_ = next_component_serial_++;
    by_type_.add(c);
    for (unsigned k = 0; k < StepKinds; ++k)
        if (c.state_->phases_ & step_phase(k)) {
            c.state_->step_slot_[k] = static_cast<std::uint32_t>(steps_[k].components.size());
            steps_[k].components.push_back(&c);
            // Starts as not runnable; do_enable() and run_pending_starts() switch it on once the
            // component is both enabled and started.
            steps_[k].runnable.push_back(0);
        }
    if (building_ > 0) {
        changed_in_build(o);
        return;
    }
    // On an inactive object nothing is called yet: on_create waits until the object is first
    // shown.
    if (o.active_in_hierarchy_ && !o.pending_destroy_) {
        do_create(c);
        // Checked again after do_create(), because on_create may disable the component or hide its
        // object.
        if (c.state_->enabled_ && o.active_in_hierarchy_) do_enable(c);
    }
}

// ---------------------------------------------------------------- lifecycle

namespace {
// Catches Missing only, so a dead reference ends this one call and its neighbours still run; other
// exceptions pass through to the caller.
template <class Fn>
void call_guarded(World& w, Component& c, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const Missing& m) {
        w.report_missing(c.type_name() + "." + what, m);
    }
}
}  // namespace

void World::report_missing(std::string_view site, const Missing& m) {
    // The key joins the call and the place of the bad read, starting for example with
    // "Door.on_start at " for a component type named Door.
    std::string key(site);
    key += " at ";
    key += m.site();
    log_.missing(key, m.what());
}

void World::do_create(Component& c) {
    if (c.state_->created_) return;
    // Set before the call, so on_create runs once even if it throws or leads back here.
    c.state_->created_ = true;
    call_guarded(*this, c, "on_create", [&] { c.on_create(); });
}

void World::do_enable(Component& c) {
    // enable_called_ pairs the calls: on_enable is not repeated without an on_disable between, and
    // do_disable() is silent without an earlier enable.
    if (c.state_->enable_called_ || !c.state_->enabled_) return;
    c.state_->enable_called_ = true;
    set_runnable(c, c.state_->started_);
    // start_queued_ keeps one entry in the queue. Enabled, disabled and enabled again before its
    // start, a component hears on_enable twice and on_start once.
    if (!c.state_->started_ && !c.state_->start_queued_) {
        c.state_->start_queued_ = true;
        pending_start_.push_back(&c);
    }
    call_guarded(*this, c, "on_enable", [&] { c.on_enable(); });
}

void World::do_disable(Component& c) {
    if (!c.state_->enable_called_) return;
    c.state_->enable_called_ = false;
    // Switched off before the call, so a step loop under way passes over the component from here
    // on.
    set_runnable(c, false);
    call_guarded(*this, c, "on_disable", [&] { c.on_disable(); });
}

void World::create_and_enable(Object& o) {
    // Indexed and tested afresh each round, because the calls may add components, hide the object
    // or destroy it. Each component is created and enabled before the next one is created.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        if (!o.active_in_hierarchy_ || o.pending_destroy_) return;
        Component& c = *o.components_[i];
        if (c.state_->pending_destroy_) continue;
        do_create(c);
        if (c.state_->enabled_ && o.active_in_hierarchy_) do_enable(c);
    }
}

void World::refresh_hierarchy(Object& o, bool parent_active) {
    bool now = parent_active && o.active_self_;
    if (now == o.active_in_hierarchy_) return;
    // Every affected object takes its new state first; then the calls run, top down.
    std::vector<Object*> changed;
    std::function<void(Object&, bool)> mark = [&](Object& x, bool pa) {
        bool v = pa && x.active_self_;
        // A subtree whose state does not change is left out: a child hidden by its own flag stays
        // inactive when its parent is shown, and so does everything below it.
        if (v == x.active_in_hierarchy_) return;
        x.active_in_hierarchy_ = v;
        changed.push_back(&x);
        for (Object* ch : x.children_) mark(*ch, v);
    };
    mark(o, parent_active);
    if (building_ > 0) {
        for (Object* x : changed) changed_in_build(*x);
        return;
    }
    for (Object* x : changed) {
        // An object on its way out is not woken, but it still gets its disable calls when hidden.
        if (x->pending_destroy_ && now) continue;
        if (now) {
            // An earlier object's calls may have hidden this one again in the meantime.
            if (x->active_in_hierarchy_) create_and_enable(*x);
        } else {
            on_object_deactivated(*x);
        }
    }
}

void World::on_object_deactivated(Object& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) do_disable(*o.components_[i]);
    // Comes after the disable calls, so routines that on_disable starts on this object are stopped
    // too.
    routines_->stop_on_object(o);
}

void World::run_pending_starts() {
    // Repeats until the queue stays empty: what an on_start enables gets its own start in the same
    // pass.
    while (!pending_start_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pending_start_);
        for (Component* c : batch) {
            // forget() leaves null in place of a destroyed component.
            if (!c) continue;
            c->state_->start_queued_ = false;
            // A component disabled since it was queued is dropped; with start_queued_ cleared, its
            // next enable queues it again.
            if (c->state_->started_ || !c->is_active_and_enabled()) continue;
            c->state_->started_ = true;
            call_guarded(*this, *c, "on_start", [&] { c->on_start(); });
            // Reads enable_called_ afresh, as on_start may have disabled its own component.
            set_runnable(*c, c->state_->enable_called_);
        }
    }
}

// Copies the flag into each step list the component is in, so that run_phase() can skip it without
// reading the component.
void World::set_runnable(Component& c, bool runnable) {
    c.state_->runnable_ = runnable;
    for (unsigned k = 0; k < StepKinds; ++k)
        if (c.state_->phases_ & step_phase(k)) steps_[k].runnable[c.state_->step_slot_[k]] = runnable;
}

// Runs one step over its list in the order the components were attached. Emptied entries have
// runnable 0, so their null pointer is never followed. A component added during the loop also has
// 0 until its on_start, so it first steps in a later pass.
template <void (Component::*Fn)()>
void World::run_phase(StepList& list, const char* what) {
    // The list may grow during the loop (components added by a step): index, never iterate.
    for (std::size_t i = 0; i < list.runnable.size(); ++i) {
        if (!list.runnable[i]) continue;
        Component* c = list.components[i];
        try {
            (c->*Fn)();
        } catch (const Missing& m) {
            report_missing(c->type_name() + "." + what, m);
        }
    }
}

// ---------------------------------------------------------------- the frame

void World::step(double dt, int physics_steps) {
    g_current = this;
    in_frame_ = true;
    // Written as a negated test so that NaN fails it too; negative and infinite times also become
    // 0.
    if (!(dt >= 0.0) || !std::isfinite(dt)) dt = 0.0;
    time_.unscaled_delta_time = static_cast<float>(dt);
    time_.real_time += dt;
    // The cap applies before the scale: a dt of 0.5 with a maximum of 0.1 and a scale of 2 gives
    // 0.2. A negative scale counts as 0. real_time above takes the full dt.
    double scaled = std::min(dt, static_cast<double>(time_.maximum_delta_time)) * std::max(0.0f, time_.time_scale);
    time_.delta_time = static_cast<float>(scaled);
    time_.time += scaled;
    ++time_.frame_count;

    input_->begin_frame(time_.real_time, dt);
    {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard lock(post_mutex_);
            // Swapped out under the lock and run without it, so the work may itself call post();
            // what it posts waits for the next frame.
            work.swap(posted_);
        }
        for (auto& w : work) guarded("posted work", w);
    }

    // Physics steps from the accumulator (or as many as the caller forces).
    int steps;
    const double fixed = time_.fixed_delta_time > 0 ? time_.fixed_delta_time : 0.02;
    // Zero is a forced count as well and means no physics this frame. Forcing also discards the
    // time saved up.
    if (physics_steps >= 0) {
        steps = physics_steps;
        accumulator_ = 0.0;
    } else {
        accumulator_ += scaled;
        // With fixed at 0.02, a scaled 0.05 gives 2 steps and leaves 0.01; the next 0.05 makes
        // 0.06 and gives 3. The small addition keeps a sum just under 0.06 from losing a step, and
        // the max() below removes the tiny negative rest it can leave.
        steps = static_cast<int>(std::floor((accumulator_ + 1e-9) / fixed));
        accumulator_ = std::max(0.0, accumulator_ - steps * fixed);
    }
    const double frame_time = time_.time;
    for (int i = 0; i < steps; ++i) {
        // Run before each step, so that what one physics step creates has started before the next.
        run_pending_starts();
        time_.in_physics_step = true;
        time_.fixed_time += fixed;
        // During a physics step the ordinary time and delta read as the fixed ones, and the
        // frame's own values are put back after the loop.
        time_.time = time_.fixed_time;
        time_.delta_time = static_cast<float>(fixed);
        input_->begin_physics_step();
        // Components act first, then the systems simulate the result, and routines waiting on
        // physics resume last and see the outcome.
        run_phase<&Component::physics_step>(steps_[PhysicsStep], "physics_step");
        for (std::size_t s = 0; s < systems_.size(); ++s) systems_[s]->simulate(static_cast<float>(fixed));
        routines_->run_after_physics_step();
        input_->end_physics_step();
        time_.in_physics_step = false;
    }
    time_.time = frame_time;
    time_.delta_time = static_cast<float>(scaled);

    // Starts whatever the last physics step made, and is the only pass of starts in a frame
    // without physics steps.
    run_pending_starts();
    run_phase<&Component::frame_step>(steps_[FrameStep], "frame_step");
    routines_->run_frame();
    delayed_->run_due();
    for (std::size_t s = 0; s < systems_.size(); ++s) systems_[s]->animate(static_cast<float>(scaled));
    // Late steps come after the routines, delayed calls and animation, so they see the frame's
    // final movement, and render() sees theirs.
    run_phase<&Component::late_step>(steps_[LateStep], "late_step");
    for (std::size_t s = 0; s < systems_.size(); ++s) systems_[s]->render();

    end_of_frame();
    in_frame_ = false;
    // Left until the frame is over and its destroyed objects are gone, with in_frame_ already
    // false.
    scenes_.run_pending();
}

World::OutsideCall::~OutsideCall() {
    // Only the outermost outside call does this; inside a frame it is left to the end of step().
    if (--world_.outside_calls_ == 0 && !world_.in_frame_) world_.scenes_.run_pending_sync();
}

void World::run_for(double seconds, double dt) {
    // A dt of 0 would never advance real_time, so the loop would not end; NaN is turned away by
    // the same test. The tolerance in the loop matters because ten additions of 0.1 fall just
    // short of 1, which would cost an eleventh step.
    if (!(dt > 0)) return;
    double start = time_.real_time;
    while (time_.real_time - start + 1e-9 < seconds && !quit_requested_) step(dt);
}

void World::end_of_frame() {
    // Destruction calls may destroy more, so this goes on until both queues stay empty.
    while (!destroy_queue_.empty() || !destroy_components_.empty()) {
        std::vector<Component*> comps;
        comps.swap(destroy_components_);
        std::vector<Object*> objs;
        objs.swap(destroy_queue_);
        std::unordered_set<Component*> doomed;
        for (Component* c : comps) {
            if (c->state_->object_->pending_destroy_) continue;  // goes with its object below
            do_disable(*c);
            // A component that never had on_create, for want of ever being active, gets no
            // on_destroy either.
            if (c->state_->created_) call_guarded(*this, *c, "on_destroy", [&] { c->on_destroy(); });
            routines_->stop_owned_by(*c);
            delayed_->cancel(*c);
            for (System* s : systems_) s->component_destroyed(*c);
            doomed.insert(c);
        }
        // Comes before the freeing, so no list is left pointing at a freed component, and after
        // all the calls of this batch.
        forget(doomed);
        for (Component* c : doomed) {
            c->end_life();
            Object& owner = *c->state_->object_;
            auto& list = owner.components_;
            const auto at = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
            if (at != list.end()) {
                // Erased first, while `at` still gives the position; erasing from the component
                // list makes it invalid.
                owner.phases_by_component_.erase(owner.phases_by_component_.begin() + (at - list.begin()));
                list.erase(at);
            }
            owner.components_changed();
        }
        for (Object* o : objs) delete_object_tree(*o);
    }
    if (lists_dirty_) {
        std::erase_if(objects_, [](const std::unique_ptr<Object>& x) { return !x->alive_flag_; });
        for (unsigned k = 0; k < StepKinds; ++k) {
            StepList& list = steps_[k];
            // Closes the gaps while keeping the order, and tells each component its new slot: from
            // A, null, B, B moves from slot 2 to slot 1. It waits until here because moving
            // entries during a step loop would skip or repeat some.
            std::size_t kept = 0;
            for (std::size_t i = 0; i < list.components.size(); ++i) {
                Component* c = list.components[i];
                if (!c) continue;
                list.components[kept] = c;
                list.runnable[kept] = list.runnable[i];
                c->state_->step_slot_[k] = static_cast<std::uint32_t>(kept++);
            }
            list.components.resize(kept);
            list.runnable.resize(kept);
        }
        std::erase(pending_start_, nullptr);
        lists_dirty_ = false;
    }
}

void World::forget(const std::unordered_set<Component*>& doomed) {
    if (doomed.empty()) return;
    by_type_.remove(doomed);
    // Entries become empty rather than vanish: a step loop may be walking these lists.
    for (Component* c : doomed)
        for (unsigned k = 0; k < StepKinds; ++k)
            if (c->state_->phases_ & step_phase(k)) {
                const std::uint32_t at = c->state_->step_slot_[k];
                if (steps_[k].components[at] == c) {
                    steps_[k].components[at] = nullptr;
                    steps_[k].runnable[at] = 0;
                }
            }
    std::replace_if(pending_start_.begin(), pending_start_.end(), [&](Component* x) { return doomed.count(x) > 0; },
                    nullptr);
    lists_dirty_ = true;
}

void World::delete_object_tree(Object& o) {
    if (!o.alive_flag_) return;
    std::vector<Object*> tree;
    collect_tree(o, tree);
    // Marked here too, for callers that did not come through destroy().
    for (Object* x : tree) x->pending_destroy_ = true;
    // Everything in the tree is disabled before the first on_destroy, and nothing is freed yet, so
    // those calls can still reach the other components of the tree.
    for (Object* x : tree)
        for (std::size_t i = 0; i < x->components_.size(); ++i) do_disable(*x->components_[i]);
    for (Object* x : tree)
        for (std::size_t i = 0; i < x->components_.size(); ++i) {
            Component& c = *x->components_[i];
            if (c.state_->created_) call_guarded(*this, c, "on_destroy", [&] { c.on_destroy(); });
        }
    std::unordered_set<Component*> doomed;
    for (Object* x : tree) {
        routines_->stop_on_object(*x);
        for (System* s : systems_) s->object_destroyed(*x);
        for (auto& c : x->components_) {
            routines_->stop_owned_by(*c);
            delayed_->cancel(*c);
            for (System* s : systems_) s->component_destroyed(*c);
            doomed.insert(c.get());
        }
    }
    // Empties the list entries now, while the components still exist and can tell their slots.
    forget(doomed);
    lists_dirty_ = true;  // the objects themselves are freed at the end of the frame
    if (o.parent_) {
        auto& sib = o.parent_->children_;
        // Only the top object is unlinked, since the rest of the tree goes with it. The pose is
        // then marked because it no longer depends on the parent.
        sib.erase(std::remove(sib.begin(), sib.end(), &o), sib.end());
        o.parent_ = nullptr;
        o.transform().changed();
    }
    for (Object* x : tree) {
        // Refs into the tree go missing only now, after every destruction call has run.
        x->end_life();
        for (auto& c : x->components_) c->end_life();
        x->alive_flag_ = false;
    }
}

void World::unload_scene_objects() {
    std::vector<Object*> roots;
    // Only roots are tested, since a child is deleted with its root. They are gathered first
    // because the calls may grow objects_.
    for (auto& o : objects_)
        if (!o->parent_ && o->scene_ != Object::kKeptScene && o->alive_flag_) roots.push_back(o.get());
    for (Object* r : roots) delete_object_tree(*r);
    std::erase_if(objects_, [](const std::unique_ptr<Object>& x) { return !x->alive_flag_; });
    destroy_queue_.erase(std::remove_if(destroy_queue_.begin(), destroy_queue_.end(),
                                        [](Object* o) { return !o->alive_flag_; }),
                         destroy_queue_.end());
}

// ---------------------------------------------------------------- finding

Ref<Object> World::find(std::string_view name) const {
    auto it = by_name_.find(name);
    if (it == by_name_.end()) return {};
    // The list is in making order, so among several active objects of one name the oldest is
    // returned.
    for (Object* o : it->second)
        if (!o->pending_destroy_ && o->active_in_hierarchy_) return Ref<Object>(o);
    return {};
}

namespace {
// Each list is kept in making order, as objects_ holds them.
template <class Index>
void enter(Index& index, const std::string& text, Object& o, std::uint64_t serial) {
    auto it = index.find(text);
    if (it == index.end()) it = index.emplace(text, std::vector<Object*>{}).first;
    auto& list = it->second;
    // Usually lands at the end; an older object given a new name or tag goes among the others, as
    // 7 goes between 5 and 9.
    list.insert(std::upper_bound(list.begin(), list.end(), serial,
                                 [](std::uint64_t s, const Object* x) { return s < x->serial(); }),
                &o);
}

template <class Index>
void leave(Index& index, const std::string& text, const Object& o) {
    auto it = index.find(text);
    if (it == index.end()) return;
    auto& list = it->second;
    auto at = std::lower_bound(list.begin(), list.end(), o.serial(),
                               [](const Object* x, std::uint64_t s) { return x->serial() < s; });
    // The search finds the place where the serial would be, so the pointer is compared before
    // anything is erased.
    if (at != list.end() && *at == &o) list.erase(at);
}
}  // namespace

void World::tag(Object& o) { enter(by_tag_, o.tag_, o, o.serial_); }
// Looks under the current tag_, so it must run before the tag is overwritten; the same goes for
// unindex_name() and the name.
void World::untag(Object& o) { leave(by_tag_, o.tag_, o); }
void World::index_name(Object& o) { enter(by_name_, o.name_, o, o.serial_); }
void World::unindex_name(Object& o) { leave(by_name_, o.name_, o); }

Ref<Object> World::find_with_tag(std::string_view tag) const {
    auto it = by_tag_.find(tag);
    if (it == by_tag_.end()) return {};
    for (Object* o : it->second)
        if (!o->pending_destroy_ && o->active_in_hierarchy_) return Ref<Object>(o);
    return {};
}

std::vector<Object*> World::find_all_with_tag(std::string_view tag) const {
    std::vector<Object*> out;
    auto it = by_tag_.find(tag);
    if (it == by_tag_.end()) return out;
    for (Object* o : it->second)
        if (!o->pending_destroy_ && o->active_in_hierarchy_) out.push_back(o);
    return out;
}

std::vector<Object*> World::all_objects() const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (!o->pending_destroy_) out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------- application

void World::post(std::function<void()> work) {
    std::lock_guard lock(post_mutex_);
    posted_.push_back(std::move(work));
}

void World::broadcast(const std::function<void(Component&)>& f, const char* what) {
    // Works on a copy of the object list, so objects created by these calls are not visited.
    for (Object* o : all_objects()) {
        if (!o->active_in_hierarchy_) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (!c.state_->enabled_ || !c.state_->created_) continue;
            call_guarded(*this, c, what, [&] { f(c); });
        }
    }
}

void World::quit() {
    if (quit_requested_) return;
    broadcast([](Component& c) { c.on_application_quit(); }, "on_application_quit");
    // Flushed after the handlers, so that what they store is written out too; quit_requested_ is
    // still false while they run.
    store_->flush();
    quit_requested_ = true;
}

void World::set_focus(bool focused) {
    broadcast([focused](Component& c) { c.on_application_focus(focused); }, "on_application_focus");
    if (!focused) store_->flush();
}

void World::set_paused(bool paused) {
    broadcast([paused](Component& c) { c.on_application_pause(paused); }, "on_application_pause");
    if (paused) store_->flush();
}

}  // namespace engine
