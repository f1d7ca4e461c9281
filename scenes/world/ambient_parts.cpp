/*
 * Both components poll in their per-frame step: one moves its object only when the area index
 * changes, the other rewrites its alpha each time.
 */
#include "scenes/world/ambient_parts.h"

#include "engine/anim/animator.h"
#include "engine/core/missing.h"
#include "engine/core/world.h"
#include "engine/math/functions.h"
#include "engine/ui/canvas_group.h"
#include "game/state/game_state.h"

namespace scenes::world {

void OverCurrentArea::frame_step() {
    const int area = CurrentGameState(world()).area;
    // placedArea_ starts at -1, so area 0 also gets its first placement.
    if (area == placedArea_) return;
    transform().set_position(engine::at(areaPlaces, area));
    placedArea_ = area;
}

void AlphaWithState::late_step() {
    const engine::Animator& a = *animator;
    canvasGroup->set_alpha(
        a.is_state(stateName) ? engine::clamp01(static_cast<float>(a.normalised_time())) : 1.0f);
}

}  // namespace scenes::world
