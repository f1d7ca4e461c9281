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

    /// The tag that picks the sub-shaders of the replacement shader drawn in place of each
    /// material's own.
    static constexpr std::string_view replacementTag = "ShadedAs";

    void on_enable() override;
    void on_disable() override;

private:
    engine::Ref<engine::Camera> targetCamera;
};
