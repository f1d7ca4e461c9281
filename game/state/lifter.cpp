#include "game/state/lifter.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/state/event_controller.h"
#include "game/state/game_state.h"

void Lifter::on_create() { ResetLifter(); }

void Lifter::ResetLifter() {
    area = world().find_with_tag(gameStateTag)->get_component<GameState>()->area;
    engine::Vec3 p = transform().position();
    p.y = area == summitArea ? topHeight : bottomHeight;
    transform().set_position(p);
    resetPosition = p;
    bottomY = bottomHeight;
}

// Each ride ends at its end of the shaft, where its request stays set until the dialog or the
// ride zone changes it. The tag is taken when the lift crosses its height, however long the
// frame: a long frame must not step over the change of area.
void Lifter::frame_step() {
    paused = avatar->get_component<EventController>()->paused;
    if (paused || (waitPanel && waitPanel->active_in_hierarchy())) return;

    const float dt = world().time().delta_time;
    framePosition = transform().position();
    const float before = framePosition.y;
    if (goUp) {
        goDown = false;
        if (before < topHeight) framePosition.y = std::min(before + riseSpeed * dt, topHeight);
        if (before < upperTagHeight && framePosition.y >= upperTagHeight) {
            object().set_tag(upperTag);
            // Off and on again: whatever stands on the lift is found anew, now on the summit's
            // ground.
            if (auto deck = get_component<engine::Collider>()) {
                deck->set_enabled(false);
                deck->set_enabled(true);
            }
        }
    } else if (returning) {
        goDown = false;
        if (before > bottomY) framePosition.y = std::max(before - returnSpeed * dt, bottomY);
        else returning = false;
    } else if (goDown) {
        returning = false;
        if (before > bottomY) framePosition.y = std::max(before - descentSpeed * dt, bottomY);
    }
    if (framePosition.y != before) transform().set_position(framePosition);
    if (framePosition.y < lowerTagHeight && !object().compare_tag(lowerTag)) object().set_tag(lowerTag);
}

const engine::HandlerTable* Lifter::handlers() const {
    static const auto table = engine::HandlerTable().add("ResetLifter", &Lifter::ResetLifter);
    return &table;
}
