/*
 * Static handles are fetched once by InitProvider and then used by each GetOrientation call, until
 * Release drops them.
 */
#include "game/input/head_orientation_plugin.h"

#include <cmath>

#include "engine/core/missing.h"
#include "engine/core/world.h"

void HeadOrientationPlugin::InitProvider(engine::World& world) {
    auto& bridge = world.service<engine::PlatformBridge>();
    context = bridge.static_object(bridge.find_class(playerClassName), contextFieldName);
    providerClass = bridge.find_class(providerClassName);
    // Set last, so that a lookup that throws on the first call leaves GetOrientation answering the
    // identity.
    initialised = true;
}

engine::Quat HeadOrientationPlugin::GetOrientation(engine::World& world) {
    if (!initialised) return engine::identity_rotation();
    const std::vector<double> answer =
        world.service<engine::PlatformBridge>().call_static(providerClass, orientationMethodName, context);
    float q[4];
    for (int i = 0; i < 4; ++i) {
        q[i] = static_cast<float>(engine::at(answer, i));
        // Stops NaN or infinity here, before it can spread through the rotations computed from it.
        if (!std::isfinite(q[i])) throw engine::Missing("the head-orientation provider answered with no number");
    }
    // The answer comes as x, y, z, w, but the constructor takes w first.
    return engine::Quat(q[3], q[0], q[1], q[2]);
}

void HeadOrientationPlugin::Release() {
    context = {};
    providerClass = {};
    initialised = false;
}
