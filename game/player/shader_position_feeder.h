#pragma once
// Hands the world positions of the current area's marker objects to a shader every frame, as an
// array of vectors: to the renderer on its own object, or to the merged character of a combiner.
// The positions are taken when the feeder is enabled (the game manager enables it at night) and
// kept until it is enabled again.

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/property_block.h"
#include "engine/render/renderer.h"
#include "game/state/scene_names.h"

class CharacterCombiner;

class ShaderPositionFeeder : public engine::Component {
public:
    /// The current area's marker group (its course's), found when enabled.
    engine::Ref<engine::Object> markerGroup;
    /// The group's direct children and their world positions (x, y, z, 0), in child order.
    std::vector<engine::Ref<engine::Object>> markerTransforms;
    std::vector<engine::Vec4> markerPositions;
    engine::Ref<engine::Renderer> markerRenderer;
    engine::PropertyBlock markerBlock;
    /// 0 feeds the renderer on this object; anything else the combiner's merged character.
    int feedTarget = 0;
    engine::Ref<CharacterCombiner> combiner;

    /// The shader property that receives the positions.
    static constexpr std::string_view positionsProperty = "marker_positions";

    void on_enable() override;
    void frame_step() override;
};
