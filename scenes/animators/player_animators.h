#pragma once
// The animator controllers of the player's avatars and the duel rivals: the runner avatar's
// locomotion, leaps and exercise states, the bird's glide, flap and perch, and a rival's looping
// exercises whose every repetition calls its repetition counter.

#include <memory>

#include "engine/anim/animator_controller.h"

namespace scenes {

/// The runner avatar: idle and run (moved by the run speed), the forward and upward leaps, the
/// jump, crouch and sit-up states of the duels and courses, and the busy states.
std::shared_ptr<engine::AnimatorController> AvatarAnimatorController();
/// The bird avatar: glide, flap on its trigger, perch while landed.
std::shared_ptr<engine::AnimatorController> BirdAnimatorController();
/// A duel rival: idle or cheering, and the exercise the event run picks for its duel.
std::shared_ptr<engine::AnimatorController> RivalAnimatorController();

}  // namespace scenes
