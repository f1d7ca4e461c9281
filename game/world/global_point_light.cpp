/*
 * Keeps the point lights' shader values in arrays shared by the kind: a light writes or clears one
 * slot, while an upload sends the arrays whole.
 */
#include "game/world/global_point_light.h"

#include "engine/core/transform.h"

// The length is taken from maxCount once, at first use; changing the limit later would not resize
// the arrays.
GlobalPointLight::Arrays::Arrays(engine::World& world)
    : LightBandArrays(static_cast<std::size_t>(KindRegistry(world).maxCount)) {}

void GlobalPointLight::WriteSlot() {
    KindArrays(world()).Write(slot, transform().world_to_local(), lightingDistances, range, color, colorIntensities,
                              shaderFlag);
}

void GlobalPointLight::ClearSlot(int at) { KindArrays(world()).Clear(at); }

void GlobalPointLight::Upload() {
    const Arrays& a = KindArrays(world());
    auto& globals = world().service<engine::ShaderGlobals>();
    globals.set_matrix_array(matricesName, a.worldToLocalMatrices);
    globals.set_vector_array(distancesName, a.scaledDistances);
    globals.set_vector_array(colorsName, a.colors);
    globals.set_vector_array(intensitiesName, a.intensities);
    globals.set_float_array(flagsName, a.flags);
}
