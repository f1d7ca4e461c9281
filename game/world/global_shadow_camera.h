#pragma once
// A shadow camera for the world's own shaders: the camera on this object renders the depth of
// the scene as it sees it into a square depth texture, with a replacement shader, and publishes
// the texture and what a shader needs to look a point up in it: the shadow and view matrices,
// the clip range, a depth bias and a shadow colour, at its slot of the shadow kind's arrays (five
// at most). The camera never renders by itself: this component renders it once after being
// enabled, again when the application regains focus, and every frame only when asked to.
//
// A render needs both the depth texture and the depth shader; without either it is skipped with
// its reason logged once. The kind's arrays are uploaded whenever any camera writes its entries
// (and when a slot is cleared), so that every live camera's entries reach the shaders.

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "game/world/global_light_registry.h"

class GlobalShadowCamera : public GlobalLightRegistry<GlobalShadowCamera> {
public:
    static constexpr int kindMaximum = 5;
    static constexpr std::string_view countName = "global_shadow_camera_count";
    static constexpr std::string_view shadowMatricesName = "global_shadow_matrices";
    static constexpr std::string_view shadowViewMatricesName = "global_shadow_view_matrices";
    static constexpr std::string_view shadowClipRangesName = "global_shadow_clip_ranges";
    static constexpr std::string_view shadowBiasesName = "global_shadow_biases";
    static constexpr std::string_view shadowColorsName = "global_shadow_colors";
    /// Followed by the slot's digit: the global texture of that slot's depth map.
    static constexpr std::string_view shadowTexturePrefix = "global_shadow_texture_";
    static constexpr std::string_view shadowPreviewObjectName = "Shadow map preview";
    static constexpr std::string_view shadowDepthShaderName = "Shadow/Depth";
    static constexpr std::string_view shadowReplacementTag = "DepthCaster";
    static constexpr std::string_view shadowPreviewShaderName = "Shadow/Preview";
    static constexpr std::string_view depthShaderMissingMessage = "shadow camera: no depth shader named ";
    static constexpr std::string_view depthFormatUnsupportedMessage =
        "shadow camera: the device has no depth render textures; no shadow map is made for ";

    engine::Color shadowColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Added to the far clip distance in the published clip range (0..3).
    float farOffset = 0.2f;
    /// Published times 0.0001 (0..10).
    float depthBias = 1.2f;
    /// The edge of the depth texture asked for, in texels (1024..4096 in steps of 1024).
    int resolution = 1024;
    bool updateEveryFrame = false;
    /// Keep a quad above the camera that shows the depth texture.
    bool showPreview = false;

    /// Fixed at construction: maps -1..1 to 0..1 on x, y and z.
    const engine::Mat4 biasMatrix;

    /// The kind's arrays, one entry per slot, made at the kind's first use in a world.
    struct Arrays {
        explicit Arrays(engine::World& world);
        std::vector<engine::Mat4> shadowMatrices;
        std::vector<engine::Mat4> viewMatrices;
        /// (far clip + farOffset, near clip, 0, 0).
        std::vector<engine::Vec4> clipRanges;
        std::vector<float> biases;
        std::vector<engine::Vec4> colors;
    };
    static Arrays& KindArrays(engine::World& world) { return world.service<Arrays>(); }

    GlobalShadowCamera();

    void on_enable() override;
    void on_start() override;
    void late_step() override;
    void on_application_focus(bool focused) override;
    void on_disable() override;
    void SlotMoved(int newSlot, int oldSlot) override;

    /// The texture edge for this device: `resolution`, smaller on a device with little memory,
    /// and never above the largest texture the device takes.
    int ChooseShadowMapSize() const;
    void EnsureShadowMapTexture();
    void InitShadowMappingCamera();

    const engine::RenderTextureRef& DepthTexture() const { return depthTexture; }
    const engine::Ref<engine::Object>& PreviewObject() const { return previewObject; }

private:
    void Render();
    void WriteSlot();
    void ClearSlot(int at);
    void UploadArrays();
    void PublishShadowGlobals();
    void UpdatePreviewQuad();
    void ReleaseDepthTexture();
    void ReportSkip(const std::string& reason);

    engine::ShaderRef depthShader;
    bool dirty = true;
    bool renderPending = false;
    engine::Ref<engine::Camera> shadowCamera;
    engine::RenderTextureRef depthTexture;
    engine::Ref<engine::Object> previewObject;
    engine::MaterialRef previewMaterial;
    std::set<std::string> reported;
};
