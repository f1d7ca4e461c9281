/*
 * Switches a list of objects on and off together: off at start, on when a collider with the player
 * tag enters, off when one leaves, or either way through the two named handlers.
 */
#include "game/results/proximity_group.h"

#include "engine/physics/collider.h"

void ProximityGroup::ShowAll(bool shown) {
    for (const auto& o : groupObjects) o->set_active(shown);
}

// Holds only until the next player exit or Turnoff, since no state is kept.
void ProximityGroup::Turnon() {
    ShowAll(true);
}
void ProximityGroup::Turnoff() {
    ShowAll(false);
}
void ProximityGroup::on_start() {
    ShowAll(false);
}

void ProximityGroup::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag(playerTag)) ShowAll(true);
}

void ProximityGroup::on_trigger_exit(engine::Collider& other) {
    if (other.object().compare_tag(playerTag)) ShowAll(false);
}

const engine::HandlerTable* ProximityGroup::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("Turnon", &ProximityGroup::Turnon)
                                  .add("Turnoff", &ProximityGroup::Turnoff);
    return &table;
}
