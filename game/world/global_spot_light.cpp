/*
 * Keeps the spot lights of a world in parallel arrays, one slot to a light, and hands the arrays
 * whole to the shader globals. WriteSlot and ClearSlot each change a single slot, passing the
 * entries shared with other lights to LightBandArrays and setting the spot-only ones themselves.
 * Shaders get such a change only through Upload.
 */
#include "game/world/global_spot_light.h"

#include "engine/core/missing.h"
#include "engine/core/transform.h"

// The base is constructed first, so flags already has its final length when the three spot-only
// arrays take theirs from it.
GlobalSpotLight::Arrays::Arrays(engine::World& world)
    : LightBandArrays(static_cast<std::size_t>(KindRegistry(world).maxCount)),
      localForwards(flags.size(), engine::Vec4(0.0f)),
      sizes(flags.size(), 0.0f),
      lengths(flags.size(), 0.0f) {}

void GlobalSpotLight::WriteSlot() {
    Arrays& a = KindArrays(world());
    a.Write(slot, transform().world_to_local(), lightingDistances, size, color, colorIntensities, shaderFlag);
    engine::at(a.localForwards, slot) = engine::Vec4(0.0f, 0.0f, 1.0f, 0.0f);
    engine::at(a.sizes, slot) = size;
    engine::at(a.lengths, slot) = length;
}

void GlobalSpotLight::ClearSlot(int at) {
    Arrays& a = KindArrays(world());
    a.Clear(at);
    engine::at(a.localForwards, at) = engine::Vec4(0.0f);
    engine::at(a.sizes, at) = 0.0f;
    engine::at(a.lengths, at) = 0.0f;
}

void GlobalSpotLight::Upload() {
    const Arrays& a = KindArrays(world());
    auto& globals = world().service<engine::ShaderGlobals>();
    globals.set_matrix_array(matricesName, a.worldToLocalMatrices);
    globals.set_vector_array(forwardsName, a.localForwards);
    globals.set_float_array(sizesName, a.sizes);
    globals.set_float_array(lengthsName, a.lengths);
    globals.set_vector_array(distancesName, a.scaledDistances);
    globals.set_vector_array(colorsName, a.colors);
    globals.set_vector_array(intensitiesName, a.intensities);
    globals.set_float_array(flagsName, a.flags);
}
