#pragma once
// A camera on a circle around a target: controls set its angle on the circle, the circle's
// radius and the zoom, and switch a slow automatic turn on and off. It always looks at the
// target.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/camera.h"

class TurntableCamera : public engine::Component {
public:
    engine::Ref<engine::Object> turntableTarget;
    bool autoRotate = false;
    float autoRotateSpeed = 20.0f;
    float nearestRadius = 20.0f;
    float farthestRadius = 60.0f;
    float smallestZoom = 10.0f;
    float largestZoom = 50.0f;
    engine::Ref<engine::Camera> viewCamera;
    engine::Vec3 circleDirection{0.0f};
    float radius = 0.0f;

    void on_start() override;
    void frame_step() override;

    void RotateHorizontally(float t);
    void SetRadius(float t);
    void Zoom(float t);
    void ToggleAutomaticRotation(bool on);

    const engine::HandlerTable* handlers() const override;

private:
    void PlaceOnCircle();
};
