/*
 * Hands callers a reference to the world's stream, so each draw advances it for the others.
 */
#include "game/world/ambient_random.h"

#include "engine/core/world.h"

engine::Random& AmbientRandom::Of(engine::World& world) {
    return world.service<AmbientRandom>().random;
}
