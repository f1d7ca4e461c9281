/*
 * Passes trigger contacts on to the parent creature. Entering and leaving share one method that
 * differs only in its flag, so what entering sets, leaving takes back. The sensor's tag and the
 * object touching it choose the branch, and other pairs change nothing.
 */
#include "game/state/creature_sensor.h"

#include "engine/core/missing.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/state/butterfly.h"
#include "game/state/wandering_animal.h"

void CreatureSensor::on_trigger_enter(engine::Collider& other) { Sense(other, true); }

void CreatureSensor::on_trigger_exit(engine::Collider& other) { Sense(other, false); }

// Gravity holds a butterfly down exactly while the player is near.
void CreatureSensor::Sense(engine::Collider& other, bool near) {
    // Fetched before the contact is judged, so a sensor needs a parent even for contacts it
    // ignores.
    engine::Object& creature = engine::need(object().parent(), "creature");
    if (other.object().compare_tag(playerTag) && object().compare_tag(butterflySensorTag)) {
        Butterfly& butterfly = *creature.get_component<Butterfly>();
        butterfly.playerNear = near;
        butterfly.turnAway = near;
        // Time spent near does not carry over to the next approach.
        if (!near) butterfly.catchTimer = 0.0f;
        creature.get_component<engine::RigidBody>()->set_use_gravity(near);
    } else if (other.object().name() == scareObjectName && object().compare_tag(animalSensorTag)) {
        creature.get_component<WanderingAnimal>()->fleeing = near;
    }
}

engine::Routine CreatureSensor::Winn() {
    co_await engine::next_frame();
    winObject->set_active(true);
}

const engine::HandlerTable* CreatureSensor::handlers() const {
    static const auto table = engine::HandlerTable().add("Winn", &CreatureSensor::Winn);
    return &table;
}
