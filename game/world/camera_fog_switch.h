#pragma once
// Sets the scene's fog switch for the renders of the camera on this object only: on while this
// component is enabled; the switch is put back as it was once the camera has rendered, so every
// other camera renders with the scene's own.

#include "engine/core/component.h"
#include "engine/render/camera_hooks.h"

class CameraFogSwitch : public engine::Component, public engine::CameraHooks {
public:
    void on_pre_render(engine::Camera& camera) override;
    void on_post_render(engine::Camera& camera) override;

private:
    bool savedFog = false;
};
