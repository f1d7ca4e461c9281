#pragma once
// The animator controller of every event character of the world. One character is a host in
// free roam and, by its slot, an opponent of the races, the checkpoint-race rival or a duel
// rival, so one controller holds all of it: idle and cheering, the race run whose root motion
// carries the character at the pace of its speed parameter, the jump with its landing and the
// timed pose of the jump triggers, and the duels' looping exercises, each pass of which calls
// the character's repetition counter. The run mode picks what it does: 1 runs, the duel's game
// mode − 2 exercises, anything else stands.

#include <memory>

#include "engine/anim/animator_controller.h"

namespace scenes {

/// Made once and shared by every character's animator.
std::shared_ptr<const engine::AnimatorController> CharacterAnimator();

}  // namespace scenes
