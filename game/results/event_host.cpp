/*
 * Opens the talk with a host: it turns the host to the player, puts the shared dialog at the
 * player's anchor, hands over this host's index and stops the player. No text is set here, so
 * EventDialog::LoadDag has to run afterwards, once eventIndex is in place.
 */
#include "game/results/event_host.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "game/player/body_motion_controller.h"
#include "game/results/event_dialog.h"
#include "game/state/event_course.h"

void EventHost::OPdialog() {
    // Facing the player turns the host about the vertical only, whatever the height between
    // them; a player straight above or below keeps the host's heading.
    engine::Transform& self = transform();
    const engine::Quat before = self.rotation();
    engine::Vec3 toPlayer = player->transform().position() - self.position();
    toPlayer.y = 0.0f;
    hostRotation = engine::yaw_only(engine::look_rotation(toPlayer, engine::kUp, before), before);
    self.set_rotation(hostRotation);

    EventDialog& dialog = *dialogPanel->get_component<EventDialog>();
    dialog.ShowAt(player->child(1));
    dialog.eventIndex = eventIndex;
    hostMarker->set_active(false);
    player->get_component<BodyMotionController>()->set_enabled(false);
    player->get_component<engine::Animator>()->set_enabled(false);

    const EventCourse& course =
        *world().find_with_tag(eventCourseTag)->get_component<EventCourse>();
    // Starts at 1, so entry 0 keeps its child 2, and unset entries are skipped. CloseTalk shows
    // that child again on the tagged hosts.
    for (std::size_t i = 1; i < course.characters.size(); ++i)
        if (const auto& c = course.characters[i]) c->child(2).set_active(false);
}

const engine::HandlerTable* EventHost::handlers() const {
    static const auto table = engine::HandlerTable().add("OPdialog", &EventHost::OPdialog);
    return &table;
}
