#pragma once
// One look of a scene: the main camera's background colour, objects to show, a base material for
// every renderer under a root, and up to six groups whose renderers take a material of their
// own. Applying it sets all of these; the renderers under a root are looked up the first time
// that root is needed and the same ones are used at every later application.

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

class LightingPreset : public engine::Component {
public:
    static constexpr int groupCount = 6;

    engine::Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Put on every renderer under the root given to Apply.
    engine::MaterialRef baseMaterial;
    /// Group k: every renderer under groupRoot[k] takes groupMaterial[k]; a group without a
    /// root is skipped.
    std::array<engine::MaterialRef, groupCount> groupMaterial{};
    std::array<engine::Ref<engine::Object>, groupCount> groupRoot{};
    /// Shown when the preset is applied, hidden by DisableObjects.
    std::vector<engine::Ref<engine::Object>> objects;

    /// Background, objects, the base material under `root`, then groups 1..6 in order.
    void Apply(engine::Object& root);
    void DisableObjects();

    void ApplyBackground();
    void EnableObjects();
    void ApplyBaseMaterial(engine::Object& root);
    void ApplyMaterialUnder(int group);

private:
    /// The renderers under `root` (active ones), found once for cache entry `entry` and kept.
    const std::vector<engine::Ref<engine::Renderer>>& RenderersUnder(int entry, engine::Object& root);

    /// Entry 0 for the root given to Apply, entries 1..6 for the groups.
    std::array<std::vector<engine::Ref<engine::Renderer>>, groupCount + 1> rendererCache;
    std::array<bool, groupCount + 1> cached{};
};
