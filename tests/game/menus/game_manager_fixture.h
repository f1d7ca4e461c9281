/*
 * Builds a small but complete world around a real GameManager, so that a test can start it and
 * look at the outcome. A WorldScene first sets the device and the store, then Build creates the
 * objects and links them by reference, and Start runs the first frame. Between construction and
 * Start a test may still change the manager or its objects. Many parts begin in a known state,
 * such as disabled views or a fixed far clip, so that a different value afterwards shows what the
 * manager did. The destructor checks that the world logged no problem unless the test expected
 * one.
 */
#pragma once
// The world scene as the game manager sees it: the game state, both avatars, the view camera and
// its effects, the projected shadow, the music and ambience sources, the lens overlays, ten areas
// with their courses (start and spawn places at distinct spots per area), scenery, mirrors,
// free-roam objects and night lights, the challenge groups and markers, the daytime and weather
// objects and materials, the line-up characters and the area arrival.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader_registry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sun_shafts.h"
#include "engine/render/texture.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/input_manager.h"
#include "tests/support/input_map.h"
#include "game/input/sensor_view_controller.h"
#include "game/menus/game_manager.h"
#include "game/player/bird_flight.h"
#include "game/player/body_motion_controller.h"
#include "game/player/character_lineup.h"
#include "game/player/ground_zone_tracker.h"
#include "game/player/projector_shadow.h"
#include "game/player/shader_position_feeder.h"
#include "game/player/zone_color_grading.h"
#include "game/results/mode_object_group.h"
#include "game/state/chaser_npc.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/lifter.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"
#include "game/state/zone_ambience.h"
#include "tests/game/state/game_state_scene.h"
#include "tests/support/quiet_controller.h"

namespace gmtest {

using engine::Object;
using engine::Vec3;
using ObjectRef = engine::Ref<Object>;
using Objects = std::vector<ObjectRef>;

// The avatars' own work is not part of these scenes.
struct QuietBody : BodyMotionController {
    // The empty hooks keep the body from moving the avatar, so a changed position comes from the
    // placement under test. The component still exists, and its enabled flag and sensitivity can
    // be read.
    void on_create() override {}
    void on_start() override {}
    void physics_step() override {}
};
struct QuietFlight : BirdFlight {
    // Emptied for the same reason as the body's hooks; the tests look at whether this component is
    // enabled, not at how it flies.
    void on_create() override {}
    void on_enable() override {}
    void on_start() override {}
    void physics_step() override {}
};
using testsupport::QuietController;
struct QuietGroup : ModeObjectGroup {
    // Takes the call without doing anything, so the one group shared by all ten courses needs no
    // objects of its own.
    void Setupens() override {}
};
/// Counts the manager's resets of the lift; the lift's own reset at creation is not one.
struct LiftCounter : Lifter {
    int resets = 0;
    // Left empty so that creation does not go through the base class; the counter then starts at
    // zero when the manager first runs.
    void on_create() override {}
    void ResetLifter() override { ++resets; }
};

/// Where area k's course puts an avatar for start place i, and for free-roam spawn place i.
inline Vec3 StartPlace(int area, int i) { return {100.0f * area + i, 0.0f, 5.0f}; }
// Areas lie 100 apart in x and have 22 places each, so no two places coincide. Spawn place 1 of
// area 4 is (401, 0, -5) and start place 1 is (401, 0, 5): x gives the area and index, and the
// sign of z tells the two kinds apart.
inline Vec3 SpawnPlace(int area, int i) { return {100.0f * area + i, 0.0f, -5.0f}; }

// The five entries differ from one another, so a colour read back from a material identifies the
// entry it came from.
inline const engine::Color kMaterialColors[5] = {
    {1, 1, 0.9f, 1}, {0.1f, 0.1f, 0.3f, 1}, {0.5f, 0.5f, 0.55f, 1}, {0.3f, 0.3f, 0.3f, 1}, {0.9f, 0.9f, 1, 1}};
// Build asks for indices 0 to 8, giving red from 0 to 0.8 in steps of 0.1; each index has its own
// colour and stays within range.
inline engine::Color SkyColor(int i) { return {0.1f * static_cast<float>(i), 0.0f, 0.0f, 1.0f}; }
// Build asks for indices 0 to 3, giving green from 0 to 0.6. Using green here and red for the sky
// keeps the two tables distinguishable, except at index 0, where both are black.
inline engine::Color CloudColor(int i) { return {0.0f, 0.2f * static_cast<float>(i), 0.0f, 1.0f}; }
// Every tracker gets a copy of these three tints, for the avatars' runner as well as the line-up
// characters.
inline const engine::Color kTints[3] = {{1, 1, 1, 1}, {0.2f, 0.2f, 0.4f, 1}, {0.6f, 0.6f, 0.6f, 1}};

/// A shader outside the world's list: the material pass gives its materials the fallback.
constexpr std::string_view kOtherShader = "Other/Unlit";

struct WorldScene {
    // Tests fill this by position, as in {1, 0, 0, false, fill}, so the order of the fields is
    // part of its use. Adding a field anywhere but at the end would shift those values.
    struct Options {
        int mode = 1;
        int area = 0;
        int stage = 0;
        bool gyroscope = false;
        /// Fills the store before the scene starts.
        std::function<void(engine::Store&)> store;
    };

    // Holds the objects that the raw pointers below refer to. They are valid only while this
    // member lives, and the scene never deletes them itself.
    engine::World world;
    Object* state = nullptr;
    Object* manager = nullptr;
    Object* runner = nullptr;
    Object* bird = nullptr;
    Object* camera = nullptr;
    Object* projector = nullptr;
    Object* music = nullptr;
    Object* ambienceSource = nullptr;
    Object* ambience = nullptr;
    Object* gyro = nullptr;
    Object* sensor = nullptr;
    Object* levelPanel = nullptr;
    std::vector<Object*> lineup;
    engine::AudioClipPtr worldTheme = std::make_shared<engine::AudioClip>("worldTheme", 300.0f);
    /// Set by a test whose scene logs a problem on purpose.
    bool problemsExpected = false;

    // Short form for tests that need neither a gyroscope nor stored options: WorldScene(12, 1, 3)
    // is mode 12, area 1, stage 3 over an empty store.
    WorldScene(int mode, int area, int stage = 0) : WorldScene(Options{mode, area, stage, false, {}}) {}
    explicit WorldScene(Options o) {
        world.device().gyroscope_present = o.gyroscope;
        // The store is filled before the objects are built and before the first frame, so the
        // manager's first read already sees the test's options.
        if (o.store) o.store(world.store());
        // Sentinels: what the manager leaves alone stays at these.
        auto& render = world.service<engine::RenderSettings>();
        render.fog_start = -1.0f;
        render.fog_end = -1.0f;
        // Only builds; the first frame waits for Start. Tests rely on this gap to set fields such
        // as skipAreaSetup first.
        world.build([&] { Build(o); });
    }
    ~WorldScene() {
        // Runs when a test's scene goes out of scope, so each scene is checked for logged problems
        // without a call in the test body.
        if (!problemsExpected) gametest::ExpectNoProblems(world);
    }

    // Looks the component up at each call and dereferences the result, so it may be used only once
    // Build has added the component. The accessors below follow the same pattern.
    GameManager& M() { return *manager->get_component<GameManager>(); }
    GameState& State() { return *state->get_component<GameState>(); }
    engine::RenderSettings& Render() { return world.service<engine::RenderSettings>(); }
    engine::Camera& Camera() { return *camera->get_component<engine::Camera>(); }
    engine::AudioSource& Music() { return *music->get_component<engine::AudioSource>(); }
    engine::AudioLog& Sounds() { return world.service<engine::AudioLog>(); }
    // The area number is used directly as an index without a check, so it has to be 0 to 9 here.
    EventCourse& Course(int area) { return *M().areaGroups[static_cast<std::size_t>(area)]->get_component<EventCourse>(); }
    // Reads through the character's SkinnedMeshRenderer, which Build gives to the line-up
    // characters but not to the runner or the bird.
    engine::Color Tint(Object& character) {
        return character.get_component<engine::SkinnedMeshRenderer>()->material()->get_color(
            GroundZoneTracker::tintProperty);
    }

    /// The first frame: the world start.
    void Start() { world.step(0.02, 1); }
    // Advances with the same 0.02 step as Start, so 1.1 seconds comes to about 55 frames. Checks
    // around a delay should leave a margin of more than one step.
    void RunFor(double seconds) { world.run_for(seconds, 0.02); }

    /// Indices of the shown (active) objects of a list.
    static std::vector<int> Shown(const Objects& objects) {
        // Positions in the list are kept: with slots 2 and 4 active the result is {2, 4}. Empty
        // slots are left out, and only the object's own flag counts, not that of its parents.
        std::vector<int> out;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i] && objects[i]->active_self()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Gives 0 to n - 1 in ascending order, the same order Shown produces, so the two can be
    // compared directly. All(0) is empty.
    static std::vector<int> All(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(i);
        return out;
    }

private:
    Object& Make(const std::string& name, Object* parent = nullptr) { return world.create(name, parent); }
    // The index is appended to the name and is also the position in the result, so List("Marker",
    // 5) gives Marker0 to Marker4 in order.
    Objects List(const std::string& name, int n, Object* parent = nullptr) {
        Objects out;
        for (int i = 0; i < n; ++i) out.emplace_back(&Make(name + std::to_string(i), parent));
        return out;
    }
    Object& WithChildren(const std::string& name, int n, Object* parent = nullptr) {
        Object& o = Make(name, parent);
        // The returned list is dropped on purpose: the children remain in the world under their
        // parent and are reached through it.
        List(name + "/", n, &o);
        return o;
    }
    // At 300 seconds a clip is far longer than any run in these tests, so a source that was
    // started is still playing when it is checked.
    static engine::AudioClipPtr Clip(const std::string& name) { return std::make_shared<engine::AudioClip>(name, 300.0f); }

    // Reads the manager and camera members, so both objects must have been made before the first
    // call; otherwise the references would be built from null.
    GroundZoneTracker& Tracker(Object& o) {
        return o.add<GroundZoneTracker>([&](GroundZoneTracker& t) {
            t.tintColors.assign(std::begin(kTints), std::end(kTints));
            t.managerObject = ObjectRef(manager);
            t.cameraObject = ObjectRef(camera);
            // Ten empty references: the list has a slot for each area but nothing to switch on or
            // off.
            t.weatherObjects = Objects(10);
        });
    }

    // The order matters, because references are taken from pointers set earlier. The camera and
    // the manager object come first since the trackers point at them, and the GameManager
    // component is added late, once the objects it refers to exist.
    void Build(const Options& o) {
        state = &gametest::MakeGameState(world, o.mode, o.area, o.stage);

        auto& shaders = world.service<engine::ShaderRegistry>();
        // Registered before the materials are made, because the loop further down finds these
        // shaders by name.
        for (std::string_view name : GameManager::worldShaderNames) shaders.add(name);
        for (std::string_view name : GameManager::cloudShaderNames) shaders.add(name);
        int layer = 10;
        // A layer that already has a name is kept. A number is used up only for a missing one, so
        // new layers are numbered from 10 without gaps.
        for (std::string_view name : GameManager::runnerShadowIgnoredLayers)
            if (world.layers().index(name) < 0) world.layers().set_name(layer++, std::string(name));

        camera = &Make("ViewCamera");
        // A test for a view step outside the table expects this 1000 to remain, so changing it
        // means changing those rows too.
        camera->add<engine::Camera>([](engine::Camera& c) { c.far_clip = 1000.0f; });
        camera->add<engine::SunShafts>();
        camera->add<engine::ColorGrading>();
        camera->add<ZoneColorGrading>([](ZoneColorGrading& g) {
            // One table of eleven zeros per grading parameter, so each parameter has a table to be
            // read from.
            g.gradingTables.assign(ZoneColorGrading::parameterCount, std::vector<float>(11, 0.0f));
        });

        manager = &Make("GameManager");
        manager->set_tag(std::string(SceneNames::gameManagerTag));
        // The views turn with the turn buttons of an input map of their own.
        auto& input = testsupport::AddInputMap(world);
        gyro = &Make("GyroView");
        gyro->add<GyroViewController>([&](GyroViewController& g) {
            g.inputManager = input;
            // Both views start disabled. A test in which the manager leaves the views alone
            // therefore expects both to be off.
            g.set_enabled(false);
        });
        sensor = &Make("SensorView");
        sensor->add<SensorViewController>([&](SensorViewController& s) {
            s.inputManager = input;
            s.set_enabled(false);
        });

        runner = &Make(std::string(SceneNames::runnerAvatarName));
        runner->set_tag(std::string(SceneNames::avatarTag));
        runner->add<QuietBody>();
        runner->add<QuietController>();
        runner->add<engine::Animator>();
        // Starts disabled, so finding it enabled later shows that the ambient sound option was
        // applied.
        runner->add<engine::AudioSource>([](engine::AudioSource& a) { a.set_enabled(false); });
        Tracker(*runner);
        bird = &Make(std::string(SceneNames::birdAvatarName));
        bird->set_tag(std::string(SceneNames::avatarTag));
        bird->add<QuietBody>();
        bird->add<QuietController>();
        // Only the bird has a flight component; the start test reads its enabled flag even in
        // modes where the bird is inactive.
        bird->add<QuietFlight>();
        bird->add<engine::Animator>();

        projector = &Make("ShadowProjector");
        // The shadow first follows the runner, so a bird mode passes only if the manager has moved
        // the target.
        projector->add<ProjectorShadow>([&](ProjectorShadow& p) { p.target = ObjectRef(runner); });
        projector->add<engine::Projector>();
        projector->add<engine::Camera>();
        music = &Make("Music");
        // This clip is the starting point: a test that finds "worldTheme" knows that the area
        // arrival did not swap the music.
        music->add<engine::AudioSource>([&](engine::AudioSource& a) { a.set_clip(worldTheme); });
        ambienceSource = &Make("AmbienceSource");
        // Disabled here, so that an enabled source after the start is the manager's doing.
        ambienceSource->add<engine::AudioSource>([](engine::AudioSource& a) { a.set_enabled(false); });

        Object& intro = Make("Intro");
        intro.set_active(false);
        Object& modeObjects = Make("ModeObjects");
        modeObjects.add<QuietGroup>();
        Object& areas = Make("Areas");
        Objects areaGroups;
        // The loop builds area k completely and appends it in order, so index k in areaGroups is
        // the area number. Only the layouts are children of the area root; starts and spawns are
        // made without a parent, so switching an area off does not hide them.
        for (int k = 0; k < 10; ++k) {
            Object& root = Make("Area" + std::to_string(k), &areas);
            for (int i = 0; i < 21; ++i) WithChildren("Layout" + std::to_string(k) + "_" + std::to_string(i), 10, &root);
            Objects starts, spawns, intros;
            // 22 places cover indices 0 to 21; the highest one the start test expects is 19, for
            // mode 21.
            for (int i = 0; i < 22; ++i) {
                Object& s = Make("Start" + std::to_string(k) + "_" + std::to_string(i));
                s.transform().set_position(StartPlace(k, i));
                starts.emplace_back(&s);
                Object& p = Make("Spawn" + std::to_string(k) + "_" + std::to_string(i));
                p.transform().set_position(SpawnPlace(k, i));
                spawns.emplace_back(&p);
                // The intro markers are the spawn markers again, so both lists hold the same
                // objects.
                intros.emplace_back(&p);
            }
            root.add<EventCourse>([&](EventCourse& c) {
                // The intro, the avatars and the mode objects are shared by all ten courses, while
                // the shader marker group below is made anew for each area.
                c.eventIntro = ObjectRef(&intro);
                c.runnerAvatar = ObjectRef(runner);
                c.birdAvatar = ObjectRef(bird);
                c.startMarkers = starts;
                c.freeRoamSpawnMarkers = spawns;
                c.introMarkers = intros;
                c.modeObjectGroup = ObjectRef(&modeObjects);
                c.shaderMarkerGroup = ObjectRef(&WithChildren("ShaderMarkers" + std::to_string(k), 2));
            });
            areaGroups.emplace_back(&root);
        }

        Object& dayRoot = Make("Day");
        Object& nightRoot = Make("Night");
        // Four children, the same number as the cloud colours given to the manager below.
        Object& clouds = WithChildren("Clouds", 4);
        std::vector<engine::Ref<ShaderPositionFeeder>> feederRefs;
        for (int i = 0; i < 2; ++i)
        {
            Object& feeder = Make("Feeder" + std::to_string(i));
            // The renderer is added before the feeder on the same object, so it is already there
            // when the feeder is created.
            feeder.add<engine::MeshRenderer>();
            feederRefs.emplace_back(&feeder.add<ShaderPositionFeeder>());
        }
        std::vector<engine::MaterialRef> materials;
        for (std::string_view name : GameManager::worldShaderNames)
            materials.push_back(engine::Material::make(shaders.find(name), "world " + std::string(name)));
        // Comes after the world shaders' materials, so the last material in the list is the one
        // whose shader is outside the manager's list.
        materials.push_back(engine::Material::make(shaders.add(kOtherShader), "world other"));

        for (int i = 0; i < 2; ++i) {
            Object& c = Make("Lineup" + std::to_string(i));
            c.add<engine::SkinnedMeshRenderer>(
                [](engine::SkinnedMeshRenderer& r) { r.set_shared_material(engine::Material::make(nullptr, "lineup")); });
            Tracker(c);
            // The line-up picks among its characters by their animators.
            c.add<engine::Animator>();
            lineup.push_back(&c);
        }
        levelPanel = &Make("LevelPanel");
        levelPanel->set_tag(std::string(GameManager::levelPanelTag));
        auto slideController = std::make_shared<engine::AnimatorController>("slide");
        // The trigger has to be declared on the controller under the manager's own name for it, so
        // that the animator knows it when it is set.
        slideController->add_trigger(std::string(GameManager::slideTrigger));
        Object& slide = Make("Slide");
        slide.add<engine::Animator>([&](engine::Animator& a) { a.set_controller(slideController); });
        Object& loading = Make("Loading");
        loading.add<engine::Animator>([](engine::Animator& a) { a.set_enabled(false); });

        Object& displayA = Make("DisplayRigA");
        // Two levels on purpose: the rig has one child, and that child holds the four display
        // objects.
        WithChildren("DisplayA", 4, &displayA);
        Object& displayB = Make("DisplayRigB");
        WithChildren("DisplayB", 4, &displayB);

        Object& challenges = Make("Challenges");
        Objects challengeGroups;
        for (int k = 0; k < 5; ++k) {
            Object& group = Make("Challenge" + std::to_string(k), &challenges);
            // Each of the five groups has five entries with one child each, so
            // group.child(i).child(0) is valid for i from 0 to 4.
            for (int i = 0; i < 5; ++i) WithChildren("Challenge" + std::to_string(k) + "_" + std::to_string(i), 1, &group);
            challengeGroups.emplace_back(&group);
        }

        // The object is made now because the manager needs a reference to it; its ZoneAmbience is
        // added to the same object further down, after the clips exist.
        ambience = &Make("Ambience");
        manager->add<GameManager>([&](GameManager& m) {
            m.gyroView = engine::Ref<GyroViewController>(gyro->get_component<GyroViewController>());
            m.sensorView = engine::Ref<SensorViewController>(sensor->get_component<SensorViewController>());
            m.runnerAvatar = ObjectRef(runner);
            m.birdAvatar = ObjectRef(bird);
            m.viewCamera = ObjectRef(camera);
            m.shadowProjector = ObjectRef(projector);
            m.musicSource = music->get_component<engine::AudioSource>();
            m.ambienceSource = ambienceSource->get_component<engine::AudioSource>();
            m.fogDome = ObjectRef(&Make("FogDome"));
            m.ambientBirds = ObjectRef(&Make("AmbientBirds"));
            m.mirrorObjects = List("Mirror", 10);
            m.lensOverlayA1 = ObjectRef(&Make("LensA1"));
            m.lensOverlayA2 = ObjectRef(&Make("LensA2"));
            m.lensOverlayB1 = ObjectRef(&Make("LensB1"));
            m.lensOverlayB2 = ObjectRef(&Make("LensB2"));
            m.freeRoamObjects = List("FreeRoam", 10);
            m.freeRoamObjects[7] = nullptr;  // an empty slot
            m.displayRigA = ObjectRef(&displayA);
            m.displayRigB = ObjectRef(&displayB);
            m.areaGroups = areaGroups;
            m.areaScenery = List("Scenery", 10);
            m.challengeGroups = challengeGroups;
            m.challengeMarkers = List("Marker", 5);
            m.stageObjects = List("Stage", 5);
            m.groundLevelObject = ObjectRef(&Make("GroundLevel"));
            m.ambienceObject = ObjectRef(ambience);

            m.worldMaterials = materials;
            m.materialColors.assign(std::begin(kMaterialColors), std::end(kMaterialColors));
            m.skyMaterial = engine::Material::make(nullptr, "sky");
            for (int i = 0; i < 9; ++i) m.skyColors.push_back(SkyColor(i));
            m.skyCubemaps = {engine::Texture::cube(64)};
            m.cloudMaterial = engine::Material::make(nullptr, "clouds");
            for (int i = 0; i < 4; ++i) m.cloudColors.push_back(CloudColor(i));
            m.clouds = ObjectRef(&clouds);
            m.dayNightRoots = {ObjectRef(&dayRoot), ObjectRef(&nightRoot)};
            m.sunLight = ObjectRef(&Make("Sun"));
            // Angles that are not zero, so a rotation set by the manager can be told from the one
            // built here.
            m.sunLight->transform().set_euler_angles({10.0f, 30.0f, 0.0f});
            m.sunObject = ObjectRef(&Make("SunDisc"));
            m.nightSkyObject = ObjectRef(&Make("Stars"));
            m.areaNightLights = List("NightLights", 10);
            m.positionFeeders = feederRefs;
            m.weatherEffectObjects = List("Weather", 2);
            m.birdWeatherEffectObjects = List("BirdWeather", 2);

            m.seriesTrophies = List("Trophy", 8);
            // The lift is disabled but can still be called, so ResetLifter is counted without the
            // lift running by itself.
            m.lifter = engine::Ref<Lifter>(&Make("Lift").add<LiftCounter>([](LiftCounter& l) { l.set_enabled(false); }));
            m.levelPanels = List("Panel", 3);
            m.slideAnimatorObject = ObjectRef(&slide);
            m.loadingAnimationObject = ObjectRef(&loading);
        });
        // Sits on the same object as the GameManager and lists the characters in the order they
        // were built.
        manager->add<CharacterLineup>([&](CharacterLineup& l) {
            for (Object* c : lineup) l.characters.emplace_back(c);
        });

        std::vector<engine::AudioClipPtr> roam, event;
        for (int k = 0; k < 10; ++k) {
            // The number in the name is the area, so a test can tell from the clip name alone
            // which list and which entry was played: "roam4" is the free-roam music of area 4.
            roam.push_back(Clip("roam" + std::to_string(k)));
            event.push_back(Clip("event" + std::to_string(k)));
        }
        ambience->add<ZoneAmbience>([&](ZoneAmbience& a) {
            a.bannerText = engine::Ref<engine::Text>(
                &Make("Banner").add<engine::Text>([](engine::Text& t) { t.set_enabled(false); }));
            a.musicSource = music->get_component<engine::AudioSource>();
            a.arrivalEffect = engine::Ref<engine::ParticleSystem>(
                &Make("Arrival").add<engine::ParticleSystem>([](engine::ParticleSystem& p) { p.play_on_awake = false; }));
            // The chasers are only the switches the arrival sets here.
            for (auto [chaser, name] : {std::pair{&a.areaOneChaser, "ChaserA"}, std::pair{&a.areaEightChaser, "ChaserB"}})
                *chaser = engine::Ref<ChaserNpc>(&Make(name).add<ChaserNpc>([](ChaserNpc& c) { c.set_enabled(false); }));
            a.areaMusic = roam;
            a.eventMusic = event;
            a.probeHolder = ObjectRef(runner);
        });
    }
};

}  // namespace gmtest
