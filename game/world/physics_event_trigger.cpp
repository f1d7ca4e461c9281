/*
 * Engine messages are translated into an event kind and passed to a DispatchEvent overload, whose
 * argument type picks the callback list. The overloads share Dispatch, which walks the entries and
 * runs the chosen list of those that match. Pointer messages take one step more, through Pointer,
 * which builds the event data they hand on.
 */
#include "game/world/physics_event_trigger.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/event_system.h"

// The list is read again at every step, so that entries added by a callback are reached in the
// same walk. Each list runs from a copy: a callback that adds entries may move the others.
template <class List, class Arg>
void PhysicsEventTrigger::Dispatch(PhysicsEventType eventID, List Entry::*list, Arg& arg) {
    // An index stays usable when a callback makes the vector grow, where an iterator could be left
    // dangling. If a callback shortens the list, the fresh size ends the walk in time.
    for (std::size_t i = 0; i < m_Delegates.size(); ++i) {
        if (m_Delegates[i].eventID != eventID) continue;
        const List callbacks = m_Delegates[i].*list;
        callbacks.invoke(world(), arg);
    }
}

void PhysicsEventTrigger::DispatchEvent(PhysicsEventType eventID,
                                        const engine::Collision& collision) {
    // Arg is deduced as a const type here, which fits the const reference that the collision
    // callbacks take.
    Dispatch(eventID, &Entry::collisionCallback, collision);
}

void PhysicsEventTrigger::DispatchEvent(PhysicsEventType eventID, engine::Collider& collider) {
    Dispatch(eventID, &Entry::colliderCallback, collider);
}

void PhysicsEventTrigger::DispatchEvent(PhysicsEventType eventID, engine::PointerEventData& data) {
    // The list follows from the argument's type, not from eventID, so a pointer kind has to be
    // sent with pointer data to reach genericCallback.
    Dispatch(eventID, &Entry::genericCallback, data);
}

void PhysicsEventTrigger::Pointer(PhysicsEventType eventID) {
    // This data is local and ends with the call, so a callback must not keep a reference to it.
    engine::PointerEventData data(engine::EventSystem::current(world()));
    DispatchEvent(eventID, data);
}

void PhysicsEventTrigger::on_collision_enter(const engine::Collision& c) {
    DispatchEvent(PhysicsEventType::CollisionEnter, c);
}
void PhysicsEventTrigger::on_collision_stay(const engine::Collision& c) {
    DispatchEvent(PhysicsEventType::CollisionStay, c);
}
void PhysicsEventTrigger::on_collision_exit(const engine::Collision& c) {
    DispatchEvent(PhysicsEventType::CollisionExit, c);
}
void PhysicsEventTrigger::on_trigger_enter(engine::Collider& other) {
    DispatchEvent(PhysicsEventType::TriggerEnter, other);
}
void PhysicsEventTrigger::on_trigger_stay(engine::Collider& other) {
    DispatchEvent(PhysicsEventType::TriggerStay, other);
}
void PhysicsEventTrigger::on_trigger_exit(engine::Collider& other) {
    DispatchEvent(PhysicsEventType::TriggerExit, other);
}
// The incoming data is left unnamed in the pointer handlers: callbacks receive what Pointer
// builds, not the details of this message.
void PhysicsEventTrigger::on_pointer_down(engine::PointerEventData&) {
    Pointer(PhysicsEventType::MouseDown);
}
void PhysicsEventTrigger::on_drag(engine::PointerEventData&) {
    Pointer(PhysicsEventType::MouseDrag);
}
void PhysicsEventTrigger::on_pointer_enter(engine::PointerEventData&) {
    Pointer(PhysicsEventType::MouseEnter);
}
void PhysicsEventTrigger::on_pointer_exit(engine::PointerEventData&) {
    Pointer(PhysicsEventType::MouseExit);
}
void PhysicsEventTrigger::on_pointer_up(engine::PointerEventData&) {
    Pointer(PhysicsEventType::MouseUp);
}
// A click has its own kind, so entries for MouseUp do not answer it.
void PhysicsEventTrigger::on_pointer_click(engine::PointerEventData&) {
    Pointer(PhysicsEventType::MouseUpAsButton);
}
