#pragma once
// A component on a camera's object that runs just before and just after that camera renders
// (each frame's render and every on-demand one). Only enabled components on an active object
// hear it.

namespace engine {

class Camera;

class CameraHooks {
public:
    virtual ~CameraHooks() = default;
    virtual void on_pre_render(Camera& camera) {}
    virtual void on_post_render(Camera& camera) {}
};

}  // namespace engine
