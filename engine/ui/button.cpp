/*
 * Runs the click list for left clicks and submits alike, both through press(), which does nothing
 * while unusable.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::press() {
    if (!is_interactable()) return false;
    on_click.invoke(world());
    return true;
}

void Button::on_pointer_click(PointerEventData& data) {
    if (data.button == PointerButton::Left) press();
}

void Button::on_submit(BaseEventData&) { press(); }

}  // namespace engine
