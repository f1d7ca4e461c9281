/*
 * Tracks the pointer and selection flags of a control from the event handlers and derives its
 * state from them on request, so no state is stored that could go stale. Derived controls use
 * pointer_fraction() to turn a pointer position into a place on their rectangle.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Selectable::is_interactable() const {
    return interactable_ && is_active_and_enabled() && CanvasGroup::interactable_at(object());
}

SelectionState Selectable::state() const {
    // The order is the priority: a selected control under the pointer reads as Selected, not
    // Highlighted, and a press dragged off the control no longer reads as Pressed.
    if (!is_interactable()) return SelectionState::Disabled;
    if (pointer_down_ && pointer_inside_) return SelectionState::Pressed;
    if (has_selection_) return SelectionState::Selected;
    if (pointer_inside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::select() {
    if (auto es = EventSystem::current(world())) es->set_selected(&object());
}

void Selectable::on_pointer_enter(PointerEventData&) { pointer_inside_ = true; }
void Selectable::on_pointer_exit(PointerEventData&) { pointer_inside_ = false; }

void Selectable::on_pointer_down(PointerEventData& data) {
    if (data.button != PointerButton::Left || !is_interactable()) return;
    select();
    pointer_down_ = true;
}

void Selectable::on_pointer_up(PointerEventData& data) {
    // Not tied to is_interactable(), so a control switched off during a press still lets go.
    if (data.button == PointerButton::Left) pointer_down_ = false;
}

void Selectable::on_select(BaseEventData&) { has_selection_ = true; }
void Selectable::on_deselect(BaseEventData&) { has_selection_ = false; }

void Selectable::on_disable() {
    // Only the pointer flags are reset here; has_selection_ changes through on_select() and
    // on_deselect().
    pointer_inside_ = false;
    pointer_down_ = false;
}

std::optional<Vec2> Selectable::pointer_fraction(const PointerEventData& data) const {
    auto rt = get_component<RectTransform>();
    auto canvas = Canvas::of(object());
    if (!rt || !canvas) return std::nullopt;
    std::optional<Vec2> local;
    if (auto hit = canvas->locate(object(), data.position)) {
        local = hit->local;
    } else if (canvas->render_mode() == CanvasMode::World && data.pointer_current_raycast.valid()) {
        // No event camera: place the pointer by the world point it hit.
        local = Vec2(transform().inverse_transform_point(data.pointer_current_raycast.world_position));
    }
    Rect r = rt->rect();
    // A zero side would divide by zero below. For a rectangle from -50 to 50, a local x of 25
    // gives 0.75.
    if (!local || r.size.x == 0.0f || r.size.y == 0.0f) return std::nullopt;
    return (*local - r.min) / r.size;
}

}  // namespace engine
