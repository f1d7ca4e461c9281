/*
 * Returns the camera to its resting place each frame, then moves it to a blocking hit, shifted by
 * the gap along the ray toward the target.
 */
#include "game/input/camera_clip_guard.h"

#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/physics/physics_world.h"

void CameraClipGuard::on_start() { restingPlace_ = transform().local_position(); }

void CameraClipGuard::frame_step() {
    engine::Transform& t = transform();
    t.set_local_position(restingPlace_);
    const engine::Vec3 d = (followTarget->transform().position() + targetOffset) - t.position();
    // A local z of -4 gives a ray of 3.5; from -0.5 upward no ray is cast.
    const float reach = -0.5f - t.local_position().z;
    lastHit = reach > 0.0f ? world().service<engine::PhysicsWorld>().raycast(t.position(), d, reach, blockingLayers,
                                                                             engine::QueryTriggers::Ignore)
                           : std::nullopt;
    if (lastHit) t.set_position(lastHit->point + engine::normalized(d) * wallGap);
}
