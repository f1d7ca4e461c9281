/*
 * Turns the player's entering and leaving of the trigger into the inside flag and the marker's
 * visibility; colliders without the player tag change nothing.
 */
#include "game/results/event_start_zone.h"

#include "engine/physics/collider.h"

void EventStartZone::on_create() {
    zoneMarker->set_active(false);
}

void EventStartZone::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag(playerTag)) return;
    zoneMarker->set_active(true);
    // Read at each entry; the zone needs a first child.
    const engine::Transform& place = object().child(0).transform();
    zoneMarker->transform().set_position_and_rotation(place.position(), place.rotation());
    inside = true;
}

void EventStartZone::on_trigger_exit(engine::Collider& other) {
    if (!other.object().compare_tag(playerTag)) return;
    zoneMarker->set_active(false);
    inside = false;
}
