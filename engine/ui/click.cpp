/*
 * Finds an object by name, checks that it leads to a usable control, then drives the current event
 * system through point, down and up. Every refusal comes before the pointer is touched, so a false
 * result has sent no events.
 */
#include "engine/ui/click.h"

#include <string>

#include "engine/core/world.h"
#include "engine/input/input_file.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {
bool refuse(World& world, std::string_view name, std::string_view why) {
    world.log().warning("click on " + quote_input(name) + " ignored: " + std::string(why));
    return false;
}
}  // namespace

bool click(World& world, std::string_view object_name) {
    Ref<Object> found = world.find(object_name);
    if (!found) return refuse(world, object_name, "no active object of that name");
    Object& target = *found;
    Object* clicks = find_event_handler<PointerClickHandler>(target);
    // Submit is only a fallback: a click handler on the object or any ancestor wins.
    Object* submits = clicks ? nullptr : find_event_handler<SubmitHandler>(target);
    Object* control = clicks ? clicks : submits;
    if (!control) return refuse(world, object_name, "nothing there hears clicks");
    // A control without a Selectable has nothing to lock it and passes.
    if (auto s = control->get_component<Selectable>(); s && !s->is_interactable())
        return refuse(world, object_name, "the control is not interactable");
    Ref<EventSystem> es = EventSystem::current(world);
    if (!es) return refuse(world, object_name, "no event system");

    World::OutsideCall call(world);  // a scene it loads replaces this one once the click is over
    // The named object is pointed at, not the control, so events climb from it as they would from
    // a real hit.
    es->point_at(&target);
    es->pointer_down();
    es->pointer_up();
    if (submits) {
        BaseEventData data{es};
        execute_on<SubmitHandler>(*submits, data);
    }
    return true;
}

}  // namespace engine
