/*
 * Draws red, green and blue from the ambient random source at start, keeps alpha at 1, and passes
 * the colour on in a fresh property block.
 */
#include "game/world/random_tint.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "game/world/ambient_random.h"

void RandomTint::on_start() {
    propertyBlock = engine::PropertyBlock();
    engine::Random& random = AmbientRandom::Of(world());
    tint.r = random.range(0.0f, 1.0f);
    tint.g = random.range(0.0f, 1.0f);
    tint.b = random.range(0.0f, 1.0f);
    tint.a = 1.0f;
    propertyBlock.set_color(tintColorProperty, tint);
    get_component<engine::Renderer>()->set_property_block(propertyBlock);
}
