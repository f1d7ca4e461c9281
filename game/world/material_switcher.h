#pragma once
// Gives the renderer on its object one of several materials, and shows up to two companion
// objects that belong to particular materials (each shown exactly while its material is on).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

class MaterialSwitcher : public engine::Component {
public:
    std::vector<engine::MaterialRef> materials;
    engine::Ref<engine::Object> companionA;
    int companionAIndex = 0;
    engine::Ref<engine::Object> companionB;
    int companionBIndex = 0;

    /// Takes the renderer and shows the first material; the companions stay as they are.
    void on_start() override;
    /// Material `index` on the renderer, and the companions of that index shown; an index
    /// outside the list changes nothing.
    void SetMaterial(int index);

    const engine::HandlerTable* handlers() const override;

private:
    engine::Ref<engine::Renderer> targetRenderer;
};
