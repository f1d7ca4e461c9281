/*
 * Swaps the shared material of the object's renderer by index. on_start has to run before
 * SetMaterial can change anything, because it fetches the renderer.
 */
#include "game/world/material_switcher.h"

#include "engine/core/object.h"

void MaterialSwitcher::on_start() {
    targetRenderer = get_component<engine::Renderer>();
    if (!materials.empty()) targetRenderer->set_shared_material(materials.front());
}

void MaterialSwitcher::SetMaterial(int index) {
    if (index < 0 || index >= static_cast<int>(materials.size())) return;
    targetRenderer->set_shared_material(materials[static_cast<std::size_t>(index)]);
    // The two tests are independent: companions given the same index appear together, and any
    // other valid index hides both.
    companionA->set_active(index == companionAIndex);
    companionB->set_active(index == companionBIndex);
}

const engine::HandlerTable* MaterialSwitcher::handlers() const {
    static const auto table = engine::HandlerTable().add("SetMaterial", &MaterialSwitcher::SetMaterial);
    return &table;
}
