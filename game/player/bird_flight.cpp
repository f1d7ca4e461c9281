/*
 * Flies the bird by moving its transform along its own forward axis in each physics step, while
 * the rigid body supplies the lift of a flap and the drag that fades after it. Flaps add to a
 * store of power that runs down with time, and head pitch sets the glide speed as long as some
 * power is left. Touching a perch layer stops the flight and sets the animator's landed flag; a
 * flap or the end of the contact clears it. That flag and the perch view flag carry the state
 * between the contact handlers and the step.
 */
#include "game/player/bird_flight.h"

#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/input/input_manager.h"
#include "game/player/body_motion_controller.h"
#include "game/state/event_controller.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"

namespace {

constexpr float kFlapPowerStep = 0.18f;
constexpr float kMaxFlapPower = 2.0f;
constexpr float kFlapDrag = 20.0f;
constexpr float kStartFlapPower = 0.1f;

}  // namespace

void BirdFlight::on_create() {
    wingRenderer = object().get_component_in_children<engine::SkinnedMeshRenderer>(true);
    landingObject->set_active(true);
}

void BirdFlight::on_enable() {
    // A new flight starts with a little power: at level pitch 0.1 lasts 1 s. The drag, the perched
    // flag and the animator's flags are left as they were.
    flapPower = kStartFlapPower;
    forwardSpeed = 0.0f;
    glideSpeed = 0.0f;
    clampedPitch = 0.0f;
}

void BirdFlight::on_start() {
    animator = get_component<engine::Animator>();
    body = get_component<engine::RigidBody>();
    viewRig = world().find_with_tag(viewRigTag);
    gameMode = world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;
    if (gameMode == GameMode::FreeFlight) {
        bodyMotion->set_enabled(true);
        // Added to the constraints already set, so that physics does not turn the body; the
        // rotation comes from the view.
        body->set_constraints(body->constraints() | engine::Constraints::FreezeRotation);
    }
}

void BirdFlight::FollowView() {
    // While perched, only the follow rig turns with the view, about the vertical axis, and is kept
    // at the bird's position. In flight the bird itself takes the view's whole rotation, which
    // also steers it, since it moves along its forward axis.
    if (animator->get_bool(perchViewParam)) {
        followRig->child(0).set_active(true);
        yawRotation = engine::yaw_only(viewRig->transform().rotation(), yawRotation);
        followRig->transform().set_position_and_rotation(transform().position(), yawRotation);
    } else {
        transform().set_rotation(viewRig->transform().rotation());
        followRig->child(0).set_active(false);
    }
}

void BirdFlight::Flap() {
    animator->set_trigger(flapTriggerParam);
    // Clearing the velocity first gives each flap the same lift, however fast the bird was
    // falling.
    body->set_velocity(engine::Vec3(0.0f));
    flapPower += kFlapPowerStep;
    body->add_force(engine::kUp * flapImpulse, engine::ForceMode::VelocityChange);
    flapRequested = false;
    Flapdrag();
    animator->set_bool(perchViewParam, false);
    animator->set_bool(landedParam, false);
}

void BirdFlight::physics_step() {
    const float dt = world().time().delta_time;
    FollowView();
    pitch = bodyMotion->headPitch;
    // A locked bird still follows the view and keeps its pitch reading fresh, but neither flaps
    // nor moves forward here.
    if (flightLocked) return;

    // One flap at most, whichever of the button and the body asked for it.
    if (inputManager->GetButtonDown(InputManager::runButton) || flapRequested) Flap();

    // Checked after the flap, which clears this flag, so a perched bird that flaps takes off in
    // the same step.
    if (animator->get_bool(landedParam)) {
        forwardSpeed = 0.0f;
        animator->set_bool(perchViewParam, true);
        return;
    }

    // Power lost per second, by head pitch. One flap adds 0.18, which lasts 1.8 s at level pitch
    // but only 0.36 s beyond 45 degrees.
    const float decay = pitch < -45.0f ? 0.18f : (pitch > 45.0f ? 0.5f : 0.1f);
    flapPower = std::clamp(flapPower - decay * dt, 0.0f, kMaxFlapPower);

    animator->set_bool(perchViewParam, false);
    clampedPitch = std::clamp(pitch, -30.0f, 30.0f);
    // Pitch 30 gives about -30, pitch 0 about -15 and pitch -30 almost 0, so the glide speed below
    // is about 0.30, 0.15 or 0.
    glideAngle = -5.0f * dt - (0.5f * clampedPitch + 15.0f);
    if (flapPower > 0.0f) glideSpeed = std::fabs(glideAngle) / 100.0f;
    else glideSpeed = std::max(glideSpeed - dt / 100.0f, 0.0f);
    forwardSpeed = glideSpeed + flapPower;

    // A flap sets the drag to 20; at 2.6 per second it takes about 7.7 s to reach 0, unless
    // Flapdrag0 clears it sooner.
    if (const float drag = body->drag(); drag > 0.0f)
        body->set_drag(std::max(drag - (forwardSpeed < 0.1f ? 2.8f : 2.6f) * dt, 0.0f));

    // A divisor of 0 would throw the bird to infinity: it then stays where it is.
    if (forwardDivisor != 0.0f)
        transform().set_position(transform().position() + transform().forward() * (forwardSpeed / forwardDivisor));
}

void BirdFlight::on_collision_enter(const engine::Collision& c) { ContactBegan(engine::need(c.object)); }

void BirdFlight::on_collision_exit(const engine::Collision& c) { ContactEnded(engine::need(c.object)); }

void BirdFlight::ContactBegan(engine::Object& other) {
    if (std::find(std::begin(perchLayers), std::end(perchLayers), other.layer()) == std::end(perchLayers))
        return;
    flapPower = forwardSpeed = glideSpeed = 0.0f;
    perched = true;
    wingRenderer->set_blend_shape_weight(0, 100.0f);
    wingRenderer->set_blend_shape_weight(1, 0.0f);
    viewRig = world().find_with_tag(viewRigTag);
    followRig->child(0).set_active(true);
    landingObject->set_active(true);
    animator->set_bool(landedParam, true);
    hiddenWhilePerchedA->set_active(false);
    hiddenWhilePerchedB->set_active(false);
    yawRotation = engine::yaw_only(viewRig->transform().rotation(), yawRotation);
    transform().set_rotation(yawRotation);
    followRig->transform().set_position_and_rotation(transform().position(), yawRotation);
    // As a child of the carrier the bird rides along with it; ContactEnded clears the parent.
    if (other.compare_tag(carrierTag)) object().set_parent(&other, true);
}

void BirdFlight::ContactEnded(engine::Object& other) {
    if (perched) {
        perched = false;
        animator->set_bool(landedParam, false);
        Setbird();
        hiddenWhilePerchedA->set_active(true);
        hiddenWhilePerchedB->set_active(true);
        auto events = get_component<EventController>();
        if (events && events->eventRunning && !bodyMotion->enabled()) bodyMotion->set_enabled(true);
    }
    object().set_parent(nullptr, true);
}

void BirdFlight::Flapdrag() { body->set_drag(kFlapDrag); }

void BirdFlight::Flapdrag0() { body->set_drag(0.0f); }

void BirdFlight::BridflapSound() { audioSource->play_one_shot(flapClip); }

void BirdFlight::Setbird() {
    // The reverse of the weights ContactBegan sets: shape 0 is full while perched, shape 1 in
    // flight.
    wingRenderer->set_blend_shape_weight(0, 0.0f);
    wingRenderer->set_blend_shape_weight(1, 100.0f);
}

const engine::HandlerTable* BirdFlight::handlers() const {
    static const auto table =
        engine::HandlerTable()
            .add(std::string(AnimationEventNames::flapdrag), &BirdFlight::Flapdrag)
            .add(std::string(AnimationEventNames::flapdrag0), &BirdFlight::Flapdrag0)
            .add(std::string(AnimationEventNames::flapSound), &BirdFlight::BridflapSound)
            .add("Setbird", &BirdFlight::Setbird);
    return &table;
}
