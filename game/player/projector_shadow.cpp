/*
 * Joins a projector and a camera through one render texture, then keeps the rig placed relative to
 * its target. on_create copies the size, layer, colour and texture settings into the engine
 * components once, so later changes to those fields do not reach them by themselves. late_step
 * reads target and angle afresh each frame, which is how a new avatar or cast direction takes
 * effect.
 */
#include "game/player/projector_shadow.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/shader_registry.h"

namespace {

/// A pixel count from a size setting: whole pixels, at least one, at most the largest texture.
int Pixels(float size) {
    constexpr int kLargest = 16384;
    // Tested before the cast, because converting NaN or an out-of-range float to int is undefined.
    // NaN, infinity and 0.5 give 1, while 1024.7 goes on to give 1024.
    if (!std::isfinite(size) || size < 1.0f) return 1;
    if (size > static_cast<float>(kLargest)) return kLargest;
    return static_cast<int>(size);
}

}  // namespace

void ProjectorShadow::on_create() {
    engine::Log& log = world().log();
    // Only a warning: the set-up goes on, and late_step does nothing until a target is assigned.
    if (!target) log.warning(noTargetMessage);

    projector = get_component<engine::Projector>();
    if (!projector) {
        log.error(noProjectorMessage);
        return;
    }
    projector->orthographic = true;
    projector->orthographic_size = size;
    // 2048 by 1024 gives 2; a zero height gives infinity or NaN, which falls back to 1.
    const float aspect = textureSize.x / textureSize.y;
    projector->aspect_ratio = std::isfinite(aspect) && aspect > 0.0f ? aspect : 1.0f;

    shadowMaterial = engine::Material::make(world().service<engine::ShaderRegistry>().find(shaderName),
                                            std::string(textureName));
    projector->material = shadowMaterial;
    shadowMaterial->set_color(colorProperty, shadowColor);
    shadowMaterial->set_texture(textureProperty, materialTexture);
    shadowMaterial->set_float(floatProperty, opacity);
    projector->ignore_layers = ignoreLayers;

    shadowCamera = get_component<engine::Camera>();
    if (!shadowCamera) {
        log.error(noCameraMessage);
        return;
    }
    cameraTransform = object();
    engine::Camera& camera = *shadowCamera;
    camera.clear_mode = engine::CameraClear::SolidColor;
    camera.background_color = {0.0f, 0.0f, 0.0f, 0.0f};
    camera.orthographic = true;
    // The same half height as the projector's, so that the drawn view and the cast area match.
    camera.orthographic_size = size;
    // Before every other camera.
    camera.depth = static_cast<float>(std::numeric_limits<std::int32_t>::min());
    camera.culling_mask = casterLayers;

    shadowTexture = std::make_shared<engine::RenderTexture>(Pixels(textureSize.x), Pixels(textureSize.y), 0,
                                                            engine::TextureFormat::ARGB32);
    shadowTexture->name = std::string(textureName);
    shadowTexture->anti_aliasing = static_cast<int>(antialiasing);
    shadowTexture->filter = engine::FilterMode::Bilinear;
    shadowTexture->wrap = engine::WrapMode::Clamp;
    camera.target_texture = shadowTexture;
    shadowMaterial->set_texture(shadowTextureProperty, shadowTexture);
}

// The offset uses the rig's forward as it was before this frame's turn: a new angle moves the
// rig one frame after it turns it.
void ProjectorShadow::late_step() {
    if (!target) return;
    // The forward vector has length 1, so with a zero offset and z = -20 the rig stands 20 units
    // behind the target, facing it; a positive z would put it in front, looking away.
    placementOffset = (transform().forward() + offset) * angle.z;
    transform().set_position(target->transform().position() + placementOffset);
    cameraTransform->transform().set_rotation(engine::euler(angle.x, angle.y, angle.z));
}
