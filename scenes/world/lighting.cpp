// The world's light, shade and colour: the shaders the lighting needs; the layers the projected
// shadow's masks name; each area's colour grading and its look under water; the player's
// projected shadow rig and its set-ups; the global lights the world's own shaders evaluate (the
// sun, the day's sky light and the night's moonlight, each area's lamps that the game manager
// lights at night, with the markers the avatar's shader reads) and the shadow cameras of day and
// night; and in the Night Bazaar two lighting presets a player switches between, a lantern of
// three materials, a sign that blends through its colours and the mirror's camera.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_registry.h"
#include "engine/ui/button.h"
#include "game/menus/game_manager.h"
#include "game/player/character_combiner.h"
#include "game/player/shader_position_feeder.h"
#include "game/player/projector_shadow.h"
#include "game/player/shadow_setup.h"
#include "game/player/zone_color_grading.h"
#include "game/state/event_course.h"
#include "game/world/blend_shader_names.h"
#include "game/world/camera_fog_switch.h"
#include "game/world/global_directional_light.h"
#include "game/world/global_point_light.h"
#include "game/world/global_shadow_camera.h"
#include "game/world/global_spot_light.h"
#include "game/world/lighting_preset.h"
#include "game/world/lighting_switcher.h"
#include "game/world/material_blend_cycler.h"
#include "game/world/material_switcher.h"
#include "game/world/replacement_shader_camera.h"
#include "scenes/world/world_build.h"
#include "scenes/world/world_scene.h"

namespace scenes::world {

namespace {

using engine::Color;
using engine::Vec3;
using P = BlendShaderNames::PropertyNames;

constexpr int kNightBazaar = 8;
constexpr const char* kMirrorShader = "World/MirrorReflection";

/// The grading of each area and, last, under water: exposure, contrast, saturation,
/// temperature, tint, shadow lift, midtone gamma and highlight gain.
constexpr std::array<std::array<float, 8>, 11> kGradingRows = {{
    {0.00f, 1.00f, 1.05f, 0.05f, 0.00f, 0.00f, 1.00f, 1.00f},     // Meadow Gate
    {0.05f, 1.05f, 0.95f, -0.05f, 0.00f, 0.02f, 1.00f, 1.02f},    // Harbour Walk
    {-0.05f, 1.10f, 0.90f, 0.10f, 0.02f, 0.00f, 0.98f, 1.00f},    // Old Mill
    {-0.10f, 1.05f, 1.10f, -0.02f, 0.05f, 0.03f, 1.02f, 0.98f},   // Forest Trail
    {0.10f, 1.10f, 0.95f, 0.20f, 0.00f, 0.00f, 0.97f, 1.05f},     // Dune Road
    {0.00f, 0.95f, 1.00f, -0.10f, -0.02f, 0.02f, 1.00f, 1.00f},   // Lake Shore
    {0.10f, 1.00f, 0.80f, -0.25f, 0.00f, 0.05f, 1.03f, 1.05f},    // Frozen Falls
    {0.05f, 1.15f, 1.05f, 0.15f, 0.03f, -0.02f, 0.96f, 1.03f},    // Canyon Pass
    {-0.15f, 1.10f, 1.15f, 0.05f, 0.08f, 0.00f, 1.05f, 0.95f},    // Night Bazaar
    {0.15f, 1.05f, 0.90f, -0.15f, 0.00f, 0.04f, 1.00f, 1.08f},    // Summit Tower
    {-0.20f, 0.85f, 0.70f, -0.40f, -0.10f, 0.08f, 1.10f, 0.90f},  // under water
}};

/// Where each area's lamps stand (area coordinates): by the hosts' row, at the first spawn and
/// by the race's start.
constexpr std::array<Vec3, 3> kLampPlaces = {Vec3(-20.0f, 4.0f, -30.0f), Vec3(0.0f, 4.0f, -45.0f),
                                             Vec3(20.0f, 4.0f, -5.0f)};

void Shaders(engine::World& w) {
    auto& shaders = w.service<engine::ShaderRegistry>();
    for (std::string_view name : {GlobalShadowCamera::shadowDepthShaderName, GlobalShadowCamera::shadowPreviewShaderName,
                                  BlendShaderNames::blendShaderName, ProjectorShadow::defaultShaderName,
                                  std::string_view(kMirrorShader)})
        shaders.add(name);
}

void Grading(WorldBuild& b) {
    auto& grading = *b.camera->get_component<ZoneColorGrading>();
    grading.gradingTables.assign(ZoneColorGrading::parameterCount, {});
    for (const auto& row : kGradingRows)
        for (std::size_t p = 0; p < row.size(); ++p) grading.gradingTables[p].push_back(row[p]);
}

/// The rig follows the runner until the game manager picks the avatar of the mode.
void ShadowRig(WorldBuild& b, GameManager& m) {
    engine::World& w = b.world;
    engine::Object& rig = *m.shadowProjector;
    auto& camera = rig.add<engine::Camera>();
    camera.near_clip = 1.0f;
    camera.far_clip = 60.0f;
    auto& shadow = *rig.get_component<ProjectorShadow>();
    shadow.target = b.runner;
    constexpr int casters[] = {3, 8, 9, 10};
    shadow.casterLayers = ShadowSetup::Mask(w.layers(), casters);
    constexpr int ignored[] = {1, 2, 3, 4, 5, 6, 7};
    shadow.ignoreLayers = ShadowSetup::Mask(w.layers(), ignored);
    shadow.opacity = 0.6f;

    auto& setup = *b.gameManager->get_component<ShadowSetup>();
    setup.ambientBirds = b.ambientBirds;
    setup.shadowObject = rig;
    setup.groundTrackerObject = b.runner;
    setup.firstShadowAngles = {50.0f, -30.0f, -20.0f};
    setup.secondShadowAngles = {75.0f, -30.0f, -20.0f};
}

engine::Object& Lit(WorldBuild& b, const std::string& name, engine::Object* parent, Vec3 at, Vec3 euler) {
    engine::Object& o = Make(b.world, name, parent, at);
    o.transform().set_local_rotation(engine::euler(euler));
    return o;
}

/// A shadow camera over the whole world, looking along `euler` from high above its middle.
void ShadowCamera(WorldBuild& b, const std::string& name, engine::Object& root, Vec3 euler, Color shade) {
    const Vec3 middle{100.0f * (kAreaCount - 1), 0.0f, 0.0f};
    const engine::Quat turn = engine::euler(euler);
    engine::Object& o = Lit(b, name, &root, middle - turn * engine::kForward * 600.0f, euler);
    auto& camera = o.add<engine::Camera>();
    camera.orthographic = true;
    camera.orthographic_size = 100.0f * kAreaCount;
    camera.far_clip = 1200.0f;
    camera.set_enabled(false);
    auto& shadows = o.add<GlobalShadowCamera>();
    shadows.resolution = 4096;
    shadows.shadowColor = shade;
}

void SkyLights(WorldBuild& b, GameManager& m) {
    // The sun turns with the daytime: its light follows it every frame.
    auto& sun = m.sunLight->add<GlobalDirectionalLight>();
    sun.color = {1.0f, 0.95f, 0.85f, 1.0f};
    sun.updateEveryFrame = true;
    engine::Object& day = *engine::at(m.dayNightRoots, 0);
    engine::Object& night = *engine::at(m.dayNightRoots, 1);
    // The world opens by day until the daytime set-up says otherwise.
    night.set_active(false);
    Lit(b, "Sky light", &day, Vec3(0.0f), {80.0f, 0.0f, 0.0f}).add<GlobalDirectionalLight>().color = {0.55f, 0.65f, 0.8f, 1.0f};
    Lit(b, "Moonlight", &night, Vec3(0.0f), {40.0f, 200.0f, 0.0f}).add<GlobalDirectionalLight>().color = {0.35f, 0.4f, 0.6f, 1.0f};
    ShadowCamera(b, "Sun shadow camera", day, {m.daySunAngle, 30.0f, 0.0f}, {0.1f, 0.1f, 0.15f, 0.6f});
    ShadowCamera(b, "Moon shadow camera", night, {40.0f, 200.0f, 0.0f}, {0.0f, 0.0f, 0.05f, 0.4f});
}

/// Each area's lamps, lit at night with the area's other night lights, and the markers at the
/// lamps that the avatar's shader is handed at night.
void AreaLamps(WorldBuild& b, GameManager& m) {
    for (Area& a : b.areas) {
        engine::Object& lights = *engine::at(m.areaNightLights, a.index);
        // Lit only at night, and only in the current area.
        lights.set_active(false);
        // Beside the course, whose children are its layouts.
        engine::Object& markers = Make(b.world, "Area " + std::to_string(a.index) + " lamp markers", a.scenery);
        for (std::size_t i = 0; i < kLampPlaces.size(); ++i) {
            const std::string name = "Area " + std::to_string(a.index) + " lamp " + std::to_string(i);
            auto& lamp = Make(b.world, name, &lights, kLampPlaces[i]).add<GlobalPointLight>();
            lamp.range = 12.0f;
            lamp.color = {1.0f, 0.8f, 0.5f, 1.0f};
            Make(b.world, name + " marker", &markers, kLampPlaces[i]);
        }
        a.course->shaderMarkerGroup = markers;
    }
    // The avatar's look is rebuilt into a merged mesh of its own: its feeder hands the markers to
    // the look builder, which gives them to that mesh with the face.
    for (const engine::Ref<ShaderPositionFeeder>& feeder : m.positionFeeders) {
        feeder->feedTarget = 1;
        feeder->combiner = b.runner->get_component<CharacterCombiner>();
    }
}

engine::MaterialRef Mat(WorldBuild& b, const std::string& name, std::string_view shader = {}) {
    auto& shaders = b.world.service<engine::ShaderRegistry>();
    return engine::Material::make(shader.empty() ? nullptr : shaders.find(shader), name);
}

/// A world-space control with its caption; the views make it one the gaze presses.
engine::Button& WorldControl(WorldBuild& b, const std::string& name, engine::Object& parent, Vec3 at,
                             const std::string& caption) {
    engine::Object& o = Make(b.world, name, &parent, at);
    WorldLabel(b.world, name + " caption", o, caption);
    return o.add<engine::Button>();
}

engine::Object& Shaped(WorldBuild& b, const std::string& name, engine::Object* parent, Vec3 at,
                       engine::MaterialRef material = nullptr) {
    engine::Object& o = Make(b.world, name, parent, at);
    o.add<engine::MeshRenderer>().set_shared_material(std::move(material));
    return o;
}

/// The bazaar's stalls by lamplight or for the festival; the controls stand at its entrance.
engine::Object& BazaarLighting(WorldBuild& b) {
    engine::World& w = b.world;
    engine::Object& scenery = *b.areas[kNightBazaar].scenery;
    engine::Object& bazaar = Make(w, "Bazaar", &scenery, {-30.0f, 0.0f, -60.0f});
    engine::Object& stalls = Make(w, "Bazaar stalls", &bazaar);
    engine::Object& awnings = Make(w, "Bazaar awnings", &bazaar);
    for (int i = 0; i < 4; ++i) {
        const float x = 6.0f * static_cast<float>(i) - 9.0f;
        Shaped(b, "Bazaar stall " + std::to_string(i), &stalls, {x, 1.0f, 0.0f});
        Shaped(b, "Bazaar awning " + std::to_string(i), &awnings, {x, 2.5f, 0.0f});
    }

    auto preset = [&](const std::string& name, Color background, const std::string& look) -> LightingPreset& {
        engine::Object& o = Make(w, "Bazaar " + name, &bazaar);
        engine::Object& lights = Make(w, "Bazaar " + name + " lights", &bazaar);
        lights.set_active(false);
        auto& p = o.add<LightingPreset>();
        p.backgroundColor = background;
        p.baseMaterial = Mat(b, "stall " + look);
        p.groupRoot[0] = awnings;
        p.groupMaterial[0] = Mat(b, "awning " + look);
        p.objects = {engine::Ref<engine::Object>(&lights)};
        return p;
    };
    LightingPreset& lamplight = preset("lamplight", {0.05f, 0.05f, 0.15f, 1.0f}, "by lamplight");
    LightingPreset& festival = preset("festival", {0.2f, 0.05f, 0.25f, 1.0f}, "for the festival");
    for (int i = 0; i < 2; ++i) {
        auto& lamp = Make(w, "Bazaar lamp " + std::to_string(i), &*lamplight.objects[0], {12.0f * i - 6.0f, 3.5f, 2.0f})
                         .add<GlobalPointLight>();
        lamp.range = 8.0f;
        lamp.color = {1.0f, 0.75f, 0.45f, 1.0f};
    }
    for (int i = 0; i < 2; ++i) {
        engine::Object& o = Lit(b, "Bazaar floodlight " + std::to_string(i), &*festival.objects[0],
                                {12.0f * i - 6.0f, 6.0f, 6.0f}, {60.0f, 180.0f, 0.0f});
        auto& spot = o.add<GlobalSpotLight>();
        spot.size = 4.0f;
        spot.length = 10.0f;
        spot.color = i == 0 ? Color{1.0f, 0.3f, 0.6f, 1.0f} : Color{0.3f, 0.6f, 1.0f, 1.0f};
        spot.shaderFlag = true;
    }

    auto& switcher = Make(w, "Bazaar lighting", &bazaar).add<LightingSwitcher>();
    switcher.presetA = lamplight;
    switcher.presetB = festival;
    switcher.lightingRoot = stalls;
    WorldControl(b, WorldNames::bazaarLamplight, bazaar, {-3.0f, 1.5f, -6.0f}, "Lamplight")
        .on_click.add(switcher, "SetLighting", 0);
    WorldControl(b, WorldNames::bazaarFestival, bazaar, {3.0f, 1.5f, -6.0f}, "Festival")
        .on_click.add(switcher, "SetLighting", 1);
    return bazaar;
}

/// The lantern: dark, warm with its glow, or blue with its sparks.
void BazaarLantern(WorldBuild& b, engine::Object& bazaar) {
    engine::World& w = b.world;
    engine::Object& lantern = Shaped(b, "Bazaar lantern", &bazaar, {0.0f, 3.0f, -8.0f});
    engine::Object& glow = Make(w, "Bazaar lantern glow", &lantern);
    engine::Object& sparks = Make(w, "Bazaar lantern sparks", &lantern);
    glow.set_active(false);
    sparks.set_active(false);
    auto& switcher = lantern.add<MaterialSwitcher>();
    switcher.materials = {Mat(b, "lantern dark"), Mat(b, "lantern warm"), Mat(b, "lantern blue")};
    switcher.companionA = glow;
    switcher.companionAIndex = 1;
    switcher.companionB = sparks;
    switcher.companionBIndex = 2;
    const char* captions[] = {"Dark", "Warm", "Blue"};
    for (int i = 0; i < 3; ++i)
        WorldControl(b, WorldNames::bazaarLanternPrefix + std::string(captions[i]), bazaar,
                     {2.0f * static_cast<float>(i) - 2.0f, 1.5f, -9.0f}, captions[i])
            .on_click.add(switcher, "SetMaterial", i);
}

/// The bazaar's sign blends through its three colours, over and over.
void BazaarSign(WorldBuild& b, engine::Object& bazaar) {
    engine::Object& sign = Shaped(b, "Bazaar sign", &bazaar, {0.0f, 5.0f, -4.0f});
    auto& cycler = sign.add<MaterialBlendCycler>();
    cycler.transitionDuration = 2.0f;
    cycler.loop = true;
    const Color colors[] = {{1.0f, 0.2f, 0.2f, 1.0f}, {1.0f, 0.8f, 0.1f, 1.0f}, {0.2f, 0.4f, 1.0f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        engine::MaterialRef m = Mat(b, "sign " + std::to_string(i), BlendShaderNames::blendShaderName);
        m->enable_keyword(P::baseModeKeyword);
        m->set_color(P::baseColor[0], colors[i]);
        // The middle colour glows: its first layer fades in and out.
        if (i == 1) {
            m->enable_keyword(P::layerKeyword[0]);
            m->set_color(P::layerColor[0], {1.0f, 1.0f, 0.6f, 1.0f});
            m->set_float(P::layerValueA[0], 0.8f);
        }
        cycler.materials.push_back(m);
    }
}

/// The bazaar's mirror shows the stalls through its own camera, with its reflection shader and
/// the fog on, whatever the fog option.
void BazaarMirror(WorldBuild& b, GameManager& m) {
    engine::Object& mirror = *engine::at(m.mirrorObjects, kNightBazaar);
    engine::Object& o = Lit(b, "Bazaar mirror camera", &mirror, {-30.0f, 2.0f, -50.0f}, {0.0f, 180.0f, 0.0f});
    auto& camera = o.add<engine::Camera>();
    camera.far_clip = 80.0f;
    camera.depth = -1.0f;
    o.add<ReplacementShaderCamera>().replacementShader = b.world.service<engine::ShaderRegistry>().find(kMirrorShader);
    o.add<CameraFogSwitch>();
}

}  // namespace

void NameShadowLayers(engine::World& w) {
    engine::Layers& layers = w.layers();
    int free = 10;
    for (std::string_view name : ShadowSetup::layerNames) {
        if (layers.index(name) >= 0) continue;
        while (free < engine::Layers::kCount && !layers.name(free).empty()) ++free;
        layers.set_name(free, std::string(name));
    }
}

int ShadowLayer(engine::World& w, std::string_view name) {
    NameShadowLayers(w);
    return w.layers().index(name);
}

void BuildLighting(WorldBuild& b) {
    engine::World& w = b.world;
    GameManager& m = *b.gameManager->get_component<GameManager>();
    b.gameManager->set_tag(std::string(SceneNames::gameManagerTag));
    // The presets' background is the view camera's.
    b.camera->set_tag(std::string(engine::Camera::kMainCameraTag));
    Shaders(w);
    NameShadowLayers(w);
    Grading(b);
    ShadowRig(b, m);
    SkyLights(b, m);
    AreaLamps(b, m);
    engine::Object& bazaar = BazaarLighting(b);
    BazaarLantern(b, bazaar);
    BazaarSign(b, bazaar);
    BazaarMirror(b, m);
}

}  // namespace scenes::world
