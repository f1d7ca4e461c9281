/*
 * On creation, goes through the objects in order: one roll decides whether an object moves, a
 * second draw picks its point. The claims pass from object to object through pointTaken, so the
 * earlier object keeps a contested point.
 */
#include "game/world/random_spawn_placer.h"

#include "engine/core/missing.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

void RandomSpawnPlacer::on_create() {
    std::vector<engine::Object*> noPlace;
    for (const engine::Ref<engine::Object>& ref : placedObjects) {
        engine::Object& o = *ref;
        placementRoll = world().random().range(0, 4);
        if (placementRoll == 0) continue;  // stays where the scene put it
        chosenPoint = world().random().range(0, usedPoints);
        // Taken by reference, so that the 1 written below lands in the list itself.
        int& taken = engine::at(pointTaken, chosenPoint);
        if (taken != 0) {
            noPlace.push_back(&o);
            continue;
        }
        const engine::Transform& point = engine::at(spawnPoints, chosenPoint)->transform();
        o.transform().set_position_and_rotation(point.position(), point.rotation());
        taken = 1;
    }
    for (engine::Object* o : noPlace) o->set_active(false);
}
