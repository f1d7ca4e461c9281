/*
 * Keeps the selection and one simulated pointer, and turns moves and presses into handler calls. A
 * move raycasts, updates the hovered chain and continues any drag; a press records which objects
 * take the click and the drag; a release uses those records and then clears them. One pointer
 * record is shared by all these steps, so the pointer has to be placed before it is pressed.
 * World-wide, enabled systems are listed so that the current one can be found.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_raycast.h"

namespace engine {

namespace {
/// The enabled event systems of a world, in enabling order.
struct EnabledEventSystems {
    explicit EnabledEventSystems(World&) {}
    std::vector<Ref<EventSystem>> list;
};

bool holds(const std::vector<Ref<Object>>& list, const Object* o) {
    return std::any_of(list.begin(), list.end(), [o](const Ref<Object>& r) { return r.get() == o; });
}
}  // namespace

Ref<EventSystem> EventSystem::current(World& world) {
    auto& list = world.service<EnabledEventSystems>().list;
    // Searched from the back so that the latest enabled system wins; disabling it hands over to
    // the one before.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && (*it)->is_active_and_enabled()) return *it;
    return {};
}

void EventSystem::on_enable() { world().service<EnabledEventSystems>().list.emplace_back(this); }

void EventSystem::on_disable() {
    auto& list = world().service<EnabledEventSystems>().list;
    // Entries whose system is gone are dropped along with this one.
    std::erase_if(list, [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
}

// ---------------------------------------------------------------- selection

void EventSystem::set_selected(Object* object) {
    // Select and deselect handlers run inside this call, so a handler that changes the selection
    // would otherwise re-enter it halfway.
    if (selecting_) {
        world().log().warning("selection change refused while another one is being sent");
        return;
    }
    if (object == selected_.get()) return;
    selecting_ = true;
    BaseEventData data{Ref<EventSystem>(this)};
    if (Object* old = selected_.get()) execute_on<DeselectHandler>(*old, data);
    // Deselect handlers still see the old control as selected; select handlers already see the new
    // one.
    selected_ = Ref<Object>(object);
    if (object) execute_on<SelectHandler>(*object, data);
    selecting_ = false;
}

bool EventSystem::submit() {
    Object* target = selected_.get();
    if (!target) return false;
    BaseEventData data{Ref<EventSystem>(this)};
    // True means a handler was found, whatever it did with the event.
    return execute_event<SubmitHandler>(*target, data) != nullptr;
}

// ---------------------------------------------------------------- raycasts

std::vector<RaycastResult> EventSystem::raycast_all(const Vec2& screen) const { return raycast_ui(world(), screen); }
std::vector<RaycastResult> EventSystem::raycast_all(const Ray& ray) const { return raycast_ui(world(), ray); }

// ---------------------------------------------------------------- the pointer

void EventSystem::bind_pointer() { pointer_.event_system = Ref<EventSystem>(this); }

void EventSystem::hover(Object* target) {
    std::vector<Ref<Object>> chain;
    // The chain runs from the target up to its root. Moving between two children of one panel
    // exits the first and enters the second, while the panel, in both chains, hears nothing.
    for (Object* o = target; o; o = o->parent()) chain.emplace_back(o);
    // Leave what the pointer is no longer over (deepest first), then enter what is new.
    std::vector<Ref<Object>> left = pointer_.hovered;
    pointer_.pointer_enter = Ref<Object>(target);
    for (auto& o : left)
        if (o && !holds(chain, o.get())) execute_on<PointerExitHandler>(*o, pointer_);
    for (auto& o : chain)
        if (o && !holds(left, o.get())) execute_on<PointerEnterHandler>(*o, pointer_);
    // Stored last, so handlers called above still see the previous hovered list, though
    // pointer_enter is already the new target.
    pointer_.hovered = std::move(chain);
}

void EventSystem::drag() {
    Object* target = pointer_.pointer_drag.get();
    if (!target) return;
    if (!pointer_.dragging) {
        // Measured from the press point, not the last move: with the default threshold of 10, a
        // press at (0, 0) starts dragging at (6, 8), exactly 10 away, but not at (6, 7).
        if (glm::length(pointer_.position - pointer_.press_position) < drag_threshold_) return;
        pointer_.dragging = true;
        execute_on<BeginDragHandler>(*target, pointer_);
        // Dragging something other than what took the press cancels the press's click.
        if (Object* press = pointer_.pointer_press.get(); press != target) {
            // The release is sent now because the press is forgotten just below, so pointer_up
            // will not send it again.
            if (press) execute_on<PointerUpHandler>(*press, pointer_);
            pointer_.eligible_for_click = false;
            pointer_.pointer_press.reset();
        }
    }
    // Read afresh because the begin handler may have destroyed the target or ended the press.
    if (pointer_.pointer_drag) execute_on<DragHandler>(*pointer_.pointer_drag, pointer_);
}

void EventSystem::pointer_move(const Vec2& screen) {
    bind_pointer();
    pointer_.delta = screen - pointer_.position;
    pointer_.position = screen;
    auto results = raycast_all(screen);
    // The list is front first, so its first entry is what the pointer hits; an empty result takes
    // the pointer off everything.
    pointer_.pointer_current_raycast = results.empty() ? RaycastResult{} : results.front();
    hover(pointer_.pointer_current_raycast.object.get());
    if (pressed_) drag();
}

void EventSystem::point_at(Object* target) {
    bind_pointer();
    RaycastResult hit;
    hit.object = Ref<Object>(target);
    if (target) {
        auto rt = target->get_component<RectTransform>();
        auto canvas = Canvas::of(*target);
        if (rt && canvas)
            if (auto at = canvas->to_screen(*target, rt->rect().center())) {
                // Reached only when the canvas can give a screen point; for a world canvas the
                // pointer keeps its old position and only the hovered object changes.
                pointer_.delta = *at - pointer_.position;
                pointer_.position = *at;
            }
        hit.canvas = canvas;
    }
    hit.screen_position = pointer_.position;
    pointer_.pointer_current_raycast = hit;
    hover(target);
    if (pressed_) drag();
}

void EventSystem::pointer_down(PointerButton button) {
    // One press at a time: a second button is ignored until the first is released.
    if (pressed_) return;
    bind_pointer();
    pressed_ = true;
    pointer_.button = button;
    pointer_.used = false;
    pointer_.eligible_for_click = true;
    pointer_.dragging = false;
    pointer_.press_position = pointer_.position;
    pointer_.pointer_press_raycast = pointer_.pointer_current_raycast;
    pointer_.click_time = world().time().real_time;

    Object* over = pointer_.pointer_enter.get();
    // Pressing anywhere but the selected control takes the selection away from it.
    Object* selects = over ? find_event_handler<SelectHandler>(*over) : nullptr;
    // Pressing empty space finds no select handler and so clears the selection too. Nothing is
    // selected here; that is left to handlers.
    if (selects != selected_.get()) clear_selected();

    Object* press = over ? execute_event<PointerDownHandler>(*over, pointer_) : nullptr;
    // Without a down handler, the click handler's object takes the press, so that the release can
    // match it.
    if (!press && over) press = find_event_handler<PointerClickHandler>(*over);
    pointer_.pointer_press = Ref<Object>(press);
    pointer_.raw_pointer_press = Ref<Object>(over);
    pointer_.pointer_drag = Ref<Object>(over ? find_event_handler<DragHandler>(*over) : nullptr);
}

void EventSystem::pointer_up(PointerButton button) {
    if (!pressed_ || button != pointer_.button) return;
    bind_pointer();
    // Cleared before the handlers run, so they see the pointer as up and a nested release returns
    // at once.
    pressed_ = false;
    Object* over = pointer_.pointer_enter.get();
    // Goes to the object that took the press, even if the pointer has since moved elsewhere.
    if (Object* press = pointer_.pointer_press.get()) execute_on<PointerUpHandler>(*press, pointer_);
    Object* clicks = over ? find_event_handler<PointerClickHandler>(*over) : nullptr;
    // A click needs the handler under the pointer now to be the object that took the press;
    // releasing elsewhere sends only the up.
    if (clicks && pointer_.eligible_for_click && pointer_.pointer_press.get() == clicks)
        execute_on<PointerClickHandler>(*clicks, pointer_);
    if (pointer_.dragging)
        if (Object* dragged = pointer_.pointer_drag.get()) execute_on<EndDragHandler>(*dragged, pointer_);
    pointer_.pointer_press.reset();
    pointer_.raw_pointer_press.reset();
    pointer_.pointer_drag.reset();
    pointer_.dragging = false;
    pointer_.eligible_for_click = false;
}

void EventSystem::pointer_click(const Vec2& screen, PointerButton button) {
    // The move comes first because the press acts on whatever it found under the pointer.
    pointer_move(screen);
    pointer_down(button);
    pointer_up(button);
}

}  // namespace engine
