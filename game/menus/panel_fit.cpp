#include "game/menus/panel_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

void PanelFit::on_start() { Refit(); }

void PanelFit::late_step() {
    if (!camera) return;
    const engine::Camera& c = *camera;
    if (c.aspect() != seenAspect_ || c.field_of_view != seenView_ || c.orthographic != seenOrthographic_) Refit();
}

void PanelFit::Refit() {
    if (!camera) return;
    const engine::Camera& c = *camera;
    seenAspect_ = c.aspect();
    seenView_ = c.field_of_view;
    seenOrthographic_ = c.orthographic;

    // The half view at the panel's distance, up and across, from the head at rest.
    const engine::Vec3 head = c.object().transform().position();
    const float distance = std::abs(eyePoint.z - head.z);
    const float halfUp = c.orthographic ? c.orthographic_size
                                        : distance * std::tan(glm::radians(std::clamp(c.field_of_view, 1.0f, 179.0f)) * 0.5f);
    const float halfAcross = halfUp * c.aspect();
    if (!(halfUp > 0.0f) || !(halfAcross > 0.0f)) return;

    // How far the controls reach from the eye point, as laid out (whatever panel shows now:
    // every control counts, so the panel keeps one size from page to page).
    engine::Transform& t = object().transform();
    const float shrunk = t.local_scale().x / laidOutScale;
    float reachUp = 0.0f, reachAcross = 0.0f;
    for (engine::Selectable* s : object().get_components_in_children<engine::Selectable>(true)) {
        const auto rect = s->object().get_component<engine::RectTransform>();
        if (!rect) continue;
        const engine::Rect r = rect->rect();
        const engine::Mat4 toWorld = s->object().transform().local_to_world();
        for (const engine::Vec2 corner : {r.min, r.max(), engine::Vec2(r.min.x, r.max().y), engine::Vec2(r.max().x, r.min.y)}) {
            const engine::Vec3 at(toWorld * engine::Vec4(corner, 0.0f, 1.0f));
            // Back to the laid-out size about the eye point.
            const engine::Vec3 laidOut = eyePoint + (at - eyePoint) / shrunk;
            reachUp = std::max(reachUp, std::abs(laidOut.y - eyePoint.y));
            reachAcross = std::max(reachAcross, std::abs(laidOut.x - eyePoint.x));
        }
    }
    const float room = 1.0f - margin;
    float fit = 1.0f;
    if (reachUp > 0.0f) fit = std::min(fit, halfUp * room / reachUp);
    if (reachAcross > 0.0f) fit = std::min(fit, halfAcross * room / reachAcross);
    fit_ = fit;
    t.set_position(eyePoint + (laidOutPosition - eyePoint) * fit);
    t.set_local_scale(engine::Vec3(laidOutScale * fit));
}
