#pragma once
// The bridge to the phone's head-orientation provider: asked once per frame for the device's
// orientation as four numbers forming a quaternion (x, y, z, w). Headless, the stand-in answers
// with the scripted device's head orientation.

#include <array>
#include <memory>

namespace engine {

class World;

class HeadOrientationProvider {
public:
    virtual ~HeadOrientationProvider() = default;
    /// The orientation as x, y, z, w.
    virtual std::array<float, 4> orientation() = 0;
};

/// The platform bridge service: world.service<PlatformBridge>().
class PlatformBridge {
public:
    explicit PlatformBridge(World& world);
    /// Replaces the provider (a real device's, or a test's).
    void set_head_provider(std::unique_ptr<HeadOrientationProvider> provider);
    std::array<float, 4> head_orientation();
    std::size_t calls() const { return calls_; }

private:
    std::unique_ptr<HeadOrientationProvider> provider_;
    std::size_t calls_ = 0;
};

}  // namespace engine
