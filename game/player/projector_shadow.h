#pragma once
// The player's shadow, made every frame by a small rig: one object with a camera, a projector and
// this component. The camera looks at the active avatar from a fixed angle and draws only the
// shadow-casting layers into a square render texture, cleared to transparent; the projector,
// which shares the camera's place and turn, casts that texture through a tinted material onto
// every layer its ignore mask does not leave out. Late in each frame the rig moves so that the
// avatar stays in the middle of its view.
//
// The component builds the rig once, at its creation, and then only moves it. The game manager
// points `target` at the runner or the bird and switches the component by the stored shadows
// option; the shadow set-up (on the manager's object) switches it too, replaces `angle` and sets
// the projector's and the camera's masks directly.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

class ProjectorShadow : public engine::Component {
public:
    /// The samples per pixel of the shadow texture.
    enum class Antialiasing { None = 1, Samples2 = 2, Samples4 = 4, Samples8 = 8 };

    /// The object the rig follows (the runner or the bird).
    engine::Ref<engine::Object> target;
    /// The layers the shadow camera draws (its culling mask at set-up).
    std::uint32_t casterLayers = 0;
    /// The layers the projector leaves untouched (its ignore mask at set-up).
    std::uint32_t ignoreLayers = 0;
    /// Width and height of the shadow texture in pixels; also the projector's aspect.
    engine::Vec2 textureSize{1024.0f, 1024.0f};
    Antialiasing antialiasing = Antialiasing::None;
    engine::Color shadowColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::TextureRef materialTexture;
    float opacity = 0.5f;
    /// The rig's Euler turn in degrees; its z is also the distance factor of the placement.
    engine::Vec3 angle{50.0f, -30.0f, -20.0f};
    /// Half the height of the view of both the projector and the camera, in world units.
    float size = 10.0f;
    std::string shaderName{defaultShaderName};

    // Taken or made at set-up.
    engine::Ref<engine::Camera> shadowCamera;
    /// The camera's object, whose transform the placement turns (the rig's own).
    engine::Ref<engine::Object> cameraTransform;
    engine::Ref<engine::Projector> projector;
    engine::MaterialRef shadowMaterial;
    engine::RenderTextureRef shadowTexture;

    /// The offset from the target worked out by the last placement.
    engine::Vec3 placementOffset{0.0f};
    /// Added to the rig's forward direction before the placement's scaling.
    engine::Vec3 offset{0.0f};

    static constexpr std::string_view defaultShaderName = "Shadow/Projected";
    static constexpr std::string_view colorProperty = "shadow_color";
    static constexpr std::string_view textureProperty = "shadow_pattern";
    static constexpr std::string_view floatProperty = "shadow_opacity";
    static constexpr std::string_view shadowTextureProperty = "shadow_map";
    static constexpr std::string_view textureName = "Player shadow";
    static constexpr std::string_view noTargetMessage = "projected shadow: no target to follow yet";
    static constexpr std::string_view noProjectorMessage = "projected shadow: the rig has no projector";
    static constexpr std::string_view noCameraMessage = "projected shadow: the rig has no camera";

    /// The set-up, once.
    void on_create() override;
    /// The placement, after every frame step.
    void late_step() override;
};
