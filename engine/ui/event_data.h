#pragma once
// What the event system hands to interface handlers: the base record, the pointer record and
// one interface raycast hit.

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {

class Object;
class Graphic;
class Canvas;
class EventSystem;

/// One interface element under a screen point or ray.
struct RaycastResult {
    Ref<Object> object;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;        ///< the root canvas the element belongs to
    Vec2 screen_position{0.0f};
    Vec3 world_position{0.0f};  ///< the hit point (world canvases); the screen point with z 0 otherwise
    float distance = 0.0f;      ///< along the ray (world canvases)
    int sort_order = 0;         ///< of the canvas that orders the element
    int depth = 0;              ///< drawing position within its root canvas (later is in front)
    int index = 0;              ///< position in the front-first list

    bool valid() const { return object.alive(); }
};

enum class PointerButton { Left, Right, Middle };

/// Passed to select, deselect and submit handlers.
struct BaseEventData {
    BaseEventData() = default;
    explicit BaseEventData(Ref<EventSystem> system) : event_system(std::move(system)) {}
    virtual ~BaseEventData() = default;

    Ref<EventSystem> event_system;
    /// A handler may mark the event as dealt with.
    bool used = false;
};

/// Passed to pointer handlers: where the pointer is and what it pressed.
struct PointerEventData : BaseEventData {
    using BaseEventData::BaseEventData;

    Vec2 position{0.0f};
    Vec2 delta{0.0f};
    PointerButton button = PointerButton::Left;
    Vec2 press_position{0.0f};
    /// The element the pointer is over, and every object it has entered.
    Ref<Object> pointer_enter;
    std::vector<Ref<Object>> hovered;
    /// The object that took the press (a down or click handler), and the one actually hit.
    Ref<Object> pointer_press;
    Ref<Object> raw_pointer_press;
    /// The object receiving drags, and whether a drag is under way.
    Ref<Object> pointer_drag;
    bool dragging = false;
    bool eligible_for_click = false;
    double click_time = 0.0;
    RaycastResult pointer_current_raycast;
    RaycastResult pointer_press_raycast;
};

}  // namespace engine
