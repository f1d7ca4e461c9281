#pragma once
// A small area for the course tests: the game state and the status display's rig; the runner
// and bird avatars with quiet event controllers (their own steps do not run); an area course with
// a layout per mode, nine characters and every marker list; the mode-object group, the sound
// cues, the results board and the physics world. Markers sit on lines by list, so a place tells
// which marker it came from:
//   startMarkers[i] at (100, 0, i), introMarkers[i] at (200, 0, i),
//   freeRoamSpawnMarkers[i] at (50, 0, i), characterMarkers<k>[i] at (300 + k, 0, i),
// and marker i of every list is turned i x 5 degrees about the vertical.
//
// Routes, gates and runners are added on demand by the race tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_state_object.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/text.h"
#include "engine/render/blur_effect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/player/body_motion_controller.h"
#include "game/player/character_combiner.h"
#include "game/results/event_host.h"
#include "game/results/event_result_board.h"
#include "game/results/mode_object_group.h"
#include "game/results/sound_effects.h"
#include "game/state/event_controller.h"
#include "game/state/event_course.h"
#include "game/state/game_mode_copy.h"
#include "game/state/anim_names.h"
#include "game/state/game_state.h"
#include "game/state/race_runner.h"
#include "game/state/scene_names.h"
#include "game/state/waypoint_path.h"
#include "game/state/zone_ambience.h"
#include "scenes/animators/racer_animator.h"
#include "tests/support/quiet_controller.h"

namespace coursetest {

using engine::Object;
using engine::Vec3;
using engine::World;
using ObjectRef = engine::Ref<Object>;

struct CombinerDouble : CharacterCombiner {
    /// These scenes carry no parts: the look is not built.
    void on_start() override {}
    int rebuilds = 0;
    void Recombine() override { ++rebuilds; }
};
struct GroupDouble : ModeObjectGroup {
    int runs = 0;
    void Setupens() override { ++runs; }
};
/// The area arrival's world-start greeting is not part of these scenes.
struct QuietAmbience : ZoneAmbience {
    void on_start() override {}
};
using testsupport::QuietController;

constexpr double kFrame = 0.02;
constexpr int kLayouts = 21;
constexpr int kMarkers = 22;

/// Where the avatars stand before any placement: away from the routes of the race tests.
inline const Vec3 kRunnerHome{-40.0f, 0.0f, -40.0f};
inline const Vec3 kBirdHome{-60.0f, 0.0f, -40.0f};

inline Vec3 StartPlace(int i) { return {100.0f, 0.0f, static_cast<float>(i)}; }
inline Vec3 IntroPlace(int i) { return {200.0f, 0.0f, static_cast<float>(i)}; }
inline Vec3 SpawnPlace(int i) { return {50.0f, 0.0f, static_cast<float>(i)}; }
inline Vec3 CharacterPlace(int slot, int i) { return {300.0f + slot, 0.0f, static_cast<float>(i)}; }
inline engine::Quat MarkerTurn(int i) { return engine::angle_axis(5.0f * i, engine::kUp); }

inline void ExpectNear(const Vec3& got, const Vec3& want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}
inline void ExpectTurn(const engine::Quat& got, const engine::Quat& want) {
    EXPECT_NEAR(engine::angle(got, want), 0.0f, 0.01f);
}

struct CourseScene {
    World world;
    Object* hud = nullptr;
    Object* runner = nullptr;
    Object* bird = nullptr;
    Object* area = nullptr;
    Object* intro = nullptr;
    Object* group = nullptr;
    Object* board = nullptr;
    Object* sounds = nullptr;
    /// Character slot k is characters[k - 1].
    std::vector<Object*> characters;
    EventCourse* course = nullptr;

    /// Set by a test in which a step ends on a missing object on purpose.
    bool missingExpected = false;

    explicit CourseScene(int mode) {
        world.build([&] { Build(mode); });
    }
    ~CourseScene() {
        if (missingExpected) return;
        for (const auto& [site, count] : world.log().missing_counts()) ADD_FAILURE() << site << " x" << count;
    }

    GameState& state() { return CurrentGameState(world); }
    QuietController& controller(Object* avatar) { return *avatar->get_component<QuietController>(); }
    BodyMotionController& body(Object* avatar) { return *avatar->get_component<BodyMotionController>(); }
    CombinerDouble& combiner(int slot) { return *characters[slot - 1]->get_component<CombinerDouble>(); }
    int groupRuns() { return group->get_component<GroupDouble>()->runs; }
    Object& layout(int child) { return area->child(child); }
    engine::AudioLog& audio() { return world.service<engine::AudioLog>(); }
    std::size_t cues(const std::string& clip) { return audio().count(clip); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame, 1);
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

    // --- Building blocks ---------------------------------------------------------------------
    Object& Make(const std::string& name, Object* parent = nullptr, Vec3 at = Vec3(0.0f)) {
        Object& o = world.create(name, parent);
        o.transform().set_position(at);
        return o;
    }
    Object& WithChildren(const std::string& name, int n, Object* parent = nullptr) {
        Object& o = Make(name, parent);
        for (int i = 0; i < n; ++i) Make(name + "/" + std::to_string(i), &o);
        return o;
    }
    std::vector<ObjectRef> Markers(const std::string& name, Vec3 (*place)(int)) {
        std::vector<ObjectRef> out;
        for (int i = 0; i < kMarkers; ++i) {
            Object& m = Make(name + std::to_string(i), nullptr, place(i));
            m.transform().set_rotation(MarkerTurn(i));
            out.emplace_back(&m);
        }
        return out;
    }
    /// A kinematic body without gravity: moved only by the test or by root motion.
    static engine::RigidBody& Body(Object& o, bool kinematic = true) {
        return o.add<engine::RigidBody>([&](engine::RigidBody& b) {
            b.set_kinematic(kinematic);
            b.set_use_gravity(false);
        });
    }
    static engine::SphereCollider& Sphere(Object& o, float radius, bool trigger) {
        return o.add<engine::SphereCollider>([&](engine::SphereCollider& s) {
            s.set_radius(radius);
            s.set_trigger(trigger);
        });
    }
    static engine::BoxCollider& Box(Object& o, Vec3 size, bool trigger) {
        return o.add<engine::BoxCollider>([&](engine::BoxCollider& b) {
            b.set_size(size);
            b.set_trigger(trigger);
        });
    }
    /// A route tagged as a path: one trigger sphere per node. As rings, the nodes are also
    /// checkpoint rings (tagged, with a renderer).
    Object& Route(const std::string& name, const std::vector<Vec3>& nodes, bool asRings = false) {
        Object& path = Make(name);
        path.set_tag(std::string(SceneNames::pathTag));
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            Object& node = Make(name + "Node" + std::to_string(i), &path, nodes[i]);
            Sphere(node, 0.5f, true);
            if (!asRings) continue;
            node.set_tag(std::string(SceneNames::checkpointTag));
            node.add<engine::MeshRenderer>();
        }
        path.add<WaypointPath>();
        return path;
    }
    /// The route gates, in course order: trigger boxes 3 m wide.
    Object& Gates(const std::vector<Vec3>& places) {
        Object& parent = Make("Gates");
        parent.set_tag(std::string(SceneNames::gateParentTag));
        for (std::size_t i = 0; i < places.size(); ++i)
            Box(Make("Gate" + std::to_string(i), &parent, places[i]), Vec3(3.0f), true);
        return parent;
    }
    /// A racer on its run animation: moved by root motion only, turned by its runner. Its
    /// runner is made disabled; Start() sets it going as the event start does.
    Object& Racer(const std::string& name, Vec3 at, int eventIndex = 0) {
        Object& r = Make(name, nullptr, at);
        r.set_tag(std::string(SceneNames::racerTag));
        r.add<engine::Animator>([](engine::Animator& a) {
            a.set_controller(scenes::RacerAnimator());
            a.set_apply_root_motion(true);
        });
        Body(r, false).set_constraints(engine::Constraints::FreezeRotation);
        Sphere(r, 0.4f, false);
        r.add<EventHost>([&](EventHost& h) { h.eventIndex = eventIndex; });
        r.add<RaceRunner>([](RaceRunner& runner) {
            runner.reachDistance = 1.0f;
            runner.set_enabled(false);
        });
        return r;
    }
    static RaceRunner& RunnerOf(Object& o) { return *o.get_component<RaceRunner>(); }
    static engine::Animator& AnimatorOf(Object& o) { return *o.get_component<engine::Animator>(); }
    static void Start(Object& racer) {
        RunnerOf(racer).set_enabled(true);
        RunnerOf(racer).Resetpoints();
        AnimatorOf(racer).set_integer(AnimNames::runnerIntA, 1);
    }
    /// The runner avatar's own runner.
    RaceRunner& AvatarRunner() {
        return runner->add<RaceRunner>([](RaceRunner& r) { r.reachDistance = 1.0f; });
    }
    /// Moves the runner avatar to `at` and lets a physics step see it there.
    void MoveAvatar(const Vec3& at) {
        runner->transform().set_position(at);
        Frames(2);
    }
    engine::Renderer& RendererOf(const ObjectRef& o) { return *o->get_component<engine::Renderer>(); }
    engine::Collider& ColliderOf(const ObjectRef& o) { return *o->get_component<engine::Collider>(); }

    static engine::AudioClipPtr Clip(const std::string& name) { return std::make_shared<engine::AudioClip>(name, 0.5f); }

private:
    void Build(int mode) {
        testsupport::MakeGameStateObject(world, mode);

        hud = &WithChildren("Hud", 1);
        hud->set_tag(std::string(SceneNames::hudTag));
        hud->add<GameModeCopy>();

        sounds = &Make("Sounds");
        sounds->add<engine::AudioSource>();
        sounds->add<SoundEffects>([](SoundEffects& s) {
            s.checkpointClip = Clip("checkpoint");
            s.addedTimeClip = Clip("addedTime");
        });
        board = &WithChildren("ResultBoard", 13);
        board->add<EventResultBoard>().set_enabled(false);
        board->set_active(false);
        intro = &Make("Intro");
        intro->set_active(false);
        group = &Make("ModeObjects");
        group->add<GroupDouble>();

        runner = &Avatar(SceneNames::runnerAvatarName, mode, kRunnerHome);
        bird = &Avatar(SceneNames::birdAvatarName, mode, kBirdHome);
        bird->child(1).transform().set_local_position(Vec3(0, 1, 3));

        for (int slot = 1; slot <= 9; ++slot) {
            Object& c = WithChildren("Character" + std::to_string(slot), 3);
            Object& marker = WithChildren("HostMarker" + std::to_string(slot), 2);
            marker.set_active(false);
            c.add<EventHost>([&](EventHost& h) {
                h.eventIndex = slot - 1;
                h.hostMarker = ObjectRef(&marker);
            });
            c.add<CombinerDouble>();
            Body(c);
            characters.push_back(&c);
        }

        area = &Make("Area");
        area->set_tag(std::string(SceneNames::eventCourseTag));
        for (int i = 0; i < kLayouts; ++i) {
            Object& layout = WithChildren("Layout" + std::to_string(i), 10, area);
            // Slots 1 to 4 take part in every mode unless a test says otherwise.
            for (int slot = 5; slot <= 9; ++slot) layout.child(slot).set_active(false);
        }
        std::vector<ObjectRef> chars;
        for (Object* c : characters) chars.emplace_back(c);
        course = &area->add<EventCourse>([&](EventCourse& c) {
            c.soundEffects = sounds->get_component<SoundEffects>();
            c.eventIntro = ObjectRef(intro);
            c.runnerAvatar = ObjectRef(runner);
            c.birdAvatar = ObjectRef(bird);
            c.characters = chars;
            c.startMarkers = Markers("Start", StartPlace);
            c.introMarkers = Markers("IntroPlace", IntroPlace);
            c.freeRoamSpawnMarkers = Markers("Spawn", SpawnPlace);
            for (int slot = 1; slot <= 9; ++slot) {
                std::vector<ObjectRef> list;
                for (int i = 0; i < kMarkers; ++i) {
                    Object& m = Make("Place" + std::to_string(slot) + "_" + std::to_string(i), nullptr,
                                     CharacterPlace(slot, i));
                    m.transform().set_rotation(MarkerTurn(i));
                    list.emplace_back(&m);
                }
                c.CharacterMarkers(slot) = list;
            }
            c.modeObjectGroup = ObjectRef(group);
            Object& burst = Make("CheckpointBurst");
            c.checkpointBurst = engine::Ref<engine::ParticleSystem>(&burst.add<engine::ParticleSystem>());
            for (int look = 0; look < 4; ++look)
                c.ringMaterials[look] = engine::Material::make(nullptr, "ringLook" + std::to_string(look));
        });
    }

    /// An avatar with what its event controller's end reads. Child 1 is its board anchor, child
    /// 4 its player collider (tagged `playerTag`) in one kinematic body with the avatar.
    Object& Avatar(std::string_view name, int mode, Vec3 home) {
        Object& a = WithChildren(std::string(name), 5);
        a.transform().set_position(home);
        a.set_tag(std::string(SceneNames::avatarTag));
        // The course tests set the body motion's values themselves: its own steps stay off.
        a.add<BodyMotionController>([&](BodyMotionController& b) {
            b.gameMode = mode;
            b.set_enabled(false);
        });
        a.add<GameModeCopy>();
        a.add<engine::Animator>();
        Body(a);
        Sphere(a, 0.4f, false);
        Object& player = a.child(4);
        player.set_tag(std::string(SceneNames::playerTag));
        Sphere(player, 0.5f, false);

        auto label = [&](const char* what) {
            return engine::Ref<engine::Text>(&Make(std::string(name) + what).add<engine::Text>());
        };
        Object& camera = Make(std::string(name) + "Camera");
        Object& ambience = Make(std::string(name) + "Ambience");
        ambience.add<QuietAmbience>([&](QuietAmbience& z) {
            z.musicSource = engine::Ref<engine::AudioSource>(&ambience.add<engine::AudioSource>());
        });
        auto& blur = Make(std::string(name) + "Blur").add<engine::BlurEffect>();
        a.add<QuietController>([&](QuietController& e) {
            for (EventController::LabelRef* l :
                 {&e.minutesText, &e.secondsText, &e.hundredthsText, &e.playerScoreText, &e.otherScoreText,
                  &e.playerScoreCaption, &e.otherScoreCaption, &e.extraHudText, &e.bestRecordCaption,
                  &e.bestRecordText})
                *l = label("Label");
            e.resultBoardObject = ObjectRef(board);
            e.cameraObject = ObjectRef(&camera);
            e.cameraBlur = engine::Ref<engine::BlurEffect>(&blur);
            e.ambienceObject = ObjectRef(&ambience);
            e.menuPanel = ObjectRef(&Make(std::string(name) + "Menu"));
            e.gameMode = mode;
        });
        QuietController& e = *a.get_component<QuietController>();
        e.bodyMotion = a.get_component<BodyMotionController>();
        return a;
    }
};

}  // namespace coursetest
