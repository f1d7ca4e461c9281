// The game manager and what it switches: the view camera's effects, the projected shadow, the
// lens overlays, fog dome and mirrors, the daytime and weather objects and materials, the
// challenge groups and markers, the area arrival with its banner and music, and the ground
// probes of the avatar and the characters.

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/shader_registry.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sun_shafts.h"
#include "engine/ui/text.h"
#include "game/menus/game_manager.h"
#include "game/player/ground_surface.h"
#include "game/player/ground_zone_tracker.h"
#include "game/player/projector_shadow.h"
#include "game/player/shader_position_feeder.h"
#include "game/player/shadow_setup.h"
#include "game/player/zone_color_grading.h"
#include "game/state/scene_names.h"
#include "game/state/zone_ambience.h"
#include "scenes/look_values.h"
#include "scenes/stages.h"
#include "scenes/world/world_build.h"
#include "scenes/world/world_scene.h"

namespace scenes::world {

namespace {

using Ref = engine::Ref<engine::Object>;
using Objects = std::vector<Ref>;

constexpr float kFarClip = 1000.0f;

/// [0] daylight, [1] night, [2] overcast.
const engine::Color kTints[3] = {{1.0f, 1.0f, 1.0f, 1.0f}, {0.25f, 0.25f, 0.45f, 1.0f}, {0.65f, 0.65f, 0.65f, 1.0f}};

// Builds the clip from a name and a length in seconds alone. Each call makes a new object, so two
// clips of the same role are still distinct.
engine::AudioClipPtr Clip(const std::string& role, float seconds) {
    return std::make_shared<engine::AudioClip>(role, seconds);
}

// Numbers the names from 0 and keeps creation order, so entry i is the object called "name i".
// With no parent given, Make receives null. Callers that want just the children under `parent` may
// drop the returned list.
Objects List(engine::World& w, const std::string& name, int n, engine::Object* parent = nullptr) {
    Objects out;
    for (int i = 0; i < n; ++i) out.emplace_back(&Make(w, name + " " + std::to_string(i), parent));
    return out;
}

/// An object with `n` children.
engine::Object& WithChildren(engine::World& w, const std::string& name, int n, engine::Object* parent = nullptr) {
    // The children are named after the object: "Clouds" with 6 gets "Clouds part 0" to "Clouds
    // part 5".
    engine::Object& o = Make(w, name, parent);
    List(w, name + " part", n, &o);
    return o;
}

// Must run before BuildLighting, whose Grading step fetches the ZoneColorGrading from this camera
// and dereferences it without a check.
void ViewCamera(WorldBuild& b) {
    engine::Object& camera = *b.camera;
    camera.set_tag(std::string(engine::Camera::kMainCameraTag));
    camera.add<engine::Camera>().far_clip = kFarClip;
    camera.add<engine::SunShafts>();
    camera.add<engine::ColorGrading>();
    camera.add<ZoneColorGrading>();
}

void Shaders(engine::World& w) {
    auto& shaders = w.service<engine::ShaderRegistry>();
    for (std::string_view name : GameManager::worldShaderNames) shaders.add(name);
    for (std::string_view name : GameManager::cloudShaderNames) shaders.add(name);
    // The layers the projected shadow leaves out.
    int layer = 10;
    // The counter moves on only when a name is missing: if the first name is already known and the
    // next two are not, those two take slots 10 and 11.
    for (std::string_view name : GameManager::runnerShadowIgnoredLayers)
        if (w.layers().index(name) < 0) w.layers().set_name(layer++, std::string(name));
}

/// The body material the ground probe tints; one per character.
void TintableBody(engine::World& w, engine::Object& character) {
    // A fresh material for each call, so a tint on one character's body does not show on
    // another's.
    character.add<engine::SkinnedMeshRenderer>().set_shared_material(
        engine::Material::make(nullptr, character.name() + " body"));
    (void)w;
}

// Fills in the GroundZoneTracker the character must already carry, since the pointer is used
// unchecked. Call it once per character: the tints and materials are replaced on a second call,
// but the step clips would be appended again.
void Probe(WorldBuild& b, engine::Object& character, const Objects& weather, bool feet) {
    engine::World& w = b.world;
    auto& t = *character.get_component<GroundZoneTracker>();
    t.tintColors.assign(std::begin(kTints), std::end(kTints));
    // Both materials are made here for this character alone, so no two probes write to the same
    // one.
    t.materials = {engine::Material::make(nullptr, character.name() + " surface"),
                   engine::Material::make(nullptr, character.name() + " track")};
    t.ambienceObject = b.ambienceObject;
    t.managerObject = b.gameManager;
    t.cameraObject = b.camera;
    // Every probe gets the same list, one weather object per area in the order of `b.areas`.
    t.weatherObjects = weather;
    t.probeLength = 3.0f;
    // The probe starts at the knees, not the soles: a foot that sinks a little into a thin
    // patch of ground (the ice, a deck) still finds the patch and not the ground beneath it.
    t.probeOffset = -0.5f;
    t.fallClip = Clip("fall", 1.0f);
    // Of the callers, only the runner asks for feet; the bird and the line-up characters leave
    // here with no step clips or step source added.
    if (!feet) return;
    // One clip per footstep surface, in the probe's order of footstep surfaces.
    for (const GroundZoneTracker::Footstep& step : GroundZoneTracker::footstepSurfaces)
        t.stepClips.push_back(Clip(WorldNames::footstepClip + std::string(step.surface), 0.3f));
    // The source sits on a child of the character, so footsteps sound from wherever the character
    // walks.
    t.stepSource = Make(w, character.name() + " feet", &character).add<engine::AudioSource>();
}

// Needs the ZoneAmbience on the ambience object and the AudioSource on the music object to be
// there already; both are used unchecked.
void Ambience(WorldBuild& b) {
    engine::World& w = b.world;
    auto& a = *b.ambienceObject->get_component<ZoneAmbience>();
    auto& banner = WorldLabel(w, WorldNames::areaBanner, *b.canvas);
    // Disabled at first, so the banner's caption does not show as soon as the world opens.
    banner.set_enabled(false);
    a.bannerText = banner;
    auto& effect = Make(w, "Arrival sparkle", b.canvas).add<engine::ParticleSystem>();
    // Otherwise the sparkle would play once at load, before any arrival.
    effect.play_on_awake = false;
    a.arrivalEffect = effect;
    a.musicSource = b.musicObject->get_component<engine::AudioSource>();
    // Both music lists grow together, so entry k of each belongs to area k. `areaNames` must hold
    // at least kAreaCount names.
    for (int k = 0; k < kAreaCount; ++k) {
        a.areaMusic.push_back(Clip("music of " + a.areaNames[static_cast<std::size_t>(k)], 120.0f));
        a.eventMusic.push_back(Clip("event music of " + a.areaNames[static_cast<std::size_t>(k)], 120.0f));
    }
    a.probeHolder = b.runner;
}

}  // namespace

// Wires the GameManager already present on `b.gameManager` to the objects it switches, making most
// of them on the way. It has to finish before BuildLighting, which dereferences the shadow
// projector, the ShadowSetup, the day and night roots and the night lights made here.
// BuildMirrorPanes comes after both, as it looks for cameras that are hung under the mirrors
// later.
void BuildGameManager(WorldBuild& b) {
    engine::World& w = b.world;
    Shaders(w);
    ViewCamera(b);
    auto& shaders = w.service<engine::ShaderRegistry>();
    auto& m = *b.gameManager->get_component<GameManager>();

    m.runnerAvatar = b.runner;
    m.birdAvatar = b.bird;
    m.viewCamera = b.camera;
    // One object carries the whole shadow rig: BuildLighting later adds a camera to it and fetches
    // this ProjectorShadow to set its target and layers.
    engine::Object& shadow = Make(w, "Shadow projector");
    shadow.add<ProjectorShadow>();
    shadow.add<engine::Projector>();
    m.shadowProjector = shadow;
    m.musicSource = b.musicObject->get_component<engine::AudioSource>();
    m.ambienceSource = b.ambienceObject->get_component<engine::AudioSource>();
    m.fogDome = Make(w, "Fog dome");
    m.ambientBirds = b.ambientBirds;
    // Emptied first so that the position in the list is the area's index; BuildLighting takes
    // entry 8 for the bazaar's mirror.
    m.mirrorObjects.clear();
    for (const Area& a : b.areas) m.mirrorObjects.emplace_back(&Make(w, a.scenery->name() + " mirror", a.scenery));
    m.lensOverlayA1 = Make(w, "Lens overlay A1", b.camera);
    m.lensOverlayA2 = Make(w, "Lens overlay A2", b.camera);
    m.lensOverlayB1 = Make(w, "Lens overlay B1", b.camera);
    m.lensOverlayB2 = Make(w, "Lens overlay B2", b.camera);
    // The three lists are filled in step, so one area index reads all of them. Add or reorder
    // entries in all three together.
    for (const Area& a : b.areas) {
        m.freeRoamObjects.emplace_back(a.freeRoamObject);
        m.areaGroups.emplace_back(a.root);
        m.areaScenery.emplace_back(a.scenery);
    }
    // The display rigs: child 2 of the first child shows the bird's display, child 3 the runner's.
    m.displayRigA = WithChildren(w, "Display rig A", 1, b.statusRig);
    m.displayRigB = WithChildren(w, "Display rig B", 1, b.statusRig);
    // Four displays go under each rig's first child, numbered 0 to 3, which is what makes children
    // 2 and 3 exist.
    for (const Ref& rig : {m.displayRigA, m.displayRigB}) List(w, rig->name() + " display", 4, &rig->child(0));

    // The challenge groups and markers of the modes 12..16, in their areas 1, 3, 6, 4 and 2.
    constexpr int challengeAreas[5] = {1, 3, 6, 4, 2};
    // Entry k of both lists serves mode 12 + k: k = 2 is mode 14, built in the scenery of area 6.
    // Areas count from 0, so `b.areas` needs at least seven entries.
    for (int k = 0; k < 5; ++k) {
        engine::Object& scenery = *b.areas[static_cast<std::size_t>(challengeAreas[k])].scenery;
        engine::Object& group = Make(w, "Challenge course " + std::to_string(12 + k), &scenery, {-60.0f, 0.0f, 40.0f});
        for (int i = 0; i < 5; ++i) WithChildren(w, group.name() + " part " + std::to_string(i), 1, &group);
        m.challengeGroups.emplace_back(&group);
        m.challengeMarkers.emplace_back(&Make(w, "Challenge marker " + std::to_string(12 + k), &scenery, {-60.0f, 3.0f, 30.0f}));
    }
    m.stageObjects = List(w, "Platform stage", kStageCounts[0], b.areas[1].scenery);
    m.groundLevelObject = b.groundLevel;
    m.ambienceObject = b.ambienceObject;

    // Daytime and weather.
    GiveLookValues(m, shaders, "world ");
    m.clouds = WithChildren(w, "Clouds", 6);
    // The order matters: BuildLighting takes entry 0 as day and entry 1 as night, and switches
    // entry 1 off for the opening.
    m.dayNightRoots = {Ref(&Make(w, "Day lights")), Ref(&Make(w, "Night lights"))};
    m.sunLight = Make(w, "Sun");
    // The sun shines 50 degrees downwards, turned by 30. BuildLighting gives the sun's shadow
    // camera the same turn of 30, so change the two together or shadows and light will disagree.
    m.sunLight->transform().set_euler_angles({50.0f, 30.0f, 0.0f});
    m.sunObject = Make(w, "Sun disc");
    m.nightSkyObject = Make(w, "Stars");
    // Looked up by the area's index in BuildLighting, which puts the lamps under these objects and
    // keeps them off at first.
    for (const Area& a : b.areas) m.areaNightLights.emplace_back(&Make(w, a.scenery->name() + " night lights", a.scenery));
    // Added without settings; BuildLighting goes through this list to give each feeder its target
    // and the runner's combiner.
    m.positionFeeders.emplace_back(&b.runner->add<ShaderPositionFeeder>());
    // Children of the camera, like the flight set below, so the weather stays around the view
    // wherever it moves.
    m.weatherEffectObjects = List(w, "Heavy weather", 2, b.camera);
    m.birdWeatherEffectObjects = List(w, "Heavy weather in flight", 2, b.camera);

    // Area switching and level locks.
    for (int i = 0; i < 8; ++i)
        m.seriesTrophies.emplace_back(&Make(w, "Series trophy " + std::to_string(i), b.areas[2].scenery));
    for (int i = 0; i < 3; ++i) {
        engine::Object& panel = Make(w, "Level panel " + std::to_string(i), b.canvas);
        panel.set_tag(std::string(GameManager::levelPanelTag));
        // Hidden at the start, while the list keeps a reference by which the panel can still be
        // reached.
        panel.set_active(false);
        m.levelPanels.emplace_back(&panel);
    }
    auto slide = std::make_shared<engine::AnimatorController>("level slide");
    slide->add_trigger(std::string(GameManager::slideTrigger));
    slide->add_state("Still").clip_length(1.0f).loop(true);
    m.slideAnimatorObject = Make(w, "Level slide", b.canvas);
    m.slideAnimatorObject->add<engine::Animator>().set_controller(slide);
    m.loadingAnimationObject = Make(w, "Level loading", b.canvas);
    // The animator starts disabled, so nothing animates here until it is enabled.
    m.loadingAnimationObject->add<engine::Animator>().set_enabled(false);

    // The projected shadow's set-ups and the line-up of the characters.
    b.gameManager->add<ShadowSetup>();
    BuildLineup(b);

    // The probes of every walking character.
    Objects weather;
    // One weather object per area, inactive at first. The list has to be complete before the first
    // Probe call, because it is handed over there.
    for (const Area& a : b.areas) {
        engine::Object& rain = Make(w, a.scenery->name() + " weather", a.scenery);
        rain.set_active(false);
        weather.emplace_back(&rain);
    }
    TintableBody(w, *b.runner);
    Probe(b, *b.runner, weather, true);
    Probe(b, *b.bird, weather, false);
    // Line-up characters are set up like the runner but without feet; the bird above gets a probe
    // and no tintable body from here.
    for (engine::Object* c : b.characters) {
        TintableBody(w, *c);
        Probe(b, *c, weather, false);
    }
    Ambience(b);
}

}  // namespace scenes::world
