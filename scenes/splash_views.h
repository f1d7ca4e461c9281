#pragma once
// The splash screen played by looking: a head rig whose gyro view follows the head, the
// splash's canvas standing in front of it, and the dwell-click pointer looking through the
// rig's camera, each control lighting a plate while it is looked at.

#include "engine/core/object.h"

namespace engine {
class World;
}

namespace scenes {

void AddSplashViews(engine::World& world, engine::Object& canvas);

}  // namespace scenes
