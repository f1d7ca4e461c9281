#include "game/world/global_directional_light.h"

#include "engine/core/missing.h"
#include "engine/core/transform.h"
#include "game/world/light_values.h"

GlobalDirectionalLight::Arrays::Arrays(engine::World& world) {
    const auto n = static_cast<std::size_t>(KindRegistry(world).maxCount);
    directions.assign(n, engine::Vec4(0.0f));
    colors.assign(n, engine::Vec4(0.0f));
}

// Directional lights take five at most: set before anything else of the kind is touched, so
// that its arrays are made with five entries.
void GlobalDirectionalLight::BeforeRegister() { KindRegistry(world()).maxCount = kindMaximum; }

void GlobalDirectionalLight::WriteSlot() {
    Arrays& a = KindArrays(world());
    engine::at(a.directions, slot) = engine::Vec4(transform().forward(), 0.0f);
    engine::at(a.colors, slot) = LightValues::AsVector(color);
}

void GlobalDirectionalLight::ClearSlot(int at) {
    Arrays& a = KindArrays(world());
    engine::at(a.directions, at) = engine::Vec4(0.0f);
    engine::at(a.colors, at) = engine::Vec4(0.0f);
}

void GlobalDirectionalLight::Upload() {
    Arrays& a = KindArrays(world());
    auto& globals = world().service<engine::ShaderGlobals>();
    globals.set_vector_array(directionsName, a.directions);
    globals.set_vector_array(colorsName, a.colors);
}
