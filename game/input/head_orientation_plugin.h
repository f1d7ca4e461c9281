#pragma once
// The bridge to the phone's head-orientation provider: the provider is a class of the phone's
// platform, asked once per frame, with the player's activity object, for the device's
// orientation as four numbers x, y, z, w. The handles live as long as the application.

#include <string_view>

#include "engine/math/types.h"
#include "engine/platform/head_orientation.h"

namespace engine {
class World;
}

class HeadOrientationPlugin {
public:
    /// The class that holds the activity object, the field it sits in, the provider's class and
    /// its method.
    static constexpr std::string_view playerClassName = engine::PlatformBridge::kPlayerClass;
    static constexpr std::string_view contextFieldName = engine::PlatformBridge::kActivityField;
    static constexpr std::string_view providerClassName = engine::PlatformBridge::kHeadProviderClass;
    static constexpr std::string_view orientationMethodName = engine::PlatformBridge::kOrientationMethod;

    static inline engine::PlatformHandle context;
    static inline engine::PlatformHandle providerClass;
    static inline bool initialised = false;

    /// Takes the activity object and the provider's class; a second call replaces them.
    static void InitProvider(engine::World& world);
    /// The identity before InitProvider; then the provider's answer. An answer of fewer than
    /// four numbers, or one that is no number, ends the caller's update for this frame.
    static engine::Quat GetOrientation(engine::World& world);
    /// Forgets the handles, as the application's end does (a test starts afresh with it).
    static void Release();
};
