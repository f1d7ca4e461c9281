#pragma once
// Switches a scene between two lighting presets: at start, and whenever a control asks, it
// applies one to the lighting root and hides the other's objects. It lights only while it is
// shown: hidden (its area left), it gives the main camera back the background it had before, and
// shown again it puts the last choice back on.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "game/world/lighting_preset.h"

class LightingSwitcher : public engine::Component {
public:
    engine::Ref<LightingPreset> presetA;
    engine::Ref<LightingPreset> presetB;
    /// The root whose renderers take the presets' base material.
    engine::Ref<engine::Object> lightingRoot;

    void on_enable() override;
    void on_start() override;
    void on_disable() override;
    /// 0 applies preset A (after hiding B's objects); any other choice applies preset B (then
    /// hides A's objects), so an object in both presets ends shown after 0 and hidden after the
    /// others. While the switcher is hidden the choice is only kept for when it is shown.
    void SetLighting(int choice);

    const engine::HandlerTable* handlers() const override;

private:
    void Apply();

    int choice_ = 0;
    /// The camera whose background the presets took, and that background as it was.
    engine::Ref<engine::Camera> camera_;
    engine::CameraClear savedClear = engine::CameraClear::Skybox;
    engine::Color savedBackground{};
};
