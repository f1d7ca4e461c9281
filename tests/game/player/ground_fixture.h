/*
 * Supplies a ready-wired scene in which a test moves the avatar over the slabs, steps the world
 * and looks at what the ground probe did to its neighbours. Build makes the objects in an order
 * that lets later components refer to earlier ones, and the accessors look the components up again
 * on each call. Subclasses with emptied or recording methods replace the parts whose real work
 * would disturb the results. The destructor checks the world for problems, so each test that uses
 * the scene gets that check at its end.
 */
#pragma once
// A small world for the ground probe: the game state, ground slabs of the ten areas side by side
// along x (each tagged with its area's zone tag, most with a surface marker), the avatar with its
// probe, body and sounds, the game manager's object (with the customiser and the shadow set-up),
// the view camera and the area arrival.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sun_shafts.h"
#include "engine/ui/text.h"
#include "game/menus/game_manager.h"
#include "game/player/body_motion_controller.h"
#include "game/player/character_combiner.h"
#include "game/player/character_customizer.h"
#include "game/player/ground_surface.h"
#include "game/player/ground_zone_tracker.h"
#include "game/player/shadow_setup.h"
#include "game/player/zone_color_grading.h"
#include "game/state/chaser_npc.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"
#include "game/state/lifter.h"
#include "game/state/scene_names.h"
#include "game/state/zone_ambience.h"
#include "tests/game/state/game_state_scene.h"

namespace groundtest {

using engine::Object;
using engine::Vec3;
using Kind = GroundSurface::SurfaceKind;

/// The manager's world start is not part of these scenes.
struct QuietManager : GameManager {
    void on_start() override {}
};

/// The probe's grading requests; the grading's own one at its start is not the probe's.
struct GradingRecorder : ZoneColorGrading {
    // Rows in the order they were asked for, repeats included. The base is not called, so a
    // request is noted and changes no grading.
    std::vector<int> rows;
    void on_start() override {}
    void SetColCorrection(int row) override { rows.push_back(row); }
};

/// The hosts of these scenes carry no parts: their look is not built.
struct UnbuiltCombiner : CharacterCombiner {
    // Both ways into building the look are emptied: the start, and a later request to recombine.
    void on_start() override {}
    void Recombine() override {}
};

// Counts the two kinds of request without passing them on, so the shadow settings stay as they
// were.
struct ShadowCounter : ShadowSetup {
    int shade = 0, daylight = 0;
    void Gmshad() override { ++shade; }
    void GmshadOff() override { ++daylight; }
};

// Three clearly different tints, so comparing colours tells which index the probe applied; index 0
// is plain white.
inline const engine::Color kTints[3] = {{1, 1, 1, 1}, {0.2f, 0.2f, 0.4f, 1}, {0.6f, 0.6f, 0.6f, 1}};

/// Slab k spans x from 10k - 5 to 10k + 5, its top at y 0.
inline float SlabCentre(int area) { return 10.0f * static_cast<float>(area); }

// The raw pointers refer to objects owned by `world` and are good for as long as it lives and the
// object is not destroyed. The vectors and arrays over areas are indexed by area, 0 to 9.
struct GroundScene {
    engine::World world;
    Object* state = nullptr;
    Object* manager = nullptr;
    Object* camera = nullptr;
    Object* ambience = nullptr;
    Object* avatar = nullptr;
    std::array<Object*, 10> slabs{};
    // Entry 5 is null, so a loop over the areas has to check before using it.
    std::array<Object*, 10> weather{};
    std::vector<std::shared_ptr<const engine::AudioClip>> stepClips, music;
    // Set before the constructor's body runs, so Build can already hand it to the probe.
    std::shared_ptr<const engine::AudioClip> fallClip = std::make_shared<engine::AudioClip>("fall", 1.0f);

    explicit GroundScene(int mode = 1, int area = 0) {
        world.build([&] { Build(mode, area); });
    }
    ~GroundScene() {
        // Runs before the members are destroyed, while the world and its log are still there to be
        // read.
        gametest::ExpectNoProblems(world);
    }

    GameState& State() { return *state->get_component<GameState>(); }
    GameManager& Manager() { return *manager->get_component<GameManager>(); }
    GroundZoneTracker& Probe() { return *avatar->get_component<GroundZoneTracker>(); }
    BodyMotionController& Body() { return *avatar->get_component<BodyMotionController>(); }
    GradingRecorder& Grading() { return *camera->get_component<GradingRecorder>(); }
    ShadowCounter& Shadow() { return *manager->get_component<ShadowCounter>(); }
    ZoneAmbience& Ambience() { return *ambience->get_component<ZoneAmbience>(); }
    // Takes areas 0 to 9, each of which Build gives a course.
    EventCourse& Course(int area) { return *Manager().areaGroups[static_cast<std::size_t>(area)]->get_component<EventCourse>(); }
    /// Whether area k's course went back to its free-roam layout and sent its character home
    /// since the last look; the look undoes both, so that a second reset shows.
    bool CourseReset(int area) {
        EventCourse& c = Course(area);
        Object& character = *c.characters[0];
        const Vec3 home = c.characterMarkers1[0]->transform().position();
        // Needs all three signs at once: mode 1, the first layout shown with the second hidden,
        // and the character exactly on its home marker. A reset that does part of this gives
        // false.
        const bool reset = c.gameMode == 1 && c.object().child(0).active_self() && !c.object().child(1).active_self() &&
                           character.transform().position() == home;
        // Breaks each of the three signs again: another mode, the second layout shown, the
        // character one unit off. Two looks after a single reset thus give true, then false.
        c.gameMode = 0;
        c.object().child(1).set_active(true);
        character.transform().set_position(home + Vec3{0.0f, 0.0f, 1.0f});
        return reset;
    }
    engine::Text& Banner() { return *Ambience().bannerText; }
    engine::AudioLog& Sounds() { return world.service<engine::AudioLog>(); }
    engine::Color BodyTint() {
        return avatar->get_component<engine::SkinnedMeshRenderer>()->material()->get_color(GroundZoneTracker::tintProperty);
    }
    // Follows the path Build lays out: the first hair of body 0, then its first child, which holds
    // the renderer.
    engine::Color HairTint() {
        return manager->get_component<CharacterCustomizer>()->hairsBody0[0]->child(0)
            .get_component<engine::MeshRenderer>()->material()->get_color(GroundZoneTracker::tintProperty);
    }

    /// One frame with one physics step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(0.02, 1);
    }
    // One unit above the slab tops, which lie at y 0. The probe sees the new place at the next
    // Step. Slabs meet at x 5, 15, 25 and so on; at x 4 the avatar is still over area 0.
    void StandOn(float x, float z = 0.0f) { avatar->transform().set_position({x, 1.0f, z}); }
    void StandOnArea(int area) { StandOn(SlabCentre(area)); }

    /// A marker of another kind on the slab of `area` (or none).
    void SetSurface(int area, Kind kind) {
        // Needs the marker to be there, so it cannot follow RemoveSurface for the same area.
        slabs[static_cast<std::size_t>(area)]->get_component<GroundSurface>()->kind = kind;
    }
    void RemoveSurface(int area) {
        // The step after the removal lets it take effect, and it also runs the probe for a frame.
        // Whatever a test counts should be noted with that frame in mind.
        world.destroy(*slabs[static_cast<std::size_t>(area)]->get_component<GroundSurface>());
        Step();
    }

    /// A slab with its zone tag and a surface marker of `kind`.
    Object& Slab(const std::string& name, Vec3 centre, std::string_view tag, Kind kind, Vec3 size = {10, 1, 10}) {
        // The centre is the middle of the box: at y -0.5 and one unit thick, its top lies at 0. A
        // test can add further slabs with its own tag, kind and size.
        Object& o = world.create(name);
        o.transform().set_position(centre);
        o.set_tag(std::string(tag));
        o.add<engine::BoxCollider>([&](engine::BoxCollider& b) { b.set_size(size); });
        o.add<GroundSurface>([&](GroundSurface& g) { g.kind = kind; });
        return o;
    }

private:
    // One second long; the name is what tells the clips apart.
    static std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
        return std::make_shared<engine::AudioClip>(name, 1.0f);
    }
    // Names are the prefix and the index, and the result keeps that order, so entry k belongs to
    // area or challenge k.
    std::vector<engine::Ref<Object>> Children(Object& parent, const std::string& name, int n) {
        std::vector<engine::Ref<Object>> out;
        for (int i = 0; i < n; ++i) out.emplace_back(&world.create(name + std::to_string(i), &parent));
        return out;
    }

    void Build(int mode, int area) {
        // Comes first, so the game state with its mode and area exists before anything that may
        // look for it.
        state = &gametest::MakeGameState(world, mode, area);

        // All ten start as gravel, each with the tag of its own area; a test changes the kind with
        // SetSurface.
        for (int k = 0; k < 10; ++k)
            slabs[static_cast<std::size_t>(k)] = &Slab("Slab" + std::to_string(k), {SlabCentre(k), -0.5f, 0.0f},
                                                       SceneNames::zoneTags[static_cast<std::size_t>(k)], Kind::Gravel);

        camera = &world.create("ViewCamera");
        camera->add<engine::Camera>();
        camera->add<engine::SunShafts>();
        camera->add<GradingRecorder>();

        // The mesh sits one level below the hair object, where HairTint looks for it, and has a
        // material of its own, so its tint is separate from the body's.
        Object& hair = world.create("Hair");
        Object& hairMesh = world.create("HairMesh", &hair);
        hairMesh.add<engine::MeshRenderer>([](engine::MeshRenderer& r) { r.set_shared_material(engine::Material::make(nullptr, "hair")); });

        manager = &world.create("GameManager");
        Object& areas = world.create("Areas");
        Object& scenery = world.create("Scenery");
        Object& challenges = world.create("Challenges");
        Object& markers = world.create("Markers");
        Object& fogDome = world.create("FogDome");
        Object& lensA1 = world.create("LensA1");
        Object& lensA2 = world.create("LensA2");
        manager->add<QuietManager>([&](QuietManager& m) {
            m.areaGroups = Children(areas, "Area", 10);
            for (auto& root : m.areaGroups) {
                // Created before the host and the home marker, which makes the layouts children 0
                // and 1, as CourseReset expects.
                Children(*root, "Layout", 2);
                Object& character = world.create("Host", root.get());
                character.add<UnbuiltCombiner>();
                Object& home = world.create("Home", root.get());
                // Away from the origin, where the host begins, so a host that was not sent home
                // cannot pass for one that was.
                home.transform().set_position({0.0f, 0.0f, 3.0f});
                root->add<EventCourse>([&](EventCourse& c) {
                    c.characters = {engine::Ref<Object>(&character)};
                    c.characterMarkers1 = {engine::Ref<Object>(&home)};
                });
            }
            m.areaScenery = Children(scenery, "Scenery", 10);
            m.challengeGroups = Children(challenges, "Challenge", 5);
            m.challengeMarkers = Children(markers, "Marker", 5);
            m.viewCamera = engine::Ref<Object>(camera);
            m.fogDome = engine::Ref<Object>(&fogDome);
            m.lensOverlayA1 = engine::Ref<Object>(&lensA1);
            m.lensOverlayA2 = engine::Ref<Object>(&lensA2);
            // Present for the manager to refer to, but disabled, as are the two chasers below.
            m.lifter = engine::Ref<Lifter>(&world.create("Lift").add<Lifter>([](Lifter& l) { l.set_enabled(false); }));
        });
        manager->add<CharacterCustomizer>([&](CharacterCustomizer& c) { c.hairsBody0 = {engine::Ref<Object>(&hair)}; });
        manager->add<ShadowCounter>();

        avatar = &world.create("RunnerAvatar");
        avatar->set_tag(std::string(SceneNames::avatarTag));
        // Over slab 0 whatever `area` was given; a scene for another area needs StandOnArea before
        // its first step if the avatar is to be there.
        avatar->transform().set_position({0.0f, 1.0f, 0.0f});
        // Kinematic, so it neither falls nor is pushed and stays where StandOn puts it.
        avatar->add<engine::RigidBody>([](engine::RigidBody& b) { b.set_kinematic(true); });
        // The body's own steps are not part of these scenes; the probe only sets its ice flag.
        avatar->add<BodyMotionController>([](BodyMotionController& b) { b.set_enabled(false); });
        avatar->add<engine::Animator>();
        avatar->add<engine::AudioSource>();
        // A second source besides the avatar's own. The probe gets this one for steps, which keeps
        // the two kinds of sound apart.
        auto& feet = world.create("Feet", avatar).add<engine::AudioSource>();
        avatar->add<engine::SkinnedMeshRenderer>(
            [](engine::SkinnedMeshRenderer& r) { r.set_shared_material(engine::Material::make(nullptr, "body")); });
        // The order is the index in `stepClips`: track is 0, gravel 1, ice 5 and wood 6.
        // Reordering the names changes which clip a surface plays.
        for (const char* name : {"track", "gravel", "road", "room", "sand", "ice", "wood"}) stepClips.push_back(Clip(name));
        Object& weatherRoot = world.create("Weather");
        std::vector<engine::Ref<Object>> weatherList;
        for (int k = 0; k < 10; ++k) {
            // Area 5 has no weather object.
            weather[static_cast<std::size_t>(k)] = k == 5 ? nullptr : &world.create("Weather" + std::to_string(k), &weatherRoot);
            // The empty reference for area 5 is kept in the list, so areas 6 to 9 stay at their
            // own index.
            weatherList.emplace_back(weather[static_cast<std::size_t>(k)]);
        }
        // The object comes before the probe, which refers to it, while its component is added
        // further down because that refers back to the avatar.
        ambience = &world.create("Ambience");
        avatar->add<GroundZoneTracker>([&](GroundZoneTracker& t) {
            t.tintColors.assign(std::begin(kTints), std::end(kTints));
            t.materials = {engine::Material::make(nullptr, "surface0"), engine::Material::make(nullptr, "trackb")};
            t.stepClips = stepClips;
            t.fallClip = fallClip;
            t.stepSource = engine::Ref<engine::AudioSource>(&feet);
            t.ambienceObject = engine::Ref<Object>(ambience);
            t.managerObject = engine::Ref<Object>(manager);
            t.cameraObject = engine::Ref<Object>(camera);
            t.weatherObjects = weatherList;
            // From a height of 1 the slab top is well within reach.
            t.probeLength = 3.0f;
        });

        Object& banner = world.create("Banner");
        Object& effect = world.create("ArrivalEffect");
        Object& musicBox = world.create("Music");
        Object& chaserA = world.create("ChaserArea1");
        Object& chaserB = world.create("ChaserArea8");
        // The same clips serve as area and event music, so a clip's name tells the area but not
        // which of the two lists it came from.
        for (int k = 0; k < 10; ++k) music.push_back(Clip("area" + std::to_string(k)));
        ambience->add<ZoneAmbience>([&](ZoneAmbience& a) {
            // Disabled at first, so a banner found enabled was switched on during the test.
            a.bannerText = engine::Ref<engine::Text>(&banner.add<engine::Text>([](engine::Text& t) { t.set_enabled(false); }));
            // Does not play by itself, so a running effect is the result of an arrival.
            a.arrivalEffect = engine::Ref<engine::ParticleSystem>(&effect.add<engine::ParticleSystem>(
                [](engine::ParticleSystem& p) { p.play_on_awake = false; }));
            a.musicSource = engine::Ref<engine::AudioSource>(&musicBox.add<engine::AudioSource>());
            a.areaMusic = music;
            a.eventMusic = music;
            a.areaOneChaser = engine::Ref<ChaserNpc>(&chaserA.add<ChaserNpc>([](ChaserNpc& c) { c.set_enabled(false); }));
            a.areaEightChaser = engine::Ref<ChaserNpc>(&chaserB.add<ChaserNpc>([](ChaserNpc& c) { c.set_enabled(false); }));
            a.probeHolder = engine::Ref<Object>(avatar);
            a.introWait = 1000.0;  // the world-start greeting is not part of these scenes
        });
    }
};

}  // namespace groundtest
