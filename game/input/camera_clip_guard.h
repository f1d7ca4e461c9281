#pragma once
// Keeps a following camera in front of whatever stands between it and its target: a ray from
// the camera toward the target, as long as the camera's distance behind its rig, and the camera
// is put just this side of a hit. Each frame starts again from the camera's own place on its
// rig, so that once the way is clear the camera goes back there.

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/raycast_hit.h"

class CameraClipGuard : public engine::Component {
public:
    std::optional<engine::RaycastHit> lastHit;
    engine::Ref<engine::Object> followTarget;
    std::uint32_t blockingLayers = 1u;
    float wallGap = 0.1f;
    engine::Vec3 targetOffset{0.0f, 1.0f, 0.0f};

    void on_start() override;
    void frame_step() override;

private:
    engine::Vec3 restingPlace_{0.0f};
};
