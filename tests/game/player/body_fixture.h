#pragma once
// A world scene in miniature for the player-body tests: the game state, the input map, the
// status display on its rig with its anchors, and the runner avatar with the world scene's
// animator controller, a rigid body, capsule, body-motion controller, repetition counter, ground
// probe and event run. The accelerometer plays a
// generated motion; each frame has one physics step of 0.02 s.

#include <memory>

#include "state_watch.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/image.h"
#include "game/input/generated_motion.h"
#include "game/input/input_manager.h"
#include "game/player/animator_names.h"
#include "game/player/body_motion_controller.h"
#include "game/player/exercise_rep_counter.h"
#include "game/player/ground_zone_tracker.h"
#include "game/player/player_status_hud.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/scene_names.h"
#include "scenes/animators/player_animators.h"
#include "scenes/avatars/avatar_tuning.h"

struct BodyFixture {
    static constexpr double frame = 0.02;

    engine::World world;
    GameState* state = nullptr;
    InputManager* input = nullptr;
    engine::Object* hud = nullptr;
    PlayerStatusHud* status = nullptr;
    engine::Object* avatar = nullptr;
    BodyMotionController* body = nullptr;
    engine::Animator* anim = nullptr;
    engine::RigidBody* rb = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    ExerciseRepCounter* reps = nullptr;
    EventController* events = nullptr;
    engine::Object* situpIdle = nullptr;
    std::shared_ptr<GeneratedMotion> motion = std::make_shared<GeneratedMotion>();
    int jumps = 0;
    StateWatch states;

    /// The avatar starts in free roam, tuned as the world scene tunes it, unless `tune` is off.
    explicit BodyFixture(bool tune = true) {
        world.input().device().set_accel_source(motion);
        world.build([&] {
            engine::Object& gs = world.create("GameState");
            gs.set_tag(std::string(SceneNames::gameStateTag));
            state = &gs.add<GameState>([](GameState& g) { g.gameMode = GameMode::FreeRoam; });
            input = &world.create("Options").add<InputManager>();

            hud = &world.create("StatusRig");
            hud->set_tag(std::string(SceneNames::hudTag));
            world.create("CounterTurned", hud);
            engine::Object& speedBar = world.create("SpeedBar", hud);
            speedBar.add<engine::Image>();
            engine::Object& energyBar = world.create("EnergyBar", hud);
            energyBar.add<engine::Image>();
            engine::Object& runnerAnchor = world.create("RunnerAnchor");
            engine::Object& birdAnchor = world.create("BirdAnchor");
            engine::Object& follower = world.create("YawFollower");
            situpIdle = &world.create("SitupIdle");

            avatar = &world.create(std::string(SceneNames::runnerAvatarName));
            anim = &avatar->add<engine::Animator>(
                [](engine::Animator& a) { a.set_controller(scenes::AvatarAnimatorController()); });
            // Weightless and alone in the world: only the controller moves it.
            rb = &avatar->add<engine::RigidBody>([](engine::RigidBody& r) { r.set_use_gravity(false); });
            capsule = &avatar->add<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
                c.set_centre(BodyMotionController::standingCapsuleCenter);
                c.set_height(BodyMotionController::standingCapsuleHeight);
                c.set_radius(0.4f);
            });
            // The ground probe hears the run's footsteps and the landings, as on the world's avatar.
            auto& feet = avatar->add<engine::AudioSource>();
            avatar->add<GroundZoneTracker>([&](GroundZoneTracker& t) {
                t.stepSource = &feet;
                t.fallClip = std::make_shared<engine::AudioClip>("fall", 0.5f);
                t.gradingOff = 1;
            });
            events = &avatar->add<EventController>();
            reps = &avatar->add<ExerciseRepCounter>();
            body = &avatar->add<BodyMotionController>([&](BodyMotionController& b) {
                if (tune) scenes::TuneRunnerAvatar(b);
                else b.gameMode = GameMode::FreeRoam;
                b.inputMap = input;
                b.hudRig = hud;
                b.situpIdleObject = situpIdle;
            });
            status = &hud->add<PlayerStatusHud>([&](PlayerStatusHud& s) {
                s.runnerController = body;
                s.birdController = body;
                s.trackedController = body;
                s.runnerAnchor = &runnerAnchor;
                s.birdAnchor = &birdAnchor;
                s.yawFollower = &follower;
                s.speedBarObject = &speedBar;
                s.energyBarObject = &energyBar;
            });
        });
    }

    /// Runs frames of one physics step each for `seconds`.
    void Run(double seconds) {
        const long frames = std::lround(seconds / frame);
        for (long i = 0; i < frames; ++i) Frame(frame, 1);
    }
    void Frame(double dt, int steps) {
        const float leapBefore = body->leapTimer;
        world.step(dt, steps);
        if (body->leapTimer < leapBefore) ++jumps;
        states.Look(*anim);
    }
    /// Runs frames until the motion's time reaches `time`.
    void RunUntil(double time) {
        while (world.time().real_time + 1e-9 < time) Frame(frame, 1);
    }
    /// The start of an event as the event run and the event dialog make it.
    void StartEvent(int mode) {
        state->gameMode = mode;
        body->gameMode = mode;
        body->motionStyle = 1;
        body->jumpLift = 320.0f;
        body->leapSpeed = 3.2f;
        body->leapDuration = 1.0f;
        body->speed = 0.0f;
        body->ResetMoves();
        events->eventRunning = true;
    }
    /// How many jumps have started since the last call (each restarts the leap).
    int JumpsStarted() {
        const int n = jumps;
        jumps = 0;
        return n;
    }
    void Hold(engine::KeyCode key) { world.input().device().hold(key); }
    void Release(engine::KeyCode key) { world.input().device().release(key); }
};
