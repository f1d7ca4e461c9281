#pragma once
// The animator controllers of the free-roam creatures: the chasing characters (standing,
// running after the avatar, holding the catch) and the wandering animals (standing, walking,
// grazing).

#include <memory>

#include "engine/anim/animator_controller.h"

namespace scenes {

std::shared_ptr<const engine::AnimatorController> ChaserAnimator();
std::shared_ptr<const engine::AnimatorController> WanderingAnimalAnimator();

}  // namespace scenes
