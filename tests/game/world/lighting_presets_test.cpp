// Lighting presets and their switcher, the material switcher, the replacement-shader camera and
// the camera's own fog switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader_registry.h"
#include "game/world/camera_fog_switch.h"
#include "game/world/lighting_preset.h"
#include "game/world/lighting_switcher.h"
#include "game/world/material_switcher.h"
#include "game/world/replacement_shader_camera.h"

namespace {

using engine::Material;
using engine::MaterialRef;
using engine::Object;

// A scene with two presets and one switcher. Both presets work on the same stalls, the same
// awnings and one shared lamp, while each has its own lights and materials, so the tests can tell
// from names alone which preset was applied last.
struct PresetWorld {
    engine::World world;
    Object* camera = nullptr;
    Object* root = nullptr;
    Object* group = nullptr;
    Object* shared = nullptr;
    LightingPreset* a = nullptr;
    LightingPreset* b = nullptr;
    LightingSwitcher* switcher = nullptr;

    // Adds a shape with a renderer, which a preset can find under its parent. Names should be
    // unique, since the tests look shapes up by name.
    Object& Shape(const std::string& name, Object* parent) {
        Object& o = world.create(name, parent);
        o.add<engine::MeshRenderer>();
        return o;
    }
    PresetWorld() {
        world.build([&] {
            camera = &world.create("View");
            // Neither the presets nor the switcher are handed this camera. It carries the main
            // camera tag, and its clear mode and background are what the tests watch.
            camera->set_tag(std::string(engine::Camera::kMainCameraTag));
            camera->add<engine::Camera>();
            root = &world.create("Stalls");
            for (int i = 0; i < 2; ++i) Shape("Stall " + std::to_string(i), root);
            group = &world.create("Awnings");
            Shape("Awning", group);
            shared = &world.create("Shared lamp");
            // Derives every name from the preset's: "Festival" gives "Festival lights", "Festival
            // stalls" and "Festival awnings", the strings the rows below compare. The materials
            // have no shader because only their names are read.
            auto preset = [&](const std::string& name, engine::Color background) -> LightingPreset& {
                Object& lights = world.create(name + " lights");
                auto& p = world.create(name).add<LightingPreset>();
                p.backgroundColor = background;
                p.baseMaterial = Material::make(nullptr, name + " stalls");
                p.groupRoot[0] = group;
                p.groupMaterial[0] = Material::make(nullptr, name + " awnings");
                // The shared lamp is in both lists, so whichever of showing one preset's objects
                // and hiding the other's comes last decides whether it is visible.
                p.objects = {engine::Ref<Object>(&lights), engine::Ref<Object>(shared)};
                return p;
            };
            a = &preset("Lamplight", {0, 0, 0.2f, 1});
            b = &preset("Festival", {0.3f, 0, 0.3f, 1});
            switcher = &world.create("Switcher").add<LightingSwitcher>();
            // Set after add returns but still inside the build, as the switcher needs both presets
            // and the root when it starts with preset A.
            switcher->presetA = a;
            switcher->presetB = b;
            switcher->lightingRoot = root;
        });
        world.step(0.02, 0);
    }
    // Needs an object that is shown and has a renderer with a material; nothing here checks for
    // null.
    std::string MaterialOf(const std::string& name) {
        return world.find(name)->get_component<engine::Renderer>()->shared_material()->name();
    }
    // Relies on the lookup passing over inactive objects. A name that was never created also reads
    // as not shown, so a misspelt one would satisfy an expectation of false.
    bool Shown(const std::string& name) { return static_cast<bool>(world.find(name)); }
};

// The switcher starts with preset A; each choice applies one preset and hides the other's
// objects, so an object of both ends shown after 0 and hidden after 1.
TEST(LightingSwitcher, EachChoiceSwitchesTheLightsTheMaterialsAndTheBackground) {
    PresetWorld w;
    auto& camera = *w.camera->get_component<engine::Camera>();
    // The rows run in order on one world, each starting from the state the row before left. The
    // first is checked without a call and so tests the start. After 7, which is neither 0 nor 1,
    // everything reads as it did after 1.
    const struct {
        int choice;
        const char *stalls, *awnings;
        bool lamplight, festival, sharedLamp;
        float red;
    } rows[] = {
        {0, "Lamplight stalls", "Lamplight awnings", true, false, true, 0.0f},
        {1, "Festival stalls", "Festival awnings", false, true, false, 0.3f},
        {7, "Festival stalls", "Festival awnings", false, true, false, 0.3f},
        {0, "Lamplight stalls", "Lamplight awnings", true, false, true, 0.0f},
    };
    bool first = true;
    for (const auto& r : rows) {
        // The handler is reached by its name as text, so the compiler will not notice here if
        // SetLighting is renamed.
        if (!first) engine::call_handler(*w.switcher, "SetLighting", r.choice);
        first = false;
        EXPECT_EQ(w.MaterialOf("Stall 0"), r.stalls) << r.choice;
        EXPECT_EQ(w.MaterialOf("Stall 1"), r.stalls) << r.choice;
        EXPECT_EQ(w.MaterialOf("Awning"), r.awnings) << r.choice;
        EXPECT_EQ(w.Shown("Lamplight lights"), r.lamplight) << r.choice;
        EXPECT_EQ(w.Shown("Festival lights"), r.festival) << r.choice;
        EXPECT_EQ(w.Shown("Shared lamp"), r.sharedLamp) << r.choice;
        EXPECT_EQ(camera.clear_mode, engine::CameraClear::SolidColor);
        // Red is enough to tell the backgrounds apart: 0 for Lamplight, 0.3 for Festival.
        EXPECT_FLOAT_EQ(camera.background_color.r, r.red) << r.choice;
    }
}

// Hidden, the switcher gives the camera back the sky it had; a choice made meanwhile waits, and
// shown again the switcher puts it on.
TEST(LightingSwitcher, LightsOnlyWhileShownAndGivesTheSkyBackWhenHidden) {
    PresetWorld w;
    auto& camera = *w.camera->get_component<engine::Camera>();
    ASSERT_EQ(camera.clear_mode, engine::CameraClear::SolidColor);

    // Taken while the switcher is still shown, because a lookup by name would not find it once it
    // is inactive.
    Object& holder = *w.world.find("Switcher");
    holder.set_active(false);
    EXPECT_EQ(camera.clear_mode, engine::CameraClear::Skybox);
    // The choice is only remembered: the camera keeps its sky and the stalls keep the Lamplight
    // material, which hiding the switcher does not undo.
    engine::call_handler(*w.switcher, "SetLighting", 1);
    EXPECT_EQ(camera.clear_mode, engine::CameraClear::Skybox);
    EXPECT_EQ(w.MaterialOf("Stall 0"), "Lamplight stalls");

    // Puts on the remembered choice 1, not the preset A it started with, hence the red of 0.3.
    holder.set_active(true);
    EXPECT_EQ(camera.clear_mode, engine::CameraClear::SolidColor);
    EXPECT_FLOAT_EQ(camera.background_color.r, 0.3f);
    EXPECT_EQ(w.MaterialOf("Stall 0"), "Festival stalls");
    EXPECT_TRUE(w.Shown("Festival lights"));
}

// A preset keeps the renderers it found under a root the first time: one added later keeps its
// own material. A group without a root is passed over.
TEST(LightingPreset, KeepsTheRenderersItFoundFirstAndSkipsAGroupWithoutARoot) {
    PresetWorld w;
    // This group has a material but no root to look under, and applying the preset must neither
    // stop at it nor log anything as missing.
    w.a->groupRoot[3] = nullptr;
    w.a->groupMaterial[3] = Material::make(nullptr, "nowhere");
    Object* late = nullptr;
    // Preset A was already applied when the fixture was built, so its list for this root holds
    // only Stall 0 and Stall 1.
    w.world.build([&] { late = &w.Shape("Stall 2", w.root); });
    late->get_component<engine::Renderer>()->set_shared_material(Material::make(nullptr, "its own"));
    // Applies the preset again to the same root. Stall 2 is a child of it by now, but the list
    // kept from the first time is used, so only the two older stalls get the material.
    w.a->Apply(*w.root);
    EXPECT_EQ(w.MaterialOf("Stall 2"), "its own");
    EXPECT_EQ(w.MaterialOf("Stall 0"), "Lamplight stalls");
    EXPECT_EQ(w.world.log().missing_counts().size(), 0u);
}

// Each companion is shown at its own index only: the glow at 2, the sparks at 0, and neither at 1.
TEST(MaterialSwitcher, AnIndexInTheListShowsItsMaterialAndCompanions) {
    engine::World world;
    MaterialSwitcher* s = nullptr;
    Object *glow = nullptr, *sparks = nullptr;
    world.build([&] {
        Object& lantern = world.create("Lantern");
        lantern.add<engine::MeshRenderer>();
        glow = &world.create("Glow");
        sparks = &world.create("Sparks");
        s = &lantern.add<MaterialSwitcher>();
        for (const char* name : {"dark", "warm", "blue"}) s->materials.push_back(Material::make(nullptr, name));
        s->companionA = glow;
        s->companionAIndex = 2;
        s->companionB = sparks;
        s->companionBIndex = 0;
    });
    world.step(0.02, 0);
    auto material = [&] { return s->get_component<engine::Renderer>()->shared_material()->name(); };
    EXPECT_EQ(material(), "dark");
    EXPECT_TRUE(glow->active_self());  // the companions keep the scene's state until a choice
    // Order matters: -1 and 3 lie just outside the list of three and follow the choice of 2, so
    // "blue" with the glow on shows that a refused index changes neither the material nor the
    // companions.
    const struct {
        int index;
        const char* material;
        bool glow, sparks;
    } rows[] = {{2, "blue", true, false}, {-1, "blue", true, false}, {3, "blue", true, false}, {0, "dark", false, true},
                {1, "warm", false, false}};
    for (const auto& r : rows) {
        s->SetMaterial(r.index);
        EXPECT_EQ(material(), r.material) << r.index;
        EXPECT_EQ(glow->active_self(), r.glow) << r.index;
        EXPECT_EQ(sparks->active_self(), r.sparks) << r.index;
    }
}

// The replacement shader holds while the component is enabled; the fog switch holds only for its
// own camera's renders.
TEST(CameraSwitches, AReplacementShaderWhileEnabledAndFogForOneCameraOnly) {
    engine::World world;
    auto shader = world.service<engine::ShaderRegistry>().add("World/MirrorReflection");
    engine::Camera *mirror = nullptr, *view = nullptr;
    ReplacementShaderCamera* replacement = nullptr;
    // Notes the fog setting just before its own camera renders, one entry for each render.
    struct FogSeen : engine::Component, engine::CameraHooks {
        std::vector<bool> seen;
        void on_pre_render(engine::Camera&) override { seen.push_back(world().service<engine::RenderSettings>().fog); }
    };
    FogSeen *fogSeen = nullptr, *mirrorSeen = nullptr;
    world.build([&] {
        Object& m = world.create("Mirror camera");
        mirror = &m.add<engine::Camera>();
        // The lower depth makes the mirror render first, so fog left on after its render would
        // show up in what the view camera records.
        mirror->depth = -1.0f;
        replacement = &m.add<ReplacementShaderCamera>();
        replacement->replacementShader = shader;
        m.add<CameraFogSwitch>();
        mirrorSeen = &m.add<FogSeen>();
        Object& v = world.create("View camera");
        view = &v.add<engine::Camera>();
        fogSeen = &v.add<FogSeen>();
    });
    // The world's fog is off, so a true seen by the mirror can only come from its switch.
    world.service<engine::RenderSettings>().fog = false;
    world.step(0.02, 0);
    ASSERT_EQ(mirror->render_count(), 1u);
    EXPECT_EQ(mirror->replacement_shader(), shader);
    EXPECT_EQ(mirror->replacement_tag(), ReplacementShaderCamera::replacementTag);
    EXPECT_EQ(mirrorSeen->seen, std::vector<bool>{true});
    EXPECT_EQ(fogSeen->seen, std::vector<bool>{false});  // the view renders after the mirror
    EXPECT_FALSE(world.service<engine::RenderSettings>().fog);

    // No frame is run between these steps: the shader is taken off and put back by the enabling
    // itself.
    replacement->set_enabled(false);
    EXPECT_EQ(mirror->replacement_shader(), nullptr);
    replacement->set_enabled(true);
    EXPECT_EQ(mirror->replacement_shader(), shader);
}

}  // namespace
