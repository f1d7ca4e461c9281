#pragma once
// Switches a scene between two lighting presets: at start, and whenever a control asks, it
// applies one to the lighting root and hides the other's objects.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/world/lighting_preset.h"

class LightingSwitcher : public engine::Component {
public:
    engine::Ref<LightingPreset> presetA;
    engine::Ref<LightingPreset> presetB;
    /// The root whose renderers take the presets' base material.
    engine::Ref<engine::Object> lightingRoot;

    void on_start() override;
    /// 0 applies preset A (after hiding B's objects); any other choice applies preset B (then
    /// hides A's objects), so an object in both presets ends shown after 0 and hidden after the
    /// others.
    void SetLighting(int choice);

    const engine::HandlerTable* handlers() const override;
};
