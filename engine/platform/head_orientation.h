#pragma once
// The platform bridge: the game reaches the phone's own classes by name, reads a static object
// field of one and calls a static method of another with that object, getting numbers back. The
// head-orientation provider is reached this way, once per frame, for the device's orientation as
// four numbers x, y, z, w of a quaternion.
//
// Headless, the bridge knows the two classes the head-tracking view asks for (kPlayerClass with
// its static field kActivityField, and kHeadProviderClass with kOrientationMethod); the provider
// reports the phone's orientation as it sits in a headset on the scripted head: the head's
// orientation in the engine's camera frame taken after the phone's own turn of -90 degrees about
// x (a phone lying flat reports the identity).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace engine {

class World;

class HeadOrientationProvider {
public:
    virtual ~HeadOrientationProvider() = default;
    /// The wearer's head orientation as x, y, z, w, in the engine's camera frame.
    virtual std::array<float, 4> orientation() = 0;
};

/// A handle on a class or an object of the platform: its name. Empty until found.
struct PlatformHandle {
    std::string name;
    bool valid() const { return !name.empty(); }
};

/// The platform bridge service: world.service<PlatformBridge>().
class PlatformBridge {
public:
    static constexpr std::string_view kPlayerClass = "jogtrail.platform.Player";
    static constexpr std::string_view kActivityField = "currentActivity";
    static constexpr std::string_view kHeadProviderClass = "jogtrail.headtracking.HeadOrientationProvider";
    static constexpr std::string_view kOrientationMethod = "getOrientation";

    /// A static method taking one object and answering with numbers.
    using StaticMethod = std::function<std::vector<double>(const PlatformHandle& argument)>;

    explicit PlatformBridge(World& world);

    /// The class of that name; an unknown class throws Missing.
    PlatformHandle find_class(std::string_view name) const;
    /// The object in a static field of a class; an unknown class or field throws Missing.
    PlatformHandle static_object(const PlatformHandle& cls, std::string_view field) const;
    /// Calls a static method with one object; an unknown class or method throws Missing.
    std::vector<double> call_static(const PlatformHandle& cls, std::string_view method,
                                    const PlatformHandle& argument);

    /// Makes a class known, with a static object field or a static method (a device's own, or a
    /// test's).
    void define_static_object(std::string_view cls, std::string_view field, std::string object);
    void define_static_method(std::string_view cls, std::string_view method, StaticMethod fn);

    /// Replaces the head provider behind kOrientationMethod (a real device's, a desktop's mouse
    /// look, a test's); nullptr is ignored.
    void set_head_provider(std::unique_ptr<HeadOrientationProvider> provider);
    /// The phone's orientation as the provider's method reports it (x, y, z, w).
    std::array<float, 4> head_orientation();
    /// Calls of any static method so far.
    std::size_t calls() const { return calls_; }

    /// The phone's own turn in the headset: the orientation it reports for a head looking
    /// straight ahead.
    static Quat phone_in_headset();

private:
    struct ClassEntry {
        std::string name;
        std::vector<std::pair<std::string, std::string>> objects;
        std::vector<std::pair<std::string, StaticMethod>> methods;
    };
    const ClassEntry& known(std::string_view cls) const;
    ClassEntry& entry(std::string_view cls);

    std::vector<ClassEntry> classes_;
    std::unique_ptr<HeadOrientationProvider> provider_;
    std::size_t calls_ = 0;
};

}  // namespace engine
