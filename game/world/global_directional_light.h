#pragma once
// A directional light for the world's own shaders: its forward axis and colour, at its slot of
// the directional kind's arrays (five at most).

#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "game/world/global_light.h"

class GlobalDirectionalLight : public GlobalLight<GlobalDirectionalLight> {
public:
    static constexpr int kindMaximum = 5;
    static constexpr std::string_view countName = "global_directional_light_count";
    static constexpr std::string_view directionsName = "global_directional_light_directions";
    static constexpr std::string_view colorsName = "global_directional_light_colors";

    /// The kind's arrays, one entry per slot, made at the kind's first use in a world.
    struct Arrays {
        explicit Arrays(engine::World& world);
        /// Forward axes in world space, w = 0.
        std::vector<engine::Vec4> directions;
        std::vector<engine::Vec4> colors;
    };
    static Arrays& KindArrays(engine::World& world) { return world.service<Arrays>(); }

protected:
    void BeforeRegister() override;
    void WriteSlot() override;
    void ClearSlot(int at) override;
    void Upload() override;
};
