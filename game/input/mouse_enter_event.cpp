/*
 * Listens while enabled, keeping the layer so that disabling releases the same one even if the
 * object's layer has changed since.
 */
#include "game/input/mouse_enter_event.h"

#include "engine/core/world.h"

void MouseEnterEvent::on_enable() {
    layer_ = object().layer();
    world().service<engine::MouseOver>().listen(layer_);
}

void MouseEnterEvent::on_disable() { world().service<engine::MouseOver>().stop_listening(layer_); }

void MouseEnterEvent::on_mouse_enter() { onMouseEnter.invoke(world()); }
