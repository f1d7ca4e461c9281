/*
 * Flies the bird avatar in a small world and checks flapping, gliding, perching and the links to
 * the animator, sound and body motion. BirdFixture builds the objects, wires them to BirdFlight
 * and feeds the input device from a GeneratedMotion. Run steps fixed frames and lets StateWatch
 * look at the animator after each one, which is where Flaps gets its count. Most tests switch the
 * body motion off and set flapRequested, headPitch or the flight's fields by hand, so that one
 * influence is seen at a time. Contacts are usually reported by calling ContactBegan and
 * ContactEnded directly, while one test lets the physics produce them.
 */
#include "game/player/bird_flight.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "state_watch.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "game/input/generated_motion.h"
#include "game/input/input_manager.h"
#include "game/player/body_motion_controller.h"
#include "game/player/player_status_hud.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "scenes/animators/player_animators.h"
#include "scenes/avatars/avatar_tuning.h"

namespace {

using B = BirdAnimatorNames;

// The bird avatar of a ring flight: its animator, body, wing mesh on a child, sound, body motion,
// flight and event run; the view rig, the follow rig with its two children, the objects hidden
// while perched and the landing mark.
struct BirdFixture {
    // Seconds per step. The expected values below are worked out from it, such as a lift loss of
    // 0.1 * 0.02 = 0.002 in one frame, so changing it changes those numbers.
    static constexpr double frame = 0.02;

    engine::World world;
    GameState* state = nullptr;
    InputManager* input = nullptr;
    engine::Object* viewRig = nullptr;
    engine::Object* followRig = nullptr;
    engine::Object* hiddenA = nullptr;
    engine::Object* hiddenB = nullptr;
    engine::Object* landing = nullptr;
    engine::Object* bird = nullptr;
    engine::Animator* anim = nullptr;
    engine::RigidBody* rb = nullptr;
    engine::SkinnedMeshRenderer* wings = nullptr;
    engine::AudioSource* audio = nullptr;
    engine::AudioClipPtr wingbeat = std::make_shared<engine::AudioClip>("wingbeat", 0.3f);
    StateWatch states;
    BodyMotionController* body = nullptr;
    BirdFlight* flight = nullptr;
    EventController* events = nullptr;
    std::shared_ptr<GeneratedMotion> motion = std::make_shared<GeneratedMotion>();

    explicit BirdFixture(int mode = GameMode::RingFlight) {
        // The device shares ownership of the motion, so a test can queue rest and jogging on it
        // after the fixture is built.
        world.input().device().set_accel_source(motion);
        world.build([&] {
            engine::Object& gs = world.create("GameState");
            gs.set_tag(std::string(SceneNames::gameStateTag));
            state = &gs.add<GameState>([&](GameState& g) { g.gameMode = mode; });
            input = &world.create("Options").add<InputManager>();
            viewRig = &world.create("ViewRig");
            viewRig->set_tag(std::string(SceneNames::viewRigTag));
            followRig = &world.create("FollowRig");
            // Creation order matters: this becomes child 0 of the follow rig, and the tests read
            // child(0) to see whether the perched view is on.
            world.create("PerchedView", followRig);
            world.create("BoardMark", followRig);
            hiddenA = &world.create("HiddenA");
            hiddenB = &world.create("HiddenB");
            landing = &world.create("LandingMark");
            landing->set_active(false);

            bird = &world.create(std::string(SceneNames::birdAvatarName));
            anim = &bird->add<engine::Animator>(
                [](engine::Animator& a) { a.set_controller(scenes::BirdAnimatorController()); });
            // Weightless unless a test lets it fall: only the flight moves it.
            rb = &bird->add<engine::RigidBody>([](engine::RigidBody& r) { r.set_use_gravity(false); });
            bird->add<engine::SphereCollider>([](engine::SphereCollider& c) { c.set_radius(0.3f); });
            wings = &world.create("Wings", bird).add<engine::SkinnedMeshRenderer>([](engine::SkinnedMeshRenderer& r) {
                // The wing mesh: one vertex, a folded and a spread shape.
                auto mesh = std::make_shared<engine::Mesh>();
                mesh->set_positions({engine::Vec3(0)});
                // Added first, so folded is weight index 0 and spread is index 1. A perched bird
                // shows 100 and 0, a flying one 0 and 100.
                mesh->add_blend_shape("folded", {engine::Vec3(0, 0.1f, 0)});
                mesh->add_blend_shape("spread", {engine::Vec3(0.2f, 0, 0)});
                r.shared_mesh = mesh;
            });
            audio = &bird->add<engine::AudioSource>();
            events = &bird->add<EventController>();
            body = &bird->add<BodyMotionController>([&](BodyMotionController& b) {
                b.inputMap = input;
                b.hudRig = viewRig;
            });
            flight = &bird->add<BirdFlight>([&](BirdFlight& f) {
                f.inputManager = input;
                f.followRig = followRig;
                f.hiddenWhilePerchedA = hiddenA;
                f.hiddenWhilePerchedB = hiddenB;
                f.landingObject = landing;
                f.audioSource = audio;
                f.bodyMotion = body;
                f.flapClip = wingbeat;
            });
            // Tuning comes after both components exist and replaces the values they were created
            // with. The speeds, lift and drag expected below hold for this tuning.
            scenes::TuneBirdAvatar(*body, *flight);
            // Only the body motion is handed the mode here. The flight has to arrive at it by
            // itself, which the free flight test checks after one frame.
            body->gameMode = mode;
        });
    }

    void Run(double seconds) {
        // Rounds instead of truncating, because 0.02 has no exact binary form and a quotient just
        // under a whole number would lose a frame. One second gives 50 frames.
        const long frames = std::lround(seconds / frame);
        for (long i = 0; i < frames; ++i) {
            world.step(frame, 1);
            // Must follow every step: a flap state entered and left between two looks would be
            // missed. Frames stepped outside Run are not counted.
            states.Look(*anim);
        }
    }
    // Counts from the creation of the fixture, so tests that run frames first take the difference
    // between two readings.
    int Flaps() const { return states.Entered(B::flapState); }
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const auto& play : world.service<engine::AudioLog>().plays()) clips.push_back(play.clip);
        return clips;
    }
    // Makes a bare object at the origin with no collider. The physics reports no contact with it
    // unless a test adds one, so its contacts begin and end only when the test says so.
    engine::Object& Perch(int layer, std::string tag = "Untagged") {
        engine::Object& o = world.create("Perch");
        o.set_layer(layer);
        o.set_tag(std::move(tag));
        return o;
    }
};

TEST(BirdFlight, EachRiseOfTheBodySignalFlapsOnceInTheBirdModes) {
    for (int mode : {GameMode::RingFlight, GameMode::RingFlightB, GameMode::FreeFlight}) {
        BirdFixture f(mode);
        f.motion->Rest(2).Jog(10, 2.5, GeneratedMotion::Effort::Steady).Rest(-1);
        f.Run(2.0);
        // Clears what the body motion gathered during the two seconds of rest. The next ten
        // seconds then cover just the jog, whose 2.5 rises a second should give 25 flaps.
        f.body->ResetMoves();
        const int before = f.Flaps();
        f.Run(10.0);
        EXPECT_EQ(f.Flaps() - before, 25) << "mode " << mode;
        EXPECT_FALSE(f.flight->flapRequested);
        EXPECT_FLOAT_EQ(f.body->upWindowLow, 0.04f);
        // The bird's animator knows every name the flight and the body motion use.
        for (const auto& line : f.world.log().lines())
            EXPECT_EQ(line.text.find("Animator"), std::string::npos) << "mode " << mode << ": " << line.text;
    }
}

TEST(BirdFlight, AtRestTheBodyAsksForNoFlap) {
    BirdFixture f;
    f.motion->Rest(-1);
    f.Run(1.0);
    f.body->ResetMoves();
    const int before = f.Flaps();
    f.Run(5.0);
    EXPECT_EQ(f.Flaps(), before);
}

TEST(BirdFlight, TheFlapButtonThrowsTheBirdUpAndRaisesItsDrag) {
    BirdFixture f;
    f.motion->Rest(-1);
    f.body->set_enabled(false);
    f.Run(BirdFixture::frame);
    // The lift starts at 0.1 and loses 0.1 a second in level flight, which leaves 0.098 after one
    // frame. The sum further down starts from this number.
    EXPECT_FLOAT_EQ(f.flight->flapPower, 0.1f - 0.1f * 0.02f);
    f.rb->set_velocity({1.0f, -3.0f, 0.0f});
    f.world.input().device().press(engine::KeyCode::Mouse0);
    f.flight->flapRequested = true;  // the same step: still one flap
    f.Run(BirdFixture::frame);
    EXPECT_EQ(f.Flaps(), 1);
    // Stopped, thrown up at 4, then slowed by the drag of this very step.
    const float drag = f.rb->drag();
    // The old velocity of (1, -3, 0) must be gone entirely, not added to. With the drag at 19.948
    // the upward 4 is divided by 1.39896, leaving about 2.86.
    EXPECT_NEAR(glm::length(f.rb->velocity() - engine::Vec3(0.0f, 4.0f / (1.0f + drag * 0.02f), 0.0f)), 0.0f, 1e-4);
    EXPECT_FALSE(f.flight->flapRequested);
    // One flap adds 0.18 and the frame still takes its 0.002, giving 0.276. Had the button and the
    // request counted separately, the lift would be 0.18 higher.
    EXPECT_NEAR(f.flight->flapPower, 0.098f + 0.18f - 0.002f, 1e-5);
    EXPECT_NEAR(f.rb->drag(), 20.0f - 2.6f * 0.02f, 1e-4);
    EXPECT_FALSE(f.anim->get_bool(B::landedParam));
    // The lift tops out at 2.
    f.flight->flapPower = 2.0f;
    // Without the limit this flap would give 2 + 0.18 - 0.002 = 2.178. The result is exactly 2, so
    // the decay of the same frame does not show below the limit.
    f.flight->flapRequested = true;
    f.Run(BirdFixture::frame);
    EXPECT_FLOAT_EQ(f.flight->flapPower, 2.0f);
}

TEST(BirdFlight, TheLiftDecaysByTheHeadPitch) {
    const struct {
        float pitch;
        // Lift lost per second. Both -45 and 45 still belong to the middle band at 0.1; a pitch of
        // -60 costs 0.18 and anything just past 45 costs 0.5.
        float rate;
    } cases[] = {{-60, 0.18f}, {-45, 0.1f}, {0, 0.1f}, {45, 0.1f}, {46, 0.5f}};
    for (const auto& c : cases) {
        BirdFixture f;
        f.motion->Rest(-1);
        f.body->set_enabled(false);
        // Stays as written because the body motion is switched off.
        f.body->headPitch = c.pitch;
        f.Run(BirdFixture::frame);
        // Set after the first frame so that exactly 50 frames of decay are measured: at pitch 46
        // the lift goes from 1.0 to 0.5.
        f.flight->flapPower = 1.0f;
        f.Run(1.0);
        EXPECT_NEAR(f.flight->flapPower, 1.0f - c.rate, 1e-4) << c.pitch;
        EXPECT_FLOAT_EQ(f.flight->pitch, c.pitch);
    }
}

TEST(BirdFlight, TheBirdGlidesForwardByItsPitchAndLift) {
    BirdFixture f;
    f.motion->Rest(-1);
    f.body->set_enabled(false);
    f.Run(BirdFixture::frame);
    // Level flight: the glide share is 0.15 and a bit.
    EXPECT_NEAR(f.flight->glideSpeed, (15.0f + 5.0f * 0.02f) / 100.0f, 1e-6);
    const engine::Vec3 p = f.bird->transform().position();
    f.Run(BirdFixture::frame);
    // The divisor turns the speed into a distance per step, not per second, so no frame time
    // appears here.
    EXPECT_NEAR(f.bird->transform().position().z - p.z, f.flight->forwardSpeed / f.flight->forwardDivisor, 1e-5);
    // With no lift left the glide share falls by 0.01 a second; the drag by 2.6 a second while
    // the bird still makes 0.1 a step, by 2.8 below that.
    f.flight->flapPower = 0.0f;
    f.rb->set_drag(5.0f);
    f.Run(BirdFixture::frame);
    const float glide = f.flight->glideSpeed;
    f.Run(1.0);
    EXPECT_NEAR(f.flight->glideSpeed, glide - 0.01f, 1e-5);
    // The drag was set one frame before the one-second run, so it falls for 1.02 s: 5 - 2.652 =
    // 2.348.
    EXPECT_NEAR(f.rb->drag(), 5.0f - 2.6f * 1.02f, 1e-3);
    f.Run(6.0);
    // Makes sure the slower branch is in force before the drag is measured again. Otherwise the
    // 2.8 rate would be tested at the wrong speed.
    ASSERT_LT(f.flight->forwardSpeed, 0.1f);
    f.rb->set_drag(5.0f);
    f.Run(1.0);
    EXPECT_NEAR(f.rb->drag(), 5.0f - 2.8f, 1e-3);
    // Long enough for both values to reach their floor: 20 s at 0.01 would take 0.2 from a glide
    // share that started near 0.15. Neither may go below zero.
    f.Run(20.0);
    EXPECT_FLOAT_EQ(f.flight->glideSpeed, 0.0f);
    EXPECT_FLOAT_EQ(f.rb->drag(), 0.0f);
}

TEST(BirdFlight, WhileFlyingTheBirdTakesTheViewsFullTurn) {
    BirdFixture f;
    f.motion->Rest(-1);
    const engine::Quat view = engine::euler(20.0f, 50.0f, 0.0f);
    f.viewRig->transform().set_rotation(view);
    f.Run(BirdFixture::frame);
    // A quaternion and its negative describe the same turn, so the absolute dot product is
    // compared with 1. The other rotation checks work the same way.
    EXPECT_NEAR(std::fabs(glm::dot(f.bird->transform().rotation(), view)), 1.0f, 1e-5);
    EXPECT_FALSE(f.followRig->child(0).active_self());
}

TEST(BirdFlight, ADivisorOfZeroLeavesTheBirdWhereItIs) {
    BirdFixture f;
    f.motion->Rest(-1);
    f.body->set_enabled(false);
    // The move divides by this value, so zero has to skip the move; an infinite or undefined
    // position would fail the exact comparison below. The speed is still computed.
    f.flight->forwardDivisor = 0.0f;
    f.Run(1.0);
    EXPECT_EQ(f.bird->transform().position(), engine::Vec3(0.0f));
    EXPECT_GT(f.flight->forwardSpeed, 0.0f);
}

TEST(BirdFlight, TouchingAPerchLayerPerchesTheBird) {
    BirdFixture f;
    f.motion->Rest(-1);
    f.body->set_enabled(false);
    f.Run(0.5);
    f.viewRig->transform().set_rotation(engine::euler(30.0f, 80.0f, 0.0f));
    engine::Object& branch = f.Perch(8);
    f.flight->ContactBegan(branch);
    EXPECT_TRUE(f.flight->perched);
    EXPECT_FLOAT_EQ(f.flight->flapPower, 0.0f);
    EXPECT_EQ(f.wings->blend_shape_weight(0), 100.0f);
    EXPECT_EQ(f.wings->blend_shape_weight(1), 0.0f);
    EXPECT_TRUE(f.anim->get_bool(B::landedParam));
    EXPECT_TRUE(f.landing->active_self());
    EXPECT_TRUE(f.followRig->child(0).active_self());
    EXPECT_FALSE(f.hiddenA->active_self());
    EXPECT_FALSE(f.hiddenB->active_self());
    EXPECT_EQ(f.bird->parent(), nullptr);
    // Only the 80 degrees of yaw are kept and the 30 degrees of pitch are dropped, so a perched
    // bird sits upright whatever the view does.
    const engine::Quat yaw = engine::yaw_only(engine::euler(30.0f, 80.0f, 0.0f), engine::identity_rotation());
    EXPECT_NEAR(std::fabs(glm::dot(f.bird->transform().rotation(), yaw)), 1.0f, 1e-5);

    // Perched steps keep it still and let the follow rig track the view's yaw.
    const engine::Vec3 p = f.bird->transform().position();
    f.Run(1.0);
    EXPECT_EQ(f.bird->transform().position(), p);
    EXPECT_FLOAT_EQ(f.flight->forwardSpeed, 0.0f);
    EXPECT_TRUE(f.anim->get_bool(B::perchViewParam));
    EXPECT_NEAR(std::fabs(glm::dot(f.followRig->transform().rotation(), yaw)), 1.0f, 1e-5);

    // Leaving the perch during an event brings the body motion back.
    f.events->eventRunning = true;
    f.body->set_enabled(false);
    f.flight->ContactEnded(branch);
    EXPECT_FALSE(f.flight->perched);
    EXPECT_FALSE(f.anim->get_bool(B::landedParam));
    EXPECT_EQ(f.wings->blend_shape_weight(0), 0.0f);
    EXPECT_EQ(f.wings->blend_shape_weight(1), 100.0f);
    EXPECT_TRUE(f.hiddenA->active_self());
    EXPECT_TRUE(f.body->enabled());
}

TEST(BirdFlight, FallingOntoABranchPerchesTheBirdAndLiftingOffLeavesIt) {
    BirdFixture f;
    f.motion->Rest(-1);
    f.body->set_enabled(false);
    f.flight->forwardDivisor = 1e9f;  // it drops straight down
    f.rb->set_use_gravity(true);
    f.bird->transform().set_position({0.0f, 1.0f, 0.0f});
    engine::Object& branch = f.Perch(8);
    branch.add<engine::BoxCollider>([](engine::BoxCollider& b) { b.set_size({4.0f, 0.2f, 4.0f}); });
    // Waits up to 100 frames, or 2 s, for the physics to report the contact. The limit keeps a
    // contact that never comes from hanging the test, and the assertion after it reports that
    // case.
    for (int i = 0; i < 100 && !f.flight->perched; ++i) f.Run(BirdFixture::frame);
    ASSERT_TRUE(f.flight->perched);
    EXPECT_TRUE(f.anim->get_bool(B::landedParam));
    // The top of the branch lies at half its 0.2 thickness and the bird's sphere has a radius of
    // 0.3, so the centre rests near 0.4.
    EXPECT_NEAR(f.bird->transform().position().y, 0.1f + 0.3f, 0.05f);
    // A flap throws it off the branch; the contact ends and the wings spread.
    f.flight->flapImpulse = 6.0f;
    f.flight->flapRequested = true;
    for (int i = 0; i < 20 && f.flight->perched; ++i) f.Run(BirdFixture::frame);
    EXPECT_FALSE(f.flight->perched);
    EXPECT_EQ(f.wings->blend_shape_weight(1), 100.0f);
}

TEST(BirdFlight, OnlyThePerchLayersPerchButEveryContactEndDetaches) {
    BirdFixture f;
    f.motion->Rest(-1);
    f.Run(0.5);
    engine::Object& raft = f.Perch(12, std::string(SceneNames::carrierTag));
    // Moved away from the bird so that the parenting is put to the test: the bird must keep its
    // place in the world, where a plain change of parent would shift it by 5.
    raft.transform().set_position({5.0f, 0.0f, 0.0f});
    const engine::Vec3 p = f.bird->transform().position();
    f.flight->ContactBegan(raft);
    EXPECT_EQ(f.bird->parent(), &raft);
    EXPECT_NEAR(glm::length(f.bird->transform().position() - p), 0.0f, 1e-5);

    engine::Object& wall = f.Perch(3);
    const float lift = (f.flight->flapPower = 0.7f);
    // Cleared by hand after the raft contact, so that what the wall does is seen on its own. Layer
    // 3 must leave both this flag and the lift alone.
    f.flight->perched = false;
    f.flight->ContactBegan(wall);
    EXPECT_FALSE(f.flight->perched);
    EXPECT_FLOAT_EQ(f.flight->flapPower, lift);
    // The bird hangs on the raft, yet the end of the wall contact takes it off. Detaching does not
    // depend on which object the contact was with.
    f.flight->ContactEnded(wall);
    EXPECT_EQ(f.bird->parent(), nullptr);
    EXPECT_NEAR(glm::length(f.bird->transform().position() - p), 0.0f, 1e-5);
}

TEST(BirdFlight, AFlapTakesOffAtOnceWhileThePerchContactLasts) {
    BirdFixture f;
    f.motion->Rest(-1);
    f.body->set_enabled(false);
    f.Run(0.5);
    f.flight->ContactBegan(f.Perch(0));
    f.Run(0.2);
    f.flight->flapRequested = true;
    f.Run(BirdFixture::frame);
    EXPECT_FALSE(f.anim->get_bool(B::landedParam));
    EXPECT_FALSE(f.anim->get_bool(B::perchViewParam));
    // The flag follows the contact and not the flap. Nothing has ended the contact here, so the
    // bird already moves forward with its landing animation off while still counted as perched.
    EXPECT_TRUE(f.flight->perched);
    EXPECT_GT(f.flight->forwardSpeed, 0.0f);
}

TEST(BirdFlight, ALockedFlightOnlyFollowsTheView) {
    BirdFixture f;
    f.motion->Rest(-1);
    // Set before the first frame, or the bird would have glided off the origin and lost some lift
    // before the checks.
    f.flight->flightLocked = true;
    f.Run(0.5);
    f.flight->flapRequested = true;
    const engine::Quat view = engine::euler(0.0f, 90.0f, 0.0f);
    f.viewRig->transform().set_rotation(view);
    f.Run(1.0);
    EXPECT_EQ(f.Flaps(), 0);
    // Exactly the starting lift: a locked flight neither adds the requested flap nor lets the lift
    // decay over the 1.5 s.
    EXPECT_FLOAT_EQ(f.flight->flapPower, 0.1f);
    EXPECT_EQ(f.bird->transform().position(), engine::Vec3(0.0f));
    EXPECT_NEAR(std::fabs(glm::dot(f.bird->transform().rotation(), view)), 1.0f, 1e-5);
}

TEST(BirdFlight, EveryEnablingRestartsTheLift) {
    BirdFixture f;
    f.motion->Rest(-1);
    f.Run(0.5);
    f.flight->flapPower = 1.7f;
    f.flight->set_enabled(false);
    f.flight->set_enabled(true);
    // Read without running a frame, so the value is the full 0.1 and not the 0.098 left after one
    // step.
    EXPECT_FLOAT_EQ(f.flight->flapPower, 0.1f);
    EXPECT_FLOAT_EQ(f.flight->forwardSpeed, 0.0f);
}

TEST(BirdFlight, FreeFlightStartsTheBodyMotionAndHoldsTheBodyUpright) {
    BirdFixture f(GameMode::FreeFlight);
    f.body->set_enabled(false);
    f.motion->Rest(-1);
    f.Run(BirdFixture::frame);
    EXPECT_TRUE(f.body->enabled());
    EXPECT_TRUE(engine::has(f.rb->constraints(), engine::Constraints::FreezeRotation));
    EXPECT_EQ(f.flight->gameMode, GameMode::FreeFlight);

    // The counterpart in ring flight: the same frame must leave a switched-off body motion off and
    // the body's rotation free.
    BirdFixture ring;
    ring.body->set_enabled(false);
    ring.Run(BirdFixture::frame);
    EXPECT_FALSE(ring.body->enabled());
    EXPECT_FALSE(engine::has(ring.rb->constraints(), engine::Constraints::FreezeRotation));
}

TEST(BirdFlight, AnimationEventsSetTheDragAndPlayTheWingbeat) {
    BirdFixture f;
    f.motion->Rest(-1);
    f.Run(BirdFixture::frame);
    for (auto [handler, drag] : {std::pair{AnimationEventNames::flapdrag, 20.0f},
                                 std::pair{AnimationEventNames::flapdrag0, 0.0f}}) {
        // No frame runs between the call and the check, since each step lowers the drag and 20
        // would already read 19.948.
        EXPECT_TRUE(engine::call_handler(*f.flight, handler));
        EXPECT_FLOAT_EQ(f.rb->drag(), drag);
    }
    const std::size_t sounds = f.Sounds().size();
    EXPECT_TRUE(engine::call_handler(*f.flight, AnimationEventNames::flapSound));
    ASSERT_EQ(f.Sounds().size(), sounds + 1);
    EXPECT_EQ(f.Sounds().back(), "wingbeat");
    // Folds the wings first so that the handler has something to undo.
    f.wings->set_blend_shape_weight(0, 100.0f);
    EXPECT_TRUE(engine::call_handler(*f.flight, "Setbird"));
    EXPECT_EQ(f.wings->blend_shape_weight(0), 0.0f);
    EXPECT_EQ(f.wings->blend_shape_weight(1), 100.0f);
}

TEST(BirdFlight, WithoutAFlapButtonBindingTheBodyStillFlaps) {
    BirdFixture f;
    f.motion->Rest(-1);
    f.Run(0.5);
    // Makes the button lookup fail and log an error. The request from the body has to get through
    // in the same frame all the same.
    f.input->bindings.clear();
    const int before = f.Flaps();
    f.flight->flapRequested = true;
    f.Run(BirdFixture::frame);
    EXPECT_EQ(f.Flaps(), before + 1);
    EXPECT_TRUE(f.world.log().contains(engine::LogLevel::Error, InputManager::buttonErrorPrefix));
}

}  // namespace
