/*
 * Scales the speed by each frame's duration, so turning ignores frame rate.
 */
#include "game/world/constant_rotator.h"

#include "engine/core/world.h"

void ConstantRotator::frame_step() { transform().rotate(eulerSpeed * world().time().delta_time, space); }
