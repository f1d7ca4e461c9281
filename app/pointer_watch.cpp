/*
 * Turns the state of the scene's pointers into transcript lines. Each render finds the pointers
 * again if the active scene has changed, picks the one in use and hands its target to dwell() and
 * its pressed control to pressed(). Those two compare it with the object they remember, so a state
 * that lasts many frames is told once.
 */
#include "app/pointer_watch.h"

#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "game/input/dwell_click_pointer.h"
#include "game/input/gaze_pointer.h"

namespace app {

namespace {
/// The control a pointer rests on: the object carrying a usable control, or none.
const engine::Object* Control(const engine::Object* o) {
    return o && o->has_component<engine::Selectable>() ? o : nullptr;
}
}  // namespace

void PointerWatch::dwell(const engine::Object* target) {
    if (target && target != dwelling_.get() && say_)
        say_(Line("look", "looking at: {control}").with("control", target->name()), Detail::Normal);
    // Null is remembered too, without a line, so looking away and back at the same control is told
    // again.
    dwelling_ = engine::Ref<engine::Object>(const_cast<engine::Object*>(target));
}

void PointerWatch::pressed(const engine::Object* target) {
    if (target && target != pressed_.get() && say_)
        say_(Line("press", "pressed by looking: {control}").with("control", target->name()), Detail::Normal);
    pressed_ = engine::Ref<engine::Object>(const_cast<engine::Object*>(target));
}

void PointerWatch::render() {
    engine::World& world = world_;
    if (world.scenes().active_id() != sceneId_) {
        sceneId_ = world.scenes().active_id();
        gaze_ = world.find_object_of_type<GazePointer>(engine::Find::IncludeInactive);
        dwellPointer_ = world.find_object_of_type<DwellClickPointer>(engine::Find::IncludeInactive);
    }
    if (gaze_ && gaze_->is_active_and_enabled()) {
        dwell(Control(gaze_->hoveredObject.get()));
        pressed(Control(gaze_->clickedObject.get()));
    } else if (dwellPointer_ && dwellPointer_->is_active_and_enabled()) {
        dwell(dwellPointer_->currentTarget ? &dwellPointer_->currentTarget->object() : nullptr);
        pressed(dwellPointer_->lastClicked ? &dwellPointer_->lastClicked->object() : nullptr);
    } else {
        // With no pointer in use both memories are cleared, so the next target counts as new.
        dwell(nullptr);
        pressed(nullptr);
    }
}

}  // namespace app
