#pragma once
// A billboard: each frame its forward axis points at the main camera, with world down as its up.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
}

class CameraFacer : public engine::Component {
public:
    void frame_step() override;

private:
    /// The main camera, looked up again once it no longer is one.
    engine::Ref<engine::Camera> camera_;
    /// The camera last faced, and the two poses' change counts then.
    const engine::Camera* facing_ = nullptr;
    std::uint32_t cameraPose_ = 0, ownPose_ = 0;
};
