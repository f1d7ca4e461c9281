/*
 * Runs a coroutine that interpolates two listed materials into one material the component owns;
 * the listed ones are only read. CreateBlendMaterial has to come before the routine, because each
 * step writes through blendMaterial. For each pair the routine logs mismatches once, calls
 * BlendStep once a frame with a growing t, and then lets FinishBlend settle the shading mode and
 * layers. Keywords on the blend material persist from step to step, so a step has to switch off
 * what it does not want.
 */
#include "game/world/material_blend_cycler.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_registry.h"
#include "game/world/blend_shader_names.h"

namespace {

using P = BlendShaderNames::PropertyNames;
using engine::Color;
using engine::Material;

// Does not clamp t; at 0 the result is x and at 1 it is y.
float L(float x, float y, float t) { return (1.0f - t) * x + t * y; }
Color L(const Color& x, const Color& y, float t) {
    return {L(x.r, y.r, t), L(x.g, y.g, t), L(x.b, y.b, t), L(x.a, y.a, t)};
}
// Works on a copy, so the material the colour was read from keeps its alpha.
Color WithAlphaTimes(Color c, float f) {
    c.a *= f;
    return c;
}

bool Has(const Material& m, std::string_view keyword) { return m.is_keyword_enabled(keyword); }

std::string NameOf(const Material& m) { return m.name(); }

}  // namespace

void MaterialBlendCycler::on_start() {
    CreateBlendMaterial();
    StartBlendRoutine();
}

void MaterialBlendCycler::CreateBlendMaterial() {
    engine::ShaderRef shader = world().service<engine::ShaderRegistry>().find(BlendShaderNames::blendShaderName);
    blendMaterial = Material::make(shader, object().name() + " blend");
    get_component<engine::Renderer>()->set_material(blendMaterial);
}

void MaterialBlendCycler::StartBlendRoutine() { start_routine(BlendRoutine()); }

engine::Routine MaterialBlendCycler::BlendRoutine() {
    // One material has nothing to blend to, and the first pair below needs indices 0 and 1.
    if (materials.size() < 2) {
        world().log().info(tooFewMaterialsMessage);
        co_return;
    }
    std::size_t fromIndex = 0, toIndex = 1;
    for (;;) {
        // Without looping this is the normal end: three materials run 0 to 1 and 1 to 2, then
        // toIndex is 3. It also ends the routine if the list has shrunk below the next target.
        if (toIndex >= materials.size()) co_return;
        // Held for the whole transition, whatever happens to the list meanwhile.
        const engine::MaterialRef fromRef = engine::at(materials, static_cast<std::ptrdiff_t>(fromIndex));
        const engine::MaterialRef toRef = engine::at(materials, static_cast<std::ptrdiff_t>(toIndex));
        const Material& from = engine::need(fromRef.get(), "material");
        const Material& to = engine::need(toRef.get(), "material");
        CheckMaterialPair(from, to);
        float t = 0.0f;
        // The bound is inclusive, so a t of exactly 1 is still drawn. With a duration of 1 second
        // and frames of 0.25, the steps are 0, 0.25, 0.5, 0.75 and 1, and 1.25 ends the
        // transition.
        while (t <= 1.0f) {
            BlendStep(from, to, t);
            co_await engine::next_frame();
            // A transition of no length shows one frame; a frame of no time leaves t where it is.
            const float dt = world().time().delta_time;
            t += transitionDuration > 0.0f ? dt / transitionDuration : 2.0f;
            // Dividing by a tiny duration can overflow to infinity; 2 is simply a finite value
            // past the bound, which ends the transition.
            if (!std::isfinite(t)) t = 2.0f;
        }
        FinishBlend(to);
        fromIndex = toIndex;
        ++toIndex;
        // With three materials the wrap adds the pair 2 to 0, after which the cycle starts over at
        // 0 to 1.
        if (loop && toIndex == materials.size()) toIndex = 0;
    }
}

// --- The checks --------------------------------------------------------------------------------

void MaterialBlendCycler::CheckMaterialPair(const Material& from, const Material& to) {
    // The order has to match keywordClashTexts, since the same index picks the message. Each pair
    // is listed in both directions because the text depends on which side is the source.
    const std::array<std::pair<std::string_view, std::string_view>, 4> pairs = {{
        {P::exclusiveKeywordA, P::exclusiveKeywordB},
        {P::exclusiveKeywordB, P::exclusiveKeywordA},
        {P::overlayKeywordA, P::overlayKeywordB},
        {P::overlayKeywordB, P::overlayKeywordA},
    }};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (!Has(from, pairs[i].first) || !Has(to, pairs[i].second)) continue;
        const auto& text = keywordClashTexts[i];
        world().log().info(std::string(text[0]) + NameOf(from) + std::string(text[1]) + NameOf(to) + std::string(text[2]));
    }
    for (const Material* m : {&from, &to}) {
        // A name that merely contains the blend shader's name is accepted; a material without a
        // shader is reported like one with a foreign shader.
        const bool blendShader =
            m->shader() && m->shader()->name().find(BlendShaderNames::blendShaderName) != std::string::npos;
        if (blendShader) continue;
        world().log().info(std::string(foreignShaderTexts[0]) + NameOf(*m) + std::string(foreignShaderTexts[1]) +
                           std::string(BlendShaderNames::blendShaderName) + std::string(foreignShaderTexts[2]));
    }
}

// --- One step ----------------------------------------------------------------------------------

void MaterialBlendCycler::BlendStep(const Material& from, const Material& to, float t) {
    BlendLayers(from, to, t);
    // Both overlay keywords colour the one overlay property; where both write, the second stands.
    BlendOverlay(P::overlayKeywordB, from, to, t);
    BlendOverlay(P::overlayKeywordA, from, to, t);
}

void MaterialBlendCycler::BlendLayers(const Material& from, const Material& to, float t) {
    Material& b = *blendMaterial;
    for (int k = 0; k < 3; ++k) {
        const auto a = P::baseColor[k];
        b.set_color(a, L(from.get_color(a), to.get_color(a), t));
    }
    const bool fromAlt = Has(from, P::altModeKeyword), toAlt = Has(to, P::altModeKeyword);
    // Alt mode stays on while either side uses it, so both ends of the transition can be shown in
    // one mode. The mode keywords are switched as a pair, leaving exactly one of them on.
    if (toAlt || fromAlt) {
        b.enable_keyword(P::altModeKeyword);
        b.disable_keyword(P::baseModeKeyword);
        for (int k = 0; k < 3; ++k) {
            const auto a = P::baseColor[k], c = P::altBaseColor[k];
            Color value;
            // A side without alt mode lends its base colour as its end of the alt blend. From a
            // base channel of 0.2 to an alt channel of 0.6, t = 0.5 gives 0.4.
            if (toAlt) value = L(fromAlt ? from.get_color(c) : from.get_color(a), to.get_color(c), t);
            else value = L(from.get_color(c), to.get_color(a), t);
            b.set_color(c, value);
        }
    } else {
        b.disable_keyword(P::altModeKeyword);
        b.enable_keyword(P::baseModeKeyword);
    }
    for (int k = 0; k < 3; ++k) BlendLayer(k, from, to, t);
}

// A layer present on one side only fades between its layer colour and the other side's base
// colour; a value present on one side only is taken from the destination.
void MaterialBlendCycler::BlendLayer(int k, const Material& from, const Material& to, float t) {
    Material& B = *blendMaterial;
    const auto K = P::layerKeyword[k], a = P::baseColor[k], c = P::altBaseColor[k], bb = P::layerColor[k],
               d = P::altLayerColor[k], e = P::layerValueA[k], f = P::altLayerValueA[k], g = P::layerValueB[k],
               h = P::altLayerValueB[k];
    const bool fromK = Has(from, K), toK = Has(to, K);
    const bool fromM = Has(from, P::altModeKeyword), toM = Has(to, P::altModeKeyword);
    auto col = [&](std::string_view name, const Color& value) { B.set_color(name, value); };
    auto num = [&](std::string_view name, float value) { B.set_float(name, value); };
    const Material& F = from;
    const Material& T = to;

    // The layer's colours and values are left as they were, since the layer is off.
    if (!fromK && !toK) {
        B.disable_keyword(K);
        return;
    }
    // On for a layer of either side, so one that is leaving stays visible while it fades;
    // FinishBlend turns it off afterwards.
    B.enable_keyword(K);
    if (fromK && toK) {
        col(bb, L(F.get_color(bb), T.get_color(bb), t));
        num(e, L(F.get_float(e), T.get_float(e), t));
        num(g, L(F.get_float(g), T.get_float(g), t));
        if (fromM && toM) {
            col(d, L(F.get_color(d), T.get_color(d), t));
            num(f, L(F.get_float(f), T.get_float(f), t));
            num(h, L(F.get_float(h), T.get_float(h), t));
        } else if (toM) {
            // The source has no alt layer colour in use, so its plain layer colour is the starting
            // point. The two alt values have no such counterpart and take the destination's at
            // once.
            col(d, L(F.get_color(bb), T.get_color(d), t));
            num(f, T.get_float(f));
            num(h, T.get_float(h));
        } else if (fromM) {
            col(d, L(F.get_color(d), T.get_color(bb), t));
        }
    } else if (toK) {
        // Starting from the source's base colour, the new layer is tinted like the surface below
        // it at t = 0 and reaches its own colour at t = 1.
        col(bb, L(F.get_color(a), T.get_color(bb), t));
        num(e, T.get_float(e));
        num(g, T.get_float(g));
        if (fromM && toM) {
            col(d, L(F.get_color(c), T.get_color(d), t));
            num(f, T.get_float(f));
            num(h, T.get_float(h));
        } else if (toM) {
            col(d, L(F.get_color(a), T.get_color(d), t));
            num(f, T.get_float(f));
            num(h, T.get_float(h));
        } else if (fromM) {
            col(d, L(F.get_color(c), T.get_color(bb), t));
            // The destination is not in alt mode, so its plain layer values fill the alt ones
            // while alt mode is still on for the source.
            num(f, T.get_float(e));
            num(h, T.get_float(g));
        }
    } else {
        // Mirror of the fade-in: the leaving layer runs toward the destination's base colour. Its
        // values are not written, as the destination has no such layer to take them from.
        col(bb, L(F.get_color(bb), T.get_color(a), t));
        if (fromM && toM) {
            col(d, L(F.get_color(d), T.get_color(c), t));
        } else if (toM) {
            col(bb, L(F.get_color(bb), T.get_color(c), t));
            col(d, L(F.get_color(bb), T.get_color(c), t));
        } else if (fromM) {
            col(d, L(F.get_color(d), T.get_color(a), t));
        }
    }
}

void MaterialBlendCycler::BlendOverlay(std::string_view keyword, const Material& from, const Material& to, float t) {
    Material& B = *blendMaterial;
    const std::string_view C = BlendShaderNames::overlayColor;
    if (Has(to, keyword)) {
        B.enable_keyword(keyword);
        // An overlay new to the destination has its final colour from the first step and fades in
        // by alpha alone: alpha 0.8 at t = 0.25 is written as 0.2.
        B.set_color(C, Has(from, keyword) ? L(from.get_color(C), to.get_color(C), t) : WithAlphaTimes(to.get_color(C), t));
    } else if (Has(from, keyword)) {
        // An overlay only the source has keeps its colour while its alpha falls: 0.8 at t = 0.25
        // becomes 0.6, and at t = 1 it is 0.
        B.set_color(C, WithAlphaTimes(from.get_color(C), 1.0f - t));
    } else {
        B.disable_keyword(keyword);
    }
}

// Changes keywords only; colours and values stay as the last BlendStep wrote them.
void MaterialBlendCycler::FinishBlend(const Material& to) {
    Material& B = *blendMaterial;
    if (Has(to, P::baseModeKeyword)) {
        B.disable_keyword(P::altModeKeyword);
        B.enable_keyword(P::baseModeKeyword);
    } else {
        B.enable_keyword(P::altModeKeyword);
        B.disable_keyword(P::baseModeKeyword);
    }
    // Only switches layers off: those the destination has were already enabled by BlendLayer
    // during the transition.
    for (std::string_view K : P::layerKeyword)
        if (!Has(to, K)) B.disable_keyword(K);
}
