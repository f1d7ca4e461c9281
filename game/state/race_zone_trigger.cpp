#include "game/state/race_zone_trigger.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/state/race_runner.h"

void RaceZoneTrigger::on_trigger_enter(engine::Collider& other) { Entered(other.object()); }

void RaceZoneTrigger::Entered(engine::Object& other) {
    if (other.compare_tag(zoneTag)) runner->holdSteering = true;
}
