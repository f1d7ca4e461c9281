#include "engine/platform/head_orientation.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

namespace {
class ScriptedHeadOrientation : public HeadOrientationProvider {
public:
    explicit ScriptedHeadOrientation(World& w) : world_(w) {}
    std::array<float, 4> orientation() override {
        Quat q = world_.input().head_orientation();
        return {q.x, q.y, q.z, q.w};
    }

private:
    World& world_;
};
}  // namespace

PlatformBridge::PlatformBridge(World& world) : provider_(std::make_unique<ScriptedHeadOrientation>(world)) {}

void PlatformBridge::set_head_provider(std::unique_ptr<HeadOrientationProvider> provider) {
    if (provider) provider_ = std::move(provider);
}

std::array<float, 4> PlatformBridge::head_orientation() {
    ++calls_;
    return provider_->orientation();
}

}  // namespace engine
