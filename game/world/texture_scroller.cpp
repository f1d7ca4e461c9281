/*
 * Adds to the offset before looking at the renderer. Nothing wraps it: the default speed brings it
 * to 60 along x after a minute.
 */
#include "game/world/texture_scroller.h"

#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

void TextureScroller::late_step() {
    uvOffset += uvSpeed * world().time().delta_time;
    engine::Renderer& renderer = *get_component<engine::Renderer>();
    if (renderer.enabled())
        engine::need(renderer.shared_material().get(), "shared material")
            .set_texture_offset(scrolledTextureName, uvOffset);
}
