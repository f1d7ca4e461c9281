#pragma once
// Hands the physics and pointer messages that reach its object's collider to callback lists set
// in the scene. Each entry answers one kind of event and carries a list for each kind of
// argument; an event calls, in every entry of its kind in list order, only the list that takes
// its argument (the collision, the other collider, or the pointer's event data).

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collision.h"
#include "engine/ui/actions.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Collider;
}

enum class PhysicsEventType : int {
    CollisionEnter = 0,
    CollisionExit = 1,
    CollisionStay = 2,
    MouseDown = 3,
    MouseDrag = 4,
    MouseEnter = 5,
    MouseExit = 6,
    MouseUp = 7,
    MouseUpAsButton = 8,
    TriggerEnter = 9,
    TriggerExit = 10,
    TriggerStay = 11,
};

/// Callbacks of the pointer events, with the event data.
class EmptyTriggerEvent : public engine::BasicActions<engine::PointerEventData&> {};
/// Callbacks of the trigger events, with the other collider.
class ColliderTriggerEvent : public engine::BasicActions<engine::Collider&> {};
/// Callbacks of the collision events, with the collision.
class CollisionTriggerEvent : public engine::BasicActions<const engine::Collision&> {};

class PhysicsEventTrigger : public engine::Component,
                            public engine::PointerDownHandler,
                            public engine::DragHandler,
                            public engine::PointerEnterHandler,
                            public engine::PointerExitHandler,
                            public engine::PointerUpHandler,
                            public engine::PointerClickHandler {
public:
    /// One configured reaction.
    struct Entry {
        PhysicsEventType eventID = PhysicsEventType::MouseDown;
        EmptyTriggerEvent genericCallback;
        ColliderTriggerEvent colliderCallback;
        CollisionTriggerEvent collisionCallback;
    };

    /// The entries (scene data).
    std::vector<Entry>& triggers() { return m_Delegates; }
    void set_triggers(std::vector<Entry> entries) { m_Delegates = std::move(entries); }

    void DispatchEvent(PhysicsEventType eventID, const engine::Collision& collision);
    void DispatchEvent(PhysicsEventType eventID, engine::Collider& collider);
    void DispatchEvent(PhysicsEventType eventID, engine::PointerEventData& data);

    void on_collision_enter(const engine::Collision& c) override;
    void on_collision_stay(const engine::Collision& c) override;
    void on_collision_exit(const engine::Collision& c) override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    void on_pointer_down(engine::PointerEventData& data) override;
    void on_drag(engine::PointerEventData& data) override;
    void on_pointer_enter(engine::PointerEventData& data) override;
    void on_pointer_exit(engine::PointerEventData& data) override;
    void on_pointer_up(engine::PointerEventData& data) override;
    void on_pointer_click(engine::PointerEventData& data) override;

private:
    /// The pointer event `eventID` with new event data for the current event system.
    void Pointer(PhysicsEventType eventID);
    template <class List, class Arg>
    void Dispatch(PhysicsEventType eventID, List Entry::*list, Arg& arg);

    std::vector<Entry> m_Delegates;
};
