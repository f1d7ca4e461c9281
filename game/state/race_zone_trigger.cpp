/*
 * Holds the runner's steering when a collider tagged `zoneTag` enters; it never releases it.
 */
#include "game/state/race_zone_trigger.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/state/race_runner.h"

void RaceZoneTrigger::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag(zoneTag)) runner->holdSteering = true;
}
