/*
 * Collects the marker positions once in on_enable and sends the stored list to a shader in each
 * frame_step. Both routes, renderer and combiner, use the same list, so a marker that moves later
 * is not followed until the next enabling.
 */
#include "game/player/shader_position_feeder.h"

#include "engine/core/missing.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/menus/game_manager.h"
#include "game/player/character_combiner.h"
#include "game/state/event_course.h"
#include "game/state/game_state.h"

void ShaderPositionFeeder::on_enable() {
    // Cleared before the early return below, so that enabling again without areas leaves no
    // positions from the last time.
    markerBlock = engine::PropertyBlock();
    markerTransforms.clear();
    markerPositions.clear();
    markerRenderer = get_component<engine::Renderer>();
    // A scene without the world's areas (the menu's preview) has no markers to hand on.
    const auto managerObject = world().find_with_tag(SceneNames::gameManagerTag);
    const auto manager = managerObject ? managerObject->get_component<GameManager>() : engine::Ref<GameManager>();
    // No manager object, no manager component and no area groups all end here, with the list
    // empty.
    if (!manager || manager->areaGroups.empty()) return;
    const int area = world().find_with_tag(SceneNames::gameStateTag)->get_component<GameState>()->area;
    markerGroup = engine::at(manager->areaGroups, area)->get_component<EventCourse>()->shaderMarkerGroup;
    for (engine::Object* child : markerGroup->children()) {
        markerTransforms.emplace_back(child);
        markerPositions.emplace_back(child->transform().position(), 0.0f);
    }
}

void ShaderPositionFeeder::frame_step() {
    if (feedTarget != 0) {
        // The combiner gives its face block to its merged character itself, with every blink.
        combiner->facePropertyBlock.set_vector_array(positionsProperty, markerPositions);
        return;
    }
    if (!markerRenderer) return;
    markerBlock.set_vector_array(positionsProperty, markerPositions);
    markerRenderer->set_property_block(markerBlock);
}
