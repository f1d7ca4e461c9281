/*
 * The controls change a stored direction or radius and then place the camera anew from both. The
 * automatic turn instead moves the transform directly, frame by frame, and leaves the stored
 * direction and radius unchanged.
 */
#include "game/input/turntable_camera.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/math/functions.h"

void TurntableCamera::on_start() {
    viewCamera = get_component<engine::Camera>();
    // The full distance, height included: 30 across and 40 up give 50.
    radius = glm::length(transform().position() - turntableTarget->transform().position());
    transform().look_at(turntableTarget->transform().position());
}

void TurntableCamera::frame_step() {
    if (!autoRotate) return;
    const engine::Vec3 target = turntableTarget->transform().position();
    // Scaled by the frame's time, the speed does not depend on the frame rate: 20 gives a step of
    // 0.4 at 0.02 s.
    transform().rotate_around(target, engine::kUp, autoRotateSpeed * world().time().delta_time);
    transform().look_at(target);
}

void TurntableCamera::PlaceOnCircle() {
    // The current height is kept; only x and z are replaced.
    const float height = transform().position().y;
    transform().set_position({circleDirection.x * radius, height, circleDirection.z * radius});
    transform().look_at(turntableTarget->transform().position());
}

void TurntableCamera::RotateHorizontally(float t) {
    // A t of 0.25 is a quarter turn, direction (0, 0, 1); 0 and 1 meet at the same point.
    const float a = engine::lerp(0.0f, 6.2831855f, t);
    circleDirection = {std::cos(a), 0.0f, std::sin(a)};
    PlaceOnCircle();
}

void TurntableCamera::SetRadius(float t) {
    radius = engine::lerp(nearestRadius, farthestRadius, t);
    PlaceOnCircle();
}

// A larger orthographic size shows more of the scene, so raising t zooms out: 0.5 gives 30 with
// the defaults.
void TurntableCamera::Zoom(float t) { viewCamera->orthographic_size = engine::lerp(smallestZoom, largestZoom, t); }

void TurntableCamera::ToggleAutomaticRotation(bool on) { autoRotate = on; }

const engine::HandlerTable* TurntableCamera::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("RotateHorizontally", &TurntableCamera::RotateHorizontally)
                                  .add("SetRadius", &TurntableCamera::SetRadius)
                                  .add("Zoom", &TurntableCamera::Zoom)
                                  .add("ToggleAutomaticRotation", &TurntableCamera::ToggleAutomaticRotation);
    return &table;
}
