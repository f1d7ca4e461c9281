#pragma once
// Runs a scene-bound list of calls when the mouse pointer comes onto the object's collider.

#include "engine/core/component.h"
#include "engine/physics/mouse_over.h"
#include "engine/ui/actions.h"

class MouseEnterEvent : public engine::Component, public engine::MouseOverHandler {
public:
    engine::Actions onMouseEnter;

    void on_enable() override;
    void on_disable() override;
    void on_mouse_enter() override;

private:
    /// The layer it listens on, as it was when enabled.
    int layer_ = 0;
};
