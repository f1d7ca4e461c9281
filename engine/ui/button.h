#pragma once
// A push button: a click (or a submit while selected) runs its click list when it is usable.

#include "engine/ui/actions.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    /// The calls made on each click, bound in the scene or added by components.
    Actions on_click;

    /// Runs the click list if the button is usable; false when it is not.
    bool press();

    void on_pointer_click(PointerEventData& data) override;
    void on_submit(BaseEventData& data) override;
};

}  // namespace engine
