#pragma once
// The base of the usable controls (buttons, sliders, scroll bars): whether it can be used, and
// whether the pointer is over it, pressing it, or it is the selected control.

#include <optional>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }
    /// Interactable, enabled on an active object, and allowed by the canvas groups above.
    bool is_interactable() const;

    bool is_pointer_inside() const { return pointer_inside_; }
    bool is_pointer_down() const { return pointer_down_; }
    bool has_selection() const { return has_selection_; }
    SelectionState state() const;

    /// Makes this the current event system's selected control.
    void select();

    void on_pointer_enter(PointerEventData& data) override;
    void on_pointer_exit(PointerEventData& data) override;
    void on_pointer_down(PointerEventData& data) override;
    void on_pointer_up(PointerEventData& data) override;
    void on_select(BaseEventData& data) override;
    void on_deselect(BaseEventData& data) override;
    void on_disable() override;

protected:
    /// Where the pointer is across this control's rectangle, 0..1 on each axis (unclamped), or
    /// nothing when it cannot be placed on the rectangle.
    std::optional<Vec2> pointer_fraction(const PointerEventData& data) const;

private:
    bool interactable_ = true;
    bool pointer_inside_ = false;
    bool pointer_down_ = false;
    bool has_selection_ = false;
};

}  // namespace engine
