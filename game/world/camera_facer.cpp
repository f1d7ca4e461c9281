#include "game/world/camera_facer.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"

void CameraFacer::frame_step() {
    const engine::Camera* c = camera_.get();
    if (!c || !c->is_active_and_enabled() ||
        !c->object().compare_tag(engine::Camera::kMainCameraTag))
        camera_ = engine::Camera::main(world());
    engine::Transform& t = transform();
    const engine::Transform& view = camera_->transform();
    // Neither moved since the last turn: the billboard faces the camera still.
    if (view.changes() == cameraPose_ && t.changes() == ownPose_ && camera_.get() == facing_)
        return;
    t.look_at(view.position(), engine::kDown);
    // Brought up to date, so that its next change counts again.
    (void)t.rotation();
    cameraPose_ = view.changes();
    ownPose_ = t.changes();
    facing_ = camera_.get();
}
