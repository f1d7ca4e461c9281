/*
 * Fills a daytime look with materials, colours and a cubemap; the shader materials and the sky and
 * cloud colours are appended, so a second call on the same look would double them.
 */
#include "scenes/look_values.h"

#include <iterator>

#include "engine/render/material.h"
#include "engine/render/shader_registry.h"
#include "engine/render/texture.h"
#include "game/menus/daytime_look.h"

namespace scenes {

namespace {

const engine::Color kMaterialColors[5] = {
    {1.0f, 1.0f, 0.92f, 1.0f}, {0.12f, 0.12f, 0.3f, 1.0f}, {0.55f, 0.55f, 0.6f, 1.0f}, {0.3f, 0.3f, 0.3f, 1.0f},
    {0.9f, 0.9f, 1.0f, 1.0f}};

}  // namespace

void GiveLookValues(DaytimeLook& m, const engine::ShaderRegistry& shaders, const std::string& prefix) {
    for (std::string_view name : DaytimeLook::worldShaderNames)
        m.worldMaterials.push_back(engine::Material::make(shaders.find(name), prefix + std::string(name)));
    m.materialColors.assign(std::begin(kMaterialColors), std::end(kMaterialColors));
    m.skyMaterial = engine::Material::make(nullptr, prefix + "sky");
    // Red climbs from 0.35 to 0.75 and green from 0.55 to 0.79 while blue stays at 0.9, so later
    // entries are paler.
    for (int i = 0; i < 9; ++i) m.skyColors.push_back({0.35f + 0.05f * i, 0.55f + 0.03f * i, 0.9f, 1.0f});
    m.skyCubemaps = {engine::Texture::cube(64)};
    m.cloudMaterial = engine::Material::make(nullptr, prefix + "clouds");
    for (int i = 0; i < 4; ++i) m.cloudColors.push_back({1.0f - 0.15f * i, 1.0f - 0.15f * i, 1.0f - 0.12f * i, 1.0f});
}

}  // namespace scenes
