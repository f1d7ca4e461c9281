#pragma once
// Makes one renderer cross-fade through a list of materials of the layered blend shader: the
// renderer gets a material of its own, made at start from that shader, and each frame the blend
// writes into it the values between the current material of the list and the next, choosing the
// keywords so that a layer or overlay present on one side only fades in or out. After the last
// material it stops, or goes on with the first when looping. A pair of materials that cannot
// blend well (clashing keywords, another shader) is logged and blended anyway.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/time/routine.h"

class MaterialBlendCycler : public engine::Component {
public:
    /// Seconds one transition from a material to the next takes.
    float transitionDuration = 0.0f;
    /// After the last material, blend back to the first, for ever.
    bool loop = false;
    std::vector<engine::MaterialRef> materials;

    static constexpr std::string_view tooFewMaterialsMessage = "Material blend: fewer than two materials to blend";
    /// For each clashing keyword pair and direction: the pieces around the source's and the
    /// destination's names.
    static constexpr std::array<std::array<std::string_view, 3>, 4> keywordClashTexts = {{
        {"Material blend: ", " is opaque and ", " is cut out: they do not blend"},
        {"Material blend: ", " is cut out and ", " is opaque: they do not blend"},
        {"Material blend: ", " adds its overlay and ", " multiplies it: the overlay jumps"},
        {"Material blend: ", " multiplies its overlay and ", " adds it: the overlay jumps"},
    }};
    /// The pieces around a material's name and the blend shader's name.
    static constexpr std::array<std::string_view, 3> foreignShaderTexts = {
        "Material blend: ", " does not use the shader ", ", so only the properties they share blend"};

    void on_start() override;

    /// Makes the blend material from the blend shader and gives it to the renderer as its own.
    void CreateBlendMaterial();
    void StartBlendRoutine();
    /// The blend over the list: one step a frame.
    engine::Routine BlendRoutine();

    /// Logs what will not blend well between `from` and `to`.
    void CheckMaterialPair(const engine::Material& from, const engine::Material& to);
    /// Writes the values between `from` and `to` at `t` (0..1) into the blend material.
    void BlendStep(const engine::Material& from, const engine::Material& to, float t);
    /// Leaves the blend material with the shading mode and layers of `to`.
    void FinishBlend(const engine::Material& to);

    const engine::MaterialRef& BlendMaterial() const { return blendMaterial; }

private:
    void BlendLayers(const engine::Material& from, const engine::Material& to, float t);
    void BlendLayer(int k, const engine::Material& from, const engine::Material& to, float t);
    void BlendOverlay(std::string_view keyword, const engine::Material& from, const engine::Material& to, float t);

    engine::MaterialRef blendMaterial;
};
