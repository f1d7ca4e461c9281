/*
 * Puts one look on a scene through the main camera, object visibility and shared materials.
 * DisableObjects takes back the visibility alone; background and materials stay until something
 * else sets them.
 */
#include "game/world/lighting_preset.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"

void LightingPreset::Apply(engine::Object& root) {
    ApplyBackground();
    // Has to precede the material steps: the first lookup takes only active renderers and is kept,
    // so one still hidden then would miss its material at later applications too.
    EnableObjects();
    ApplyBaseMaterial(root);
    // Groups come after the base material, so a renderer under both roots ends with its group's.
    for (int group = 0; group < groupCount; ++group) ApplyMaterialUnder(group);
}

void LightingPreset::ApplyBackground() {
    engine::Camera& camera = *engine::Camera::main(world());
    camera.clear_mode = engine::CameraClear::SolidColor;
    camera.background_color = backgroundColor;
}

void LightingPreset::EnableObjects() {
    for (const auto& o : objects) o->set_active(true);
}

void LightingPreset::DisableObjects() {
    for (const auto& o : objects) o->set_active(false);
}

void LightingPreset::ApplyBaseMaterial(engine::Object& root) {
    for (const auto& r : RenderersUnder(0, root))
        if (r) r->set_shared_material(baseMaterial);
}

void LightingPreset::ApplyMaterialUnder(int group) {
    const auto& root = engine::at(groupRoot, group);
    if (!root) return;
    const engine::MaterialRef& material = engine::at(groupMaterial, group);
    for (const auto& r : RenderersUnder(group + 1, *root))
        if (r) r->set_shared_material(material);
}

// The list is taken once: renderers added, removed or shown under the root later are not seen.
const std::vector<engine::Ref<engine::Renderer>>& LightingPreset::RenderersUnder(int entry, engine::Object& root) {
    auto& list = engine::at(rendererCache, entry);
    // A separate flag marks the lookup as done, so a root without renderers is not searched again.
    if (!engine::at(cached, entry)) {
        for (engine::Renderer* r : root.get_components_in_children<engine::Renderer>()) list.emplace_back(r);
        engine::at(cached, entry) = true;
    }
    return list;
}
