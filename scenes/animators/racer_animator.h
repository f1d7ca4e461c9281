#pragma once
// The animator controller of the computer-run racers: idle until the race sets their run mode,
// then the run, whose root motion alone carries them forward at the pace of the speed
// parameter; the jump with its landing, and the timed pose that the jump triggers switch on.

#include <memory>

#include "engine/anim/animator_controller.h"

namespace scenes {

/// Metres a second of the run at a speed parameter of 1.
inline constexpr float kRacerRunSpeed = 2.85f;

/// The racers' controller, made once and shared by every racer's animator.
std::shared_ptr<const engine::AnimatorController> RacerAnimator();

}  // namespace scenes
