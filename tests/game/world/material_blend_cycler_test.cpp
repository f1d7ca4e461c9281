// The material blend cycler: its blend over time from one material of its list to the next, the
// layers and the overlay that fade in and out, and the pairs it warns about.

#include "game/world/material_blend_cycler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_registry.h"
#include "game/world/blend_shader_names.h"

namespace {

using P = BlendShaderNames::PropertyNames;
using engine::Color;
using engine::Material;
using engine::MaterialRef;

constexpr double kFrame = 0.02;

struct BlendWorld {
    engine::World world;
    MaterialBlendCycler* cycler = nullptr;

    MaterialRef Make(const std::string& name, Color base, std::vector<std::string_view> keywords = {}) {
        auto m = Material::make(world.service<engine::ShaderRegistry>().add(BlendShaderNames::blendShaderName), name);
        m->set_color(P::baseColor[0], base);
        for (auto k : keywords) m->enable_keyword(k);
        return m;
    }
    void Build(std::vector<MaterialRef> materials, float duration, bool loop = false) {
        world.build([&] {
            engine::Object& o = world.create("Sign");
            o.add<engine::MeshRenderer>();
            cycler = &o.add<MaterialBlendCycler>();
            cycler->materials = std::move(materials);
            cycler->transitionDuration = duration;
            cycler->loop = loop;
        });
    }
    Material& Blend() { return *cycler->BlendMaterial(); }
    Color Base() { return Blend().get_color(P::baseColor[0]); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame, 0);
    }
    std::vector<std::string> Infos() {
        std::vector<std::string> out;
        for (const auto& line : world.log().lines())
            if (line.level == engine::LogLevel::Info && line.text.rfind("Material blend:", 0) == 0) out.push_back(line.text);
        return out;
    }
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// A 2 s transition at 50 frames a second: a step at t = 0, then one each frame while t is at
// most 1, then the next transition from its own start; the renderer has the blend as its own.
TEST(MaterialBlendCycler, BlendsFromEachMaterialToTheNextOverTheTransition) {
    BlendWorld w;
    w.Build({w.Make("red", kRed), w.Make("green", kGreen), w.Make("blue", kBlue, {P::altModeKeyword})}, 2.0f);
    w.Frames(1);  // the start: the material is made and the first step runs (t = 0)
    ASSERT_TRUE(w.cycler->BlendMaterial());
    auto& renderer = *w.cycler->get_component<engine::Renderer>();
    EXPECT_EQ(renderer.shared_material(), w.cycler->BlendMaterial());
    EXPECT_TRUE(renderer.owns_material());
    EXPECT_EQ(w.Base(), kRed);
    w.Frames(50);  // one second: half-way
    EXPECT_NEAR(w.Base().r, 0.5f, 0.011f);
    EXPECT_NEAR(w.Base().g, 0.5f, 0.011f);
    w.Frames(50);  // t = 1: the last step of the first transition
    EXPECT_NEAR(w.Base().g, 1.0f, 0.011f);
    w.Frames(1);  // the second transition starts from green
    EXPECT_EQ(w.Base(), kGreen);
    EXPECT_TRUE(w.Blend().is_keyword_enabled(P::altModeKeyword));  // the destination's mode
    w.Frames(150);
    // Done after the last material, with its mode's keywords; nothing moves any more.
    EXPECT_TRUE(w.Blend().is_keyword_enabled(P::altModeKeyword));
    EXPECT_FALSE(w.Blend().is_keyword_enabled(P::baseModeKeyword));
    const Color last = w.Base();
    EXPECT_NEAR(last.b, 1.0f, 0.011f);
    w.Frames(20);
    EXPECT_EQ(w.Base(), last);
}

TEST(MaterialBlendCycler, LoopingGoesBackToTheFirstForEver) {
    BlendWorld w;
    w.Build({w.Make("red", kRed), w.Make("green", kGreen), w.Make("blue", kBlue)}, 0.1f, true);
    w.Frames(1);
    std::vector<std::string> starts;
    Color before = w.Base();
    for (int i = 0; i < 80; ++i) {
        w.Frames(1);
        const Color c = w.Base();
        // A transition starts on its source's own colour.
        if (c == kRed || c == kGreen || c == kBlue)
            if (!(c == before)) starts.push_back(c == kRed ? "red" : c == kGreen ? "green" : "blue");
        before = c;
    }
    ASSERT_GE(starts.size(), 6u);
    for (std::size_t i = 0; i + 3 < starts.size(); ++i) EXPECT_EQ(starts[i], starts[i + 3]);
    EXPECT_EQ(starts[0], "green");
    EXPECT_EQ(starts[1], "blue");
    EXPECT_EQ(starts[2], "red");
}

// A layer on the source only: the keyword stays on while the layer colour moves to the
// destination's base colour, and goes off after the transition. An overlay on the destination
// only fades in from alpha 0.
TEST(MaterialBlendCycler, ALayerOrOverlayOnOneSideFadesInOrOut) {
    BlendWorld w;
    MaterialRef from = w.Make("lit", kRed, {P::baseModeKeyword, P::layerKeyword[1]});
    from->set_color(P::layerColor[1], kGreen);
    from->set_float(P::layerValueA[1], 0.2f);
    MaterialRef to = w.Make("plain", kBlue, {P::baseModeKeyword, P::overlayKeywordB});
    to->set_color(P::baseColor[1], kBlue);
    to->set_color(BlendShaderNames::overlayColor, {1, 1, 1, 0.8f});
    w.Build({from, to}, 1.0f);
    w.Frames(1);
    EXPECT_TRUE(w.Blend().is_keyword_enabled(P::layerKeyword[1]));
    EXPECT_EQ(w.Blend().get_color(P::layerColor[1]), kGreen);
    EXPECT_TRUE(w.Blend().is_keyword_enabled(P::overlayKeywordB));
    EXPECT_FALSE(w.Blend().is_keyword_enabled(P::overlayKeywordA));
    EXPECT_FLOAT_EQ(w.Blend().get_color(BlendShaderNames::overlayColor).a, 0.0f);
    w.Frames(25);
    EXPECT_NEAR(w.Blend().get_color(P::layerColor[1]).b, 0.5f, 0.021f);
    EXPECT_NEAR(w.Blend().get_color(BlendShaderNames::overlayColor).a, 0.4f, 0.02f);
    EXPECT_TRUE(w.Blend().is_keyword_enabled(P::layerKeyword[1]));
    w.Frames(30);
    EXPECT_FALSE(w.Blend().is_keyword_enabled(P::layerKeyword[1]));
    EXPECT_TRUE(w.Blend().is_keyword_enabled(P::baseModeKeyword));
}

// How a layer blends by which side has it and which side shades in the second mode.
TEST(MaterialBlendCycler, TheLayerTableByLayerAndMode) {
    const Color a{0.1f, 0, 0, 1}, c{0.2f, 0, 0, 1}, b{0.3f, 0, 0, 1}, d{0.4f, 0, 0, 1};
    struct Side {
        bool layer, alt;
    };
    const struct {
        Side from, to;
        Color layerColor, altLayerColor;  // at t = 0.5
        float altValue;
    } cases[] = {
        {{true, true}, {true, true}, {0.3f, 0, 0, 1}, {0.4f, 0, 0, 1}, 0.5f},
        {{true, false}, {true, true}, {0.3f, 0, 0, 1}, {0.35f, 0, 0, 1}, 0.7f},
        {{false, false}, {true, true}, {0.2f, 0, 0, 1}, {0.25f, 0, 0, 1}, 0.7f},
        {{false, true}, {true, false}, {0.2f, 0, 0, 1}, {0.25f, 0, 0, 1}, 0.6f},
        {{true, false}, {false, true}, {0.25f, 0, 0, 1}, {0.25f, 0, 0, 1}, 0.0f},
        {{true, true}, {false, false}, {0.2f, 0, 0, 1}, {0.25f, 0, 0, 1}, 0.0f},
    };
    for (const auto& row : cases) {
        BlendWorld w;
        auto side = [&](const Side& s, float value) {
            MaterialRef m = w.Make("side", a);
            m->set_color(P::altBaseColor[0], c);
            m->set_color(P::layerColor[0], b);
            m->set_color(P::altLayerColor[0], d);
            m->set_float(P::altLayerValueA[0], value);
            m->set_float(P::layerValueA[0], value - 0.1f);
            if (s.layer) m->enable_keyword(P::layerKeyword[0]);
            m->enable_keyword(s.alt ? P::altModeKeyword : P::baseModeKeyword);
            return m;
        };
        w.Build({side(row.from, 0.3f), side(row.to, 0.7f)}, 1.0f);
        w.Frames(26);  // t = 0.5
        const std::string what = std::to_string(row.from.layer) + std::to_string(row.from.alt) +
                                 std::to_string(row.to.layer) + std::to_string(row.to.alt);
        EXPECT_TRUE(w.Blend().is_keyword_enabled(P::layerKeyword[0])) << what;
        EXPECT_NEAR(w.Blend().get_color(P::layerColor[0]).r, row.layerColor.r, 1e-4) << what;
        EXPECT_NEAR(w.Blend().get_color(P::altLayerColor[0]).r, row.altLayerColor.r, 1e-4) << what;
        EXPECT_NEAR(w.Blend().get_float(P::altLayerValueA[0]), row.altValue, 1e-4) << what;
    }
}

TEST(MaterialBlendCycler, WarnsOfTooFewMaterialsClashingKeywordsAndAnotherShader) {
    {
        BlendWorld w;
        w.Build({w.Make("only", kRed)}, 1.0f);
        w.Frames(3);
        EXPECT_EQ(w.Infos(), std::vector<std::string>{std::string(MaterialBlendCycler::tooFewMaterialsMessage)});
        EXPECT_TRUE(w.cycler->BlendMaterial());
    }
    BlendWorld w;
    MaterialRef other = Material::make(w.world.service<engine::ShaderRegistry>().add("World/Glass"), "glass");
    other->enable_keyword(P::exclusiveKeywordB);
    w.Build({w.Make("opaque", kRed, {P::exclusiveKeywordA}), other}, 0.1f);
    w.Frames(10);
    const std::vector<std::string> infos = w.Infos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0], "Material blend: opaque is opaque and glass is cut out: they do not blend");
    EXPECT_EQ(infos[1], "Material blend: glass does not use the shader World/LayerBlend, so only the properties they "
                        "share blend");
}

}  // namespace
