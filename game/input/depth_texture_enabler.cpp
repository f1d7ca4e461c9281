/*
 * Sets the depth texture mode once, on its own object's camera.
 */
#include "game/input/depth_texture_enabler.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"

void DepthTextureEnabler::on_start() { get_component<engine::Camera>()->depth_texture_mode = engine::Camera::kDepthTexture; }
