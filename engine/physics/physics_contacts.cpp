// The physics world's contacts and messages: the touching pairs found in Bullet's contact
// points after each step, and the trigger and collision messages they turn into.

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <string_view>

#include "engine/core/object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/key_sort.h"
#include "engine/physics/manifold_prefetch.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using detail::PhysicsHandle;

namespace detail {

namespace {
/// Reads where the fields lie on an object of its own.
struct CollisionObjectLayout : btCollisionObject {
    std::ptrdiff_t from_start(const void* field) const {
        return static_cast<const char*>(field) - reinterpret_cast<const char*>(this);
    }
    CollisionObjectOffsets offsets() const {
        return {from_start(&m_activationState1), from_start(&m_userObjectPointer)};
    }
};
}  // namespace

CollisionObjectOffsets collision_object_offsets() { return CollisionObjectLayout().offsets(); }

}  // namespace detail

namespace {

// Message names, used as the sites of guarded deliveries.
constexpr std::string_view kTriggerSites[] = {"on_trigger_exit", "on_trigger_enter", "on_trigger_stay"};
constexpr std::string_view kCollisionSites[] = {"on_collision_exit", "on_collision_enter", "on_collision_stay"};

}  // namespace

void PhysicsWorld::gather_touches() {
    touches_.clear();
    points_.clear();
    runs_.clear();
    run_order_.clear();
    // Whether a component on the collider's object, or on its body's, takes the stay `phase`.
    auto hears_stays = [](const Collider& c, unsigned phase) { return ((c.own_heard_ | c.body_heard_) & phase) != 0; };
    // The collider behind every point of the side, when the side has only one.
    auto single = [](const PhysicsHandle& h, Collider*& c) {
        if (h.compound) return false;
        c = h.collider ? h.collider : h.only;
        return true;
    };
    auto touching = [](const btManifoldPoint& pt) { return pt.getDistance() <= kContactOffset; };
    // The manifold's touching points in [from, to) that belong to the pair c0-c1, copied out as
    // the pair's `a` sees them (none for a trigger), so that each manifold is read once.
    auto add_run = [&](const btPersistentManifold* m, Collider* c0, Collider* c1, int from, int to, bool resting) {
        if (!c0 || !c1 || c0->owner_ == c1->owner_ || !matrix_.collide(c0->layer_, c1->layer_)) return;
        const bool swap = c1->id_ < c0->id_;
        Run& r = runs_.emplace_back();
        r.a = swap ? c1 : c0;
        r.b = swap ? c0 : c1;
        r.resting = resting;
        r.first_point = static_cast<std::uint32_t>(points_.size());
        if (!r.a->built_trigger_ && !r.b->built_trigger_)
            for (int k = from; k < to; ++k) {
                const btManifoldPoint& pt = m->getContactPoint(k);
                if (!touching(pt)) continue;
                points_.push_back(swap ? TouchPoint{pt.m_positionWorldOnB, pt.m_positionWorldOnA, -pt.m_normalWorldOnB,
                                                    pt.getDistance()}
                                       : TouchPoint{pt.m_positionWorldOnA, pt.m_positionWorldOnB, pt.m_normalWorldOnB,
                                                    pt.getDistance()});
            }
        r.point_count = static_cast<std::uint32_t>(points_.size()) - r.first_point;
        run_order_.push_back({ContactTracker::key_of(*r.a, *r.b), static_cast<std::uint32_t>(runs_.size() - 1)});
    };
    btCollisionDispatcher& d = bt_->dispatcher;
    const int manifolds = d.getNumManifolds();
    btPersistentManifold* const* all = d.getInternalManifoldPointer();
    for (int i = 0; i < manifolds; ++i) {
        detail::prefetch_ahead(all, i, manifolds);
        const btPersistentManifold* m = all[i];
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const PhysicsHandle* h0 = detail::handle_of(m->getBody0());
        const PhysicsHandle* h1 = detail::handle_of(m->getBody1());
        if (!h0 || !h1) continue;
        // Two sides at rest (asleep or static) have nothing new to say to each other.
        const bool resting = !m->getBody0()->isActive() && !m->getBody1()->isActive();
        Collider* c0 = nullptr;
        Collider* c1 = nullptr;
        if (single(*h0, c0) && single(*h1, c1)) {
            for (int k = 0; k < n; ++k)
                if (touching(m->getContactPoint(k))) {
                    add_run(m, c0, c1, k, n, resting);
                    break;
                }
            continue;
        }
        // A compound body: each point names the collider it belongs to.
        for (int k = 0; k < n; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (touching(pt)) add_run(m, collider_at(*h0, pt.m_index0), collider_at(*h1, pt.m_index1), k, k + 1, resting);
        }
    }
    // Each pair's runs side by side, in the order Bullet gave them.
    detail::sort_by_key(run_order_, run_scratch_);
    for (std::size_t i = 0; i < run_order_.size();) {
        const std::uint64_t key = run_order_[i].key;
        const Run& first = runs_[run_order_[i].index];
        ContactTracker::Touch t;
        t.a = first.a;
        t.b = first.b;
        t.key = key;
        t.trigger = first.a->built_trigger_ || first.b->built_trigger_;
        const unsigned stay = t.trigger ? detail::TriggerStayPhase : detail::CollisionStayPhase;
        t.stays = !first.resting && (hears_stays(*first.a, stay) || hears_stays(*first.b, stay));
        std::size_t end = i + 1;
        while (end < run_order_.size() && run_order_[end].key == key) ++end;
        if (end == i + 1) {
            // One run (one manifold between two single colliders): its points as they were copied.
            t.first_point = first.first_point;
            t.point_count = first.point_count;
        } else {
            // Points of a compound body's several runs, put one after another.
            std::uint32_t count = 0;
            for (std::size_t j = i; j < end; ++j) count += runs_[run_order_[j].index].point_count;
            t.first_point = static_cast<std::uint32_t>(points_.size());
            t.point_count = count;
            points_.reserve(points_.size() + count);
            for (std::size_t j = i; j < end; ++j) {
                const Run& r = runs_[run_order_[j].index];
                for (std::uint32_t k = 0; k < r.point_count; ++k) points_.push_back(points_[r.first_point + k]);
            }
        }
        i = end;
        touches_.push_back(t);
    }
}

void PhysicsWorld::deliver_events() {
    delivering_ = true;
    for (current_event_ = 0; current_event_ < events_.size(); ++current_event_) {
        const ContactTracker::Event& ev = events_[current_event_];
        if (ev.dead) continue;
        deliver_side(ev, *ev.a, *ev.b, true);
        if (ev.dead) continue;
        deliver_side(ev, *ev.b, *ev.a, false);
    }
    delivering_ = false;
    events_.clear();
}

namespace {

/// A stay is sent only to components that take it; the rest of the message work is skipped for
/// objects where none does.
unsigned stay_phase(const ContactTracker::Event& ev) {
    if (ev.phase != ContactTracker::Phase::Stay) return 0;
    return ev.trigger ? detail::TriggerStayPhase : detail::CollisionStayPhase;
}

/// Whether the object may have a component that takes the message: the object keeps the phases
/// of every component it was given, so this errs only towards a look that finds no one (after
/// such a component went), and the components are asked one by one as the message goes out.
bool takes(unsigned heard, unsigned phase) { return phase == 0 || (heard & phase) != 0; }

}  // namespace

void PhysicsWorld::deliver_side(const ContactTracker::Event& ev, Collider& receiver, Collider& other, bool receiver_is_a) {
    // A collider of a compound body speaks for the body too.
    const unsigned stay = stay_phase(ev);
    const bool own_takes = takes(receiver.own_heard_, stay);
    const bool body_takes = receiver.body_apart_ && takes(receiver.body_heard_, stay);
    if (!own_takes && !body_takes) return;
    // Taken before any handler runs: a handler may take the body away from the collider.
    Object* body_object = body_takes ? &receiver.owner_->object() : nullptr;
    if (!ev.trigger) fill_collision(ev, receiver, other, receiver_is_a);
    if (own_takes) send(*receiver.own_object_, ev, other);
    if (ev.dead) return;
    if (body_object) send(*body_object, ev, other);
}

void PhysicsWorld::fill_collision(const ContactTracker::Event& ev, Collider& receiver, Collider& other, bool receiver_is_a) {
    Collision& c = scratch_;
    c.collider = &other;
    c.object = other.own_object_;
    c.body = other.owner_;
    c.contacts.clear();
    if (ev.touch >= 0) {
        const auto& t = touches_[static_cast<std::size_t>(ev.touch)];
        const btScalar sign = receiver_is_a ? 1.0f : -1.0f;
        for (std::uint32_t i = 0; i < t.point_count; ++i) {
            const TouchPoint& p = points_[t.first_point + i];
            c.contacts.push_back({bullet::to_vec3((p.on_a + p.on_b) * 0.5f), bullet::to_vec3(p.normal * sign),
                                  static_cast<float>(p.distance), &receiver, &other});
        }
    }
    auto velocity = [](const Collider& x) { return x.owner_ ? x.owner_->velocity_before_step_ : Vec3(0.0f); };
    c.relative_velocity = velocity(other) - velocity(receiver);
}

void PhysicsWorld::send(Object& to, const ContactTracker::Event& ev, Collider& other) {
    if (!to.active_in_hierarchy() || to.pending_destroy()) return;
    const std::size_t phase = static_cast<std::size_t>(ev.phase);
    const std::string_view site = ev.trigger ? kTriggerSites[phase] : kCollisionSites[phase];
    const unsigned stay = stay_phase(ev);
    // Components added by a handler hear from the next message on; the list itself lives until
    // the end of the frame even when the object is destroyed.
    const auto& components = to.components();
    const std::vector<unsigned>& phases = to.phases_by_component();
    std::size_t end = components.size();
    if (stay)
        while (end > 0 && !(phases[end - 1] & stay)) --end;
    // A handler may destroy the object at once: its life token is held from the first handler
    // that another may follow, and read after each handler that ran. Before the first, the
    // object's own flags tell: a deleted object is marked as waiting to be destroyed.
    std::shared_ptr<LifeToken> held;
    bool ran = false;
    for (std::size_t i = 0; i < end; ++i) {
        if ((ran && !held->alive) || ev.dead || !to.active_in_hierarchy() || to.pending_destroy()) return;
        if (phases[i] & detail::DyingMark) continue;
        if (stay && !(phases[i] & stay)) continue;
        Component* comp = components[i].get();
        if (!held && i + 1 < end) held = to.life();
        ran = true;
        world_.guarded(site, [&] {
            if (ev.trigger) {
                switch (ev.phase) {
                    case ContactTracker::Phase::Enter: comp->on_trigger_enter(other); break;
                    case ContactTracker::Phase::Stay: comp->on_trigger_stay(other); break;
                    case ContactTracker::Phase::Exit: comp->on_trigger_exit(other); break;
                }
                return;
            }
            scratch_.body = other.owner_;
            switch (ev.phase) {
                case ContactTracker::Phase::Enter: comp->on_collision_enter(scratch_); break;
                case ContactTracker::Phase::Stay: comp->on_collision_stay(scratch_); break;
                case ContactTracker::Phase::Exit: comp->on_collision_exit(scratch_); break;
            }
        });
    }
}
}  // namespace engine
