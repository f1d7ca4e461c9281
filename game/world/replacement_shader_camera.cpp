/*
 * Looks the camera up at each enabling and replaces its shader only if one is set; disabling
 * resets that same camera.
 */
#include "game/world/replacement_shader_camera.h"

#include "engine/core/object.h"

void ReplacementShaderCamera::on_enable() {
    targetCamera = get_component<engine::Camera>();
    if (replacementShader) targetCamera->set_replacement_shader(replacementShader, replacementTag);
}

void ReplacementShaderCamera::on_disable() { targetCamera->reset_replacement_shader(); }
