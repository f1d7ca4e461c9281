#pragma once
// A camera that orbits a pivot: dragging with the left mouse button turns it around, the zoom
// axis (or the middle button with left Alt and left Control) moves it in and out, and after a
// second without a drag it starts orbiting by itself, slowly gathering speed.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

class OrbitCamera : public engine::Component {
public:
    static constexpr std::string_view pivotName = "Orbit pivot";

    engine::Ref<engine::Object> pivot;
    engine::Vec3 pivotOffset{0.0f};
    float startDistance = 5.0f;
    float farthestDistance = 20.0f;
    float nearestDistance = 0.6f;
    float orbitYawSpeed = 200.0f;
    float orbitPitchSpeed = 200.0f;
    int pitchFloor = -80;
    int pitchCeiling = 80;
    int zoomSpeed = 40;
    float followRate = 5.0f;
    float idleDelay = 1.0f;
    float orbitYaw = 0.0f;
    float orbitPitch = 0.0f;
    float currentDistance = 5.0f;
    float wantedDistance = 5.0f;
    engine::Quat appliedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float idleTime = 0.0f;
    float autoOrbitSpeed = 0.0f;

    void on_enable() override;
    void on_start() override;
    void late_step() override;

    /// Takes the camera's pose as the orbit's start.
    void Init();

private:
    float LimitedPitch(float pitch) const;
    void Follow(float factor);
};
