#include "scenes/animators/player_animators.h"

#include "game/state/anim_names.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/state_behaviour.h"
#include "engine/core/object.h"
#include "engine/physics/rigid_body.h"
#include "game/player/animator_names.h"
#include "game/state/game_mode.h"

namespace scenes {

namespace {

std::string S(std::string_view text) { return std::string(text); }

// Run clip: one stride of two footfalls, its root moving forward at 2 units a second at run speed
// 1. A steady jog of 2.5 steps a second holds the run speed near 2.4, so a stride of this length
// plays the footfalls at the jog's own beat.
constexpr float kRunStride = 1.9f;
constexpr float kRunRootSpeed = 2.0f;
constexpr float kMoving = 0.01f;
// The quickest jumps and crouches a player makes one after the other, seconds from one start to
// the next: the exercise states end within them, so that each one counts.
constexpr float kQuickJump = 0.6f;
constexpr float kQuickCrouch = 1.6f;
// The hop's take-off: the upward speed the body gets, enough to clear the tallest obstacle.
constexpr float kHopLift = 5.0f;

/// The hop's take-off: the clip's own lift, given to the body (whose root motion moves it
/// along the ground only).
class HopTakeOff : public engine::StateBehaviour {
public:
    void on_state_enter(engine::Animator& animator, const engine::AnimState&, int) override {
        auto body = animator.object().get_component<engine::RigidBody>();
        if (!body) return;
        engine::Vec3 v = body->velocity();
        v.y = kHopLift;
        body->set_velocity(v);
    }
};

}  // namespace

std::shared_ptr<engine::AnimatorController> AvatarAnimatorController() {
    using N = AvatarAnimatorNames;
    using E = AnimationEventNames;
    auto c = std::make_shared<engine::AnimatorController>("avatar");
    c->add_float(S(N::styleParam))
        .add_float(S(N::speedParam))
        .add_float(S(N::exerciseParam))
        .add_bool(S(N::leapParam))
        .add_bool(S(N::jumpParam))
        .add_bool(S(N::jumpDoneParam))
        .add_bool(S(N::courseCrouchParam))
        .add_bool(S(N::crouchParam))
        .add_bool(S(N::crouchParamB))
        .add_bool(S(N::duelJumpParam))
        .add_bool(S(N::situpParam));

    c->add_state(S(N::idleState)).tag("IDLE").clip_length(1.0f).loop(true);
    // The ready poses the countdown of a duel plays.
    for (std::string_view ready : {AnimNames::crouchReadyState, AnimNames::jumpReadyState, AnimNames::situpReadyState})
        c->add_state(S(ready)).tag("READY").clip_length(1.0f).loop(true);
    // Two footfalls a stride: each plays the footstep of the surface underfoot.
    c->add_state(S(N::runState)).tag("RUN").clip_length(kRunStride).loop(true)
        .root_velocity({0.0f, 0.0f, kRunRootSpeed}).speed_param(S(N::speedParam))
        .event(0.25f, S(E::playStepSound)).event(0.75f, S(E::playStepSound));
    c->add_transition(S(N::idleState), S(N::runState)).when_greater(S(N::speedParam), kMoving);
    c->add_transition(S(N::runState), S(N::idleState)).when_less(S(N::speedParam), kMoving);
    // The obstacle races' hop: a jump volume before an obstacle turns the jump switch on; the
    // avatar takes off and runs on at its pace in the air, and is back on its feet once the
    // switch is off.
    c->add_state(S(N::obstacleHopState)).tag("JUMP").clip_length(kRunStride).loop(true)
        .root_velocity({0.0f, 0.0f, kRunRootSpeed}).speed_param(S(N::speedParam))
        .behaviour(std::make_shared<HopTakeOff>());
    for (const std::string& from : {S(N::idleState), S(N::runState)})
        c->add_transition(from, S(N::obstacleHopState)).when_true(S(N::jumpParam));
    c->add_transition(S(N::obstacleHopState), S(N::idleState)).when_false(S(N::jumpParam));

    // The leaps are played by the controller; the leap itself moves the avatar.
    c->add_state(S(N::forwardLeapState)).tag("LEAP").clip_length(1.0f).event(0.9f, S(E::waitsFjump));
    c->add_transition(S(N::forwardLeapState), S(N::idleState)).exit_time(1.0f);
    // The upward leap is a jump of the jump duel and the course: one repetition each. It and
    // its landing take no longer than the quickest jumps a player makes one after the other.
    c->add_state(S(N::upLeapState)).tag("LEAP").clip_length(kQuickJump * 0.7f)
        .event(0.0f, S(E::jumpc)).event(0.5f, S(E::situp));
    c->add_transition(S(N::upLeapState), S(N::jumpParam)).exit_time(1.0f);
    // The jump comes down with a thud.
    c->add_state(S(N::jumpParam)).tag("JUMP").clip_length(kQuickJump * 0.3f)
        .event(0.0f, S(E::enfallSound)).event(0.9f, S(E::waits3));
    c->add_transition(S(N::jumpParam), S(N::idleState)).exit_time(1.0f);

    // Crouch duel: down, one repetition, up through the end state; done before the next of
    // the quickest crouches begins.
    c->add_state(S(N::crouchState)).tag("CROUCH").clip_length(kQuickCrouch * 0.6f).event(0.5f, S(E::situp));
    c->add_state(S(N::crouchEndState)).tag("CROUCH").clip_length(kQuickCrouch * 0.2f);
    c->add_transition(S(N::crouchState), S(N::crouchEndState)).exit_time(1.0f);
    c->add_transition(S(N::crouchEndState), S(N::idleState)).exit_time(1.0f);
    // Second crouch duel and second jump duel: the states carry their parameters' names.
    c->add_state(S(N::crouchParamB)).tag("CROUCH").clip_length(kQuickCrouch * 0.75f).event(0.5f, S(E::situp));
    c->add_transition(S(N::crouchParamB), S(N::idleState)).exit_time(1.0f);
    c->add_state(S(N::duelJumpParam)).tag("JUMP").clip_length(kQuickJump * 0.8f).event(0.5f, S(E::situp));
    c->add_transition(S(N::duelJumpParam), S(N::idleState)).exit_time(1.0f);
    // The exercises start from standing, running or the ready pose that a duel's countdown plays.
    for (const std::string& from : {S(N::idleState), S(N::runState), S(AnimNames::crouchReadyState),
                                    S(AnimNames::jumpReadyState), S(AnimNames::situpReadyState)}) {
        c->add_transition(from, S(N::crouchState)).when_true(S(N::crouchParam));
        c->add_transition(from, S(N::crouchParamB)).when_true(S(N::crouchParamB));
        c->add_transition(from, S(N::duelJumpParam)).when_true(S(N::duelJumpParam));
        c->add_transition(from, S(N::duckState)).when_true(S(N::courseCrouchParam));
        c->add_transition(from, S(N::situpState)).when_true(S(N::situpParam));
    }
    // The course duck lasts as long as its flag.
    c->add_state(S(N::duckState)).tag("CROUCH").clip_length(0.8f).loop(true);
    c->add_transition(S(N::duckState), S(N::idleState)).when_false(S(N::courseCrouchParam));
    // Sit-ups are counted from the head; the clip only shows them.
    c->add_state(S(N::situpState)).tag("SITUP").clip_length(0.5f);
    c->add_transition(S(N::situpState), S(N::idleState)).exit_time(1.0f);

    // Busy states, played by hazards and landings.
    c->add_state(S(N::busyStateA)).tag("BUSY").clip_length(1.0f);
    c->add_state(S(N::busyStateB)).tag("BUSY").clip_length(1.0f).event(0.9f, S(E::endjumper));
    c->add_state(S(N::busyStateC)).tag("BUSY").clip_length(1.0f).event(0.5f, S(E::waitsFjumpR));
    c->add_state(S(N::resetState)).tag("IDLE").clip_length(1.0f);
    for (std::string_view busy : {N::busyStateA, N::busyStateB, N::busyStateC, N::resetState})
        c->add_transition(S(busy), S(N::idleState)).exit_time(1.0f);
    c->set_entry(S(N::idleState));
    return c;
}

std::shared_ptr<engine::AnimatorController> BirdAnimatorController() {
    using B = BirdAnimatorNames;
    using E = AnimationEventNames;
    auto c = std::make_shared<engine::AnimatorController>("bird");
    c->add_bool(S(B::landedParam)).add_bool(S(B::perchViewParam)).add_trigger(S(B::flapTriggerParam));
    // The bird's body-motion controller feeds these every step, as on the runner.
    c->add_float(S(AvatarAnimatorNames::styleParam)).add_bool(S(AvatarAnimatorNames::leapParam));
    c->add_state(S(B::glideState)).tag("FLY").clip_length(1.0f).loop(true);
    c->add_state(S(B::flapState)).tag("FLY").clip_length(0.4f).event(0.1f, S(E::flapSound));
    c->add_state(S(B::perchedState)).tag("PERCH").clip_length(1.0f).loop(true).event(0.0f, S(E::flapdrag0));
    c->from_any_state(S(B::flapState)).when_trigger(S(B::flapTriggerParam)).to_self(true);
    c->add_transition(S(B::flapState), S(B::glideState)).exit_time(1.0f);
    c->add_transition(S(B::glideState), S(B::perchedState)).when_true(S(B::landedParam));
    c->add_transition(S(B::perchedState), S(B::glideState)).when_false(S(B::landedParam));
    c->set_entry(S(B::glideState));
    return c;
}

std::shared_ptr<engine::AnimatorController> RivalAnimatorController() {
    using R = RivalAnimatorNames;
    using E = AnimationEventNames;
    auto c = std::make_shared<engine::AnimatorController>("rival");
    c->add_float(S(R::repSpeedParam), 1.0f).add_int(S(R::exerciseIntParam)).add_bool(S(R::cheerParam));
    // What the event run sets on every event character, rivals included.
    c->add_int(S(AnimNames::runnerIntB)).add_float(S(AnimNames::runnerFloat)).add_bool(S(AnimNames::runnerFlag));
    c->add_trigger(S(AnimNames::runnerTrigger));
    c->add_state(S(R::idleState)).tag("IDLE").clip_length(1.0f).loop(true);
    c->add_state(S(R::cheerState)).tag("CHEER").clip_length(1.0f).loop(true);
    c->add_transition(S(R::idleState), S(R::cheerState)).when_true(S(R::cheerParam));
    c->add_transition(S(R::cheerState), S(R::idleState)).when_false(S(R::cheerParam));

    // One looping exercise per duel, chosen by the duel's mode − 2; each pass is a repetition.
    const struct {
        std::string_view state;
        int mode;
        float seconds;
    } exercises[] = {
        {R::jumpRepsState, GameMode::JumpDuel, 1.0f},
        {R::crouchRepsState, GameMode::CrouchDuel, 1.4f},
        {R::deepCrouchRepsState, GameMode::CrouchDuelB, 1.6f},
        {R::tuckJumpRepsState, GameMode::JumpDuelB, 1.1f},
        {R::situpRepsState, GameMode::SitupDuel, 2.0f},
    };
    for (const auto& e : exercises) {
        c->add_state(S(e.state)).tag("EXERCISE").clip_length(e.seconds).loop(true)
            .speed_param(S(R::repSpeedParam)).event(0.5f, S(E::situp));
        c->from_any_state(S(e.state)).when_equals(S(R::exerciseIntParam), e.mode - 2);
        c->add_transition(S(e.state), S(R::idleState)).when_not_equals(S(R::exerciseIntParam), e.mode - 2);
    }
    c->set_entry(S(R::idleState));
    return c;
}

}  // namespace scenes
