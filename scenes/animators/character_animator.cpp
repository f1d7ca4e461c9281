/*
 * Builds one controller on the first call and hands the same const pointer to every caller. The
 * int `runnerIntA` picks the activity: 1 leads from idle or cheering into the run, an exercise's
 * mode less 2 into that exercise, and a value that no longer fits leads back to idle. No
 * transition leads into the jump, so it has to be played directly; from there time alone carries
 * it through the landing into the run. The look states and the greetings layer go on last, on top
 * of the finished base layer.
 */
#include "scenes/animators/character_animator.h"

#include <string>

#include "game/player/animator_names.h"
#include "game/results/result_texts.h"
#include "game/state/anim_names.h"
#include "game/state/game_mode.h"
#include "game/state/racer_anim_names.h"
#include "scenes/animators/look_states.h"
#include "scenes/animators/racer_animator.h"

namespace scenes {

namespace {

constexpr int kRunning = 1;

std::string S(std::string_view text) { return std::string(text); }

std::shared_ptr<const engine::AnimatorController> Build() {
    using R = RivalAnimatorNames;
    using A = AnimNames;
    using Q = RacerAnimNames;
    auto c = std::make_shared<engine::AnimatorController>("character");
    // Several components name one parameter by their own constants: each text is added once.
    auto add = [&](std::string_view name, engine::ParamType type, float value = 0.0f) {
        // The first add of a name fixes its type and default; a later one with the same text is
        // dropped, whatever it asks for.
        if (c->parameter_index(name) >= 0) return;
        switch (type) {
            case engine::ParamType::Float: c->add_float(S(name), value); break;
            // Every default travels as a float: an int truncates it, a bool is true for anything
            // but 0, and a trigger ignores it.
            case engine::ParamType::Int: c->add_int(S(name), static_cast<int>(value)); break;
            case engine::ParamType::Bool: c->add_bool(S(name), value != 0.0f); break;
            case engine::ParamType::Trigger: c->add_trigger(S(name)); break;
        }
    };
    using T = engine::ParamType;
    // The speed parameters start at 1, not 0, because they scale the states that name them: at 0 a
    // runner would stand still inside its run.
    add(Q::speedParam, T::Float, 1.0f);
    add(R::repSpeedParam, T::Float, 1.0f);
    add(A::runnerFloat, T::Float, 1.0f);
    add(A::runnerIntA, T::Int);
    add(A::runnerIntB, T::Int);
    add(A::cheerFlag, T::Bool);
    add(A::runnerFlag, T::Bool);
    add(Q::boostParam, T::Bool);
    add(Q::jumpReadyParam, T::Bool, 1.0f);
    add(Q::poseParam, T::Bool);
    add(A::runnerTrigger, T::Trigger);
    add(ResultTexts::rivalLostTrigger, T::Trigger);
    add(ResultTexts::rivalWonTrigger, T::Trigger);

    const std::string idle = S(A::idleState), run = S(Q::runState), cheer = S(R::cheerState);
    c->add_state(idle).tag("IDLE").clip_length(2.0f).loop(true);
    c->add_state(cheer).tag("CHEER").clip_length(1.0f).loop(true);
    c->add_transition(idle, cheer).when_true(S(A::cheerFlag));
    c->add_transition(cheer, idle).when_false(S(A::cheerFlag));

    // The race: root motion alone carries the runner; its runner only turns it.
    // Each stride lets a runner held by a race zone steer again shortly after.
    c->add_state(run).tag("RUN").loop(true).clip_length(0.7f).root_velocity({0.0f, 0.0f, kRacerRunSpeed})
        .speed_param(S(Q::speedParam)).event(0.5f, S(AnimationEventNames::colff));
    c->add_state(S(Q::jumpState)).clip_length(0.8f);
    c->add_state(S(Q::landState)).clip_length(0.4f);
    c->add_state(S(Q::poseState)).loop(true).clip_length(0.5f).root_velocity({0.0f, 0.0f, kRacerRunSpeed})
        .speed_param(S(Q::speedParam));
    // The run can start straight from cheering, so a cheer flag that is still set does not hold a
    // character back at the start.
    for (const std::string& from : {idle, cheer}) c->add_transition(from, run).when_equals(S(A::runnerIntA), kRunning);
    c->add_transition(run, idle).when_not_equals(S(A::runnerIntA), kRunning);
    c->add_transition(run, S(Q::poseState)).when_true(S(Q::poseParam));
    c->add_transition(S(Q::poseState), run).when_false(S(Q::poseParam));
    // The jump takes 0.8 s and the landing 0.4 s, so the run resumes about 1.2 s after the jump
    // begins. Neither state looks at the run mode: if that changed in the air, the run itself
    // passes the character on to idle.
    c->add_transition(S(Q::jumpState), S(Q::landState)).exit_time(1.0f);
    c->add_transition(S(Q::landState), run).exit_time(1.0f);

    // The duels: one looping exercise each; every pass is one repetition. A pass takes about as
    // long as the player's own repetition of the exercise, so that a steady player can win.
    const struct {
        std::string_view state;
        int mode;
        // The length of one pass at a repetition speed of 1; at a speed of 2 the 1.6 s jump would
        // repeat every 0.8 s.
        float seconds;
    } exercises[] = {
        {R::jumpRepsState, GameMode::JumpDuel, 1.6f},
        {R::crouchRepsState, GameMode::CrouchDuel, 3.4f},
        {R::deepCrouchRepsState, GameMode::CrouchDuelB, 3.4f},
        {R::tuckJumpRepsState, GameMode::JumpDuelB, 1.7f},
        {R::situpRepsState, GameMode::SitupDuel, 2.6f},
    };
    for (const auto& e : exercises) {
        c->add_state(S(e.state)).tag("EXERCISE").clip_length(e.seconds).loop(true)
            .speed_param(S(R::repSpeedParam)).event(0.5f, S(AnimationEventNames::situp));
        for (const std::string& from : {idle, cheer})
            c->add_transition(from, S(e.state)).when_equals(S(A::runnerIntA), e.mode - 2);
        // The same int also starts the run, so an exercise's mode less 2 must never come to 1, and
        // no two exercises may share a value.
        c->add_transition(S(e.state), idle).when_not_equals(S(A::runnerIntA), e.mode - 2);
    }
    c->set_entry(idle);
    AddLookStates(*c);
    AddGreetings(*c);
    return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> CharacterAnimator() {
    static const std::shared_ptr<const engine::AnimatorController> controller = Build();
    return controller;
}

}  // namespace scenes
