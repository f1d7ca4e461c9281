/*
 * Builds one controller, shared by every caller, in which a run mode of 1 takes a racer from idle
 * to the run and another value takes it from the run back to idle. Only the run and the pose have
 * a root velocity, so the jump and the landing add no ground of their own. No transition leads
 * into the jump, which has to be played directly.
 */
#include "scenes/animators/racer_animator.h"

#include "game/state/anim_names.h"
#include "game/state/racer_anim_names.h"

namespace scenes {

namespace {

constexpr int kRunning = 1;

std::shared_ptr<const engine::AnimatorController> Build() {
    const std::string speed(RacerAnimNames::speedParam);
    const std::string runMode(AnimNames::runnerIntA);
    const std::string pose(RacerAnimNames::poseParam);
    const std::string run(RacerAnimNames::runState), jump(RacerAnimNames::jumpState),
        land(RacerAnimNames::landState), posed(RacerAnimNames::poseState), idle(AnimNames::idleState);

    auto c = std::make_shared<engine::AnimatorController>("racer");
    c->add_float(speed, 1.0f)
        .add_int(runMode, 0)
        .add_int(std::string(AnimNames::runnerIntB), 0)
        .add_bool(std::string(AnimNames::cheerFlag))
        .add_bool(std::string(AnimNames::runnerFlag))
        .add_trigger(std::string(AnimNames::runnerTrigger))
        .add_bool(std::string(RacerAnimNames::boostParam))
        .add_bool(std::string(RacerAnimNames::jumpReadyParam), true)
        .add_bool(pose);
    c->add_state(idle).loop(true).clip_length(2.0f);
    // The speed parameter scales this root velocity: 1 gives 2.85 metres a second, 1.5 gives
    // 4.275.
    c->add_state(run).tag("RUN").loop(true).clip_length(0.7f).root_velocity({0.0f, 0.0f, kRacerRunSpeed}).speed_param(speed);
    c->add_state(jump).clip_length(0.8f);
    c->add_state(land).clip_length(0.4f);
    c->add_state(posed).loop(true).clip_length(0.5f).root_velocity({0.0f, 0.0f, kRacerRunSpeed}).speed_param(speed);
    c->set_entry(idle);

    c->add_transition(idle, run).when_equals(runMode, kRunning);
    c->add_transition(run, idle).when_not_equals(runMode, kRunning);
    c->add_transition(run, posed).when_true(pose);
    // The pose does not test the run mode: a racer whose race ends while it poses goes back to the
    // run once the bool falls, and only then to idle.
    c->add_transition(posed, run).when_false(pose);
    c->add_transition(jump, land).exit_time(1.0f);
    c->add_transition(land, run).exit_time(1.0f);
    return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> RacerAnimator() {
    static const std::shared_ptr<const engine::AnimatorController> controller = Build();
    return controller;
}

}  // namespace scenes
