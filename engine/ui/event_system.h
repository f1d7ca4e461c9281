#pragma once
// The interface's event system: the selected control, interface raycasts, and a mouse-like
// pointer that the caller moves and presses (the headless runner, tests). Pointer events go to
// the handler found on the object under the pointer or its nearest ancestor.

#include <vector>

#include "engine/core/component.h"
#include "engine/math/ray.h"
#include "engine/ui/event_data.h"

namespace engine {

class EventSystem : public Component {
public:
    /// The most recently enabled event system that is still enabled and active, or none.
    static Ref<EventSystem> current(World& world);

    // ---- selection ----
    Ref<Object> selected() const { return selected_; }
    /// Deselects the old control and selects the new one (nullptr clears). A change asked for
    /// while a change is being sent is refused and logged.
    void set_selected(Object* object);
    void clear_selected() { set_selected(nullptr); }
    /// Sends a submit to the selected control or its nearest ancestor with a submit handler.
    bool submit();

    // ---- raycasts ----
    std::vector<RaycastResult> raycast_all(const Vec2& screen) const;
    std::vector<RaycastResult> raycast_all(const Ray& ray) const;

    // ---- the pointer ----
    const PointerEventData& pointer() const { return pointer_; }
    /// Moves the pointer: exits the objects it left, enters the new ones, drags what it holds.
    void pointer_move(const Vec2& screen);
    void pointer_down(PointerButton button = PointerButton::Left);
    void pointer_up(PointerButton button = PointerButton::Left);
    /// Move, press and release at a screen point.
    void pointer_click(const Vec2& screen, PointerButton button = PointerButton::Left);
    /// Puts the pointer on an object as if a raycast met it first (at its screen centre when
    /// that is known); nullptr takes it off every object.
    void point_at(Object* target);
    bool is_pointer_down() const { return pressed_; }
    /// The pointer is over some interface element.
    bool is_pointer_over_element() const { return pointer_.pointer_enter.alive(); }
    /// Pixels the pointer must move while pressed before a drag begins.
    float drag_threshold() const { return drag_threshold_; }
    void set_drag_threshold(float pixels) { drag_threshold_ = pixels < 0.0f ? 0.0f : pixels; }

    void on_enable() override;
    void on_disable() override;

private:
    void bind_pointer();
    void hover(Object* target);
    void drag();

    Ref<Object> selected_;
    bool selecting_ = false;
    PointerEventData pointer_;
    bool pressed_ = false;
    float drag_threshold_ = 10.0f;
};

}  // namespace engine
