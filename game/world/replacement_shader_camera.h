#pragma once
// While enabled, the camera on this object renders everything with one replacement shader.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"

class ReplacementShaderCamera : public engine::Component {
public:
    engine::ShaderRef replacementShader;

    /// The sub-shaders of the replacement shader that stand in for a material's.
    static constexpr std::string_view replacementTag = "RenderType";

    void on_enable() override;
    void on_disable() override;

private:
    engine::Ref<engine::Camera> targetCamera;
};
