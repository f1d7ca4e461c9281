/*
 * Borrows the shared fog setting for one camera's render: the first hook saves and replaces it,
 * the second restores it, so they must run in pairs.
 */
#include "game/world/camera_fog_switch.h"

#include "engine/core/object.h"

#include "engine/core/world.h"
#include "engine/render/render_settings.h"

void CameraFogSwitch::on_pre_render(engine::Camera&) {
    auto& render = world().service<engine::RenderSettings>();
    savedFog = render.fog;
    render.fog = enabled();
}

void CameraFogSwitch::on_post_render(engine::Camera&) { world().service<engine::RenderSettings>().fog = savedFog; }
