/*
 * Starts a jump or a timed pose for the listed racer that enters. Each racer has its own chain of
 * routines: one switches the pose on and then starts Waitsc, which switches it off.
 */
#include "game/state/racer_jump_trigger.h"

#include "engine/anim/animator.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/state/race_runner.h"

namespace {

constexpr int kJumpKind = 0;
constexpr int kPoseKind = 1;
constexpr int kPoseRoll = 2;
constexpr double kPoseDelay = 0.4;
/// How long the pose lasts on each racer.
constexpr std::array<double, RacerJumpTrigger::kRacers> kPoseTimes = {2.0, 1.5, 1.5, 1.5};

}  // namespace

void RacerJumpTrigger::on_trigger_enter(engine::Collider& other) {
    const std::string& name = other.object().name();
    for (int i = 0; i < kRacers; ++i) {
        // Racers are matched by object name, so the four names must differ. The flag lets a racer
        // start once per visit, until an exit clears it.
        if (racerInside[i] || racers[i]->name() != name) continue;
        jumpRoll = world().random().range(0, 3);
        racerInside[i] = true;
        if (triggerKind == kJumpKind) {
            racers[i]->get_component<RaceRunner>()->JumpManagement();
            if (jumpRoll == kPoseRoll) start_routine(Waitsb(i));
        } else if (triggerKind == kPoseKind) {
            start_routine(Waitsba(i));
        }
    }
}

void RacerJumpTrigger::on_trigger_exit(engine::Collider& other) {
    for (int i = 0; i < kRacers; ++i)
        if (racers[i]->name() == other.object().name()) racerInside[i] = false;
}

engine::Routine RacerJumpTrigger::Waitsb(int racer) {
    co_await engine::wait(kPoseDelay);
    Pose(racer, true);
    start_routine(Waitsc(racer));
}

engine::Routine RacerJumpTrigger::Waitsba(int racer) {
    co_await engine::wait(0.0);
    Pose(racer, true);
    start_routine(Waitsc(racer));
}

engine::Routine RacerJumpTrigger::Waitsc(int racer) {
    // Counted from the moment the pose goes on: after a jump, racer 0 holds it from 0.4 s to 2.4 s
    // and racer 1 from 0.4 s to 1.9 s.
    co_await engine::wait(engine::at(kPoseTimes, racer));
    Pose(racer, false);
}

void RacerJumpTrigger::Pose(int racer, bool on) {
    engine::at(racers, racer)->get_component<engine::Animator>()->set_bool(racerPoseParam, on);
}
