// The physics world's contacts and messages: the touching pairs found in Bullet's contact
// points after each step, and the trigger and collision messages they turn into.

#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using detail::PhysicsHandle;

namespace {

// Message names, used as the sites of guarded deliveries.
constexpr const char* kTriggerSites[] = {"on_trigger_exit", "on_trigger_enter", "on_trigger_stay"};
constexpr const char* kCollisionSites[] = {"on_collision_exit", "on_collision_enter", "on_collision_stay"};

}  // namespace

void PhysicsWorld::gather_touches() {
    touches_.clear();
    points_.clear();
    raw_points_.clear();
    raw_order_.clear();
    // Whether a component on the collider's object, or on its body's, takes the stay `phase`.
    auto hears_stays = [](const Collider& c, unsigned phase) {
        unsigned phases = c.object().component_phases();
        if (c.owner_) phases |= c.owner_->object().component_phases();
        return (phases & phase) != 0;
    };
    btCollisionDispatcher& d = bt_->dispatcher;
    const int manifolds = d.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        const PhysicsHandle* h0 = detail::handle_of(m->getBody0());
        const PhysicsHandle* h1 = detail::handle_of(m->getBody1());
        if (!h0 || !h1) continue;
        // Two sides at rest (asleep or static) have nothing new to say to each other.
        const bool resting = !m->getBody0()->isActive() && !m->getBody1()->isActive();
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            if (pt.getDistance() > kContactOffset) continue;
            Collider* c0 = collider_at(*h0, pt.m_index0);
            Collider* c1 = collider_at(*h1, pt.m_index1);
            if (!c0 || !c1 || c0->owner_ == c1->owner_ || !matrix_.collide(c0->layer_, c1->layer_)) continue;
            const bool swap = c1->id_ < c0->id_;
            RawPoint& r = raw_points_.emplace_back();
            r.a = swap ? c1 : c0;
            r.b = swap ? c0 : c1;
            r.key = ContactTracker::key_of(*r.a, *r.b);
            r.resting = resting;
            raw_order_.emplace_back(r.key, static_cast<std::uint32_t>(raw_points_.size() - 1));
            r.point = swap ? TouchPoint{pt.m_positionWorldOnB, pt.m_positionWorldOnA, -pt.m_normalWorldOnB, pt.getDistance()}
                           : TouchPoint{pt.m_positionWorldOnA, pt.m_positionWorldOnB, pt.m_normalWorldOnB, pt.getDistance()};
        }
    }
    // Each pair's points side by side, in the order Bullet gave them (the small keys are sorted,
    // not the points).
    std::sort(raw_order_.begin(), raw_order_.end());
    for (std::size_t i = 0; i < raw_order_.size();) {
        const RawPoint& first = raw_points_[raw_order_[i].second];
        ContactTracker::Touch t;
        t.a = first.a;
        t.b = first.b;
        t.key = first.key;
        t.trigger = first.a->built_trigger_ || first.b->built_trigger_;
        const unsigned stay = t.trigger ? detail::TriggerStayPhase : detail::CollisionStayPhase;
        t.stays = !first.resting && (hears_stays(*first.a, stay) || hears_stays(*first.b, stay));
        t.first_point = static_cast<std::uint32_t>(points_.size());
        for (; i < raw_order_.size() && raw_order_[i].first == first.key; ++i) {
            if (t.trigger) continue;
            points_.push_back(raw_points_[raw_order_[i].second].point);
            ++t.point_count;
        }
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

bool takes(const Object& o, unsigned phase) {
    if (phase == 0) return true;
    for (const auto& c : o.components())
        if (c->has_phase(phase)) return true;
    return false;
}

}  // namespace

void PhysicsWorld::deliver_side(const ContactTracker::Event& ev, Collider& receiver, Collider& other, bool receiver_is_a) {
    Object& own = receiver.object();
    // A collider of a compound body speaks for the body too.
    RigidBody* body = receiver.owner_;
    Object* body_object = body && &body->object() != &own ? &body->object() : nullptr;
    const unsigned stay = stay_phase(ev);
    const bool own_takes = takes(own, stay);
    const bool body_takes = body_object && takes(*body_object, stay);
    if (!own_takes && !body_takes) return;
    if (!ev.trigger) fill_collision(ev, receiver, other, receiver_is_a);
    if (own_takes) send(own, ev, other);
    if (ev.dead) return;
    if (body_takes) send(*body_object, ev, other);
}

void PhysicsWorld::fill_collision(const ContactTracker::Event& ev, Collider& receiver, Collider& other, bool receiver_is_a) {
    Collision& c = scratch_;
    c.collider = &other;
    c.object = &other.object();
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
    const std::shared_ptr<LifeToken> life = to.life();
    const std::size_t phase = static_cast<std::size_t>(ev.phase);
    const char* site = ev.trigger ? kTriggerSites[phase] : kCollisionSites[phase];
    const unsigned stay = stay_phase(ev);
    // Components added by a handler hear from the next message on; the list itself lives until
    // the end of the frame even when the object is destroyed.
    const auto& components = to.components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!life->alive || ev.dead || !to.active_in_hierarchy() || to.pending_destroy()) return;
        Component* comp = components[i].get();
        if (comp->pending_destroy() || (stay && !comp->has_phase(stay))) continue;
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
