#pragma once
// A spot light for the world's own shaders: a volume `length` long along the light's forward
// axis and `size` wide at its far end, with three distance bands, at its slot of the spot kind's
// arrays (25 at most).

#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "game/world/banded_light.h"
#include "game/world/light_bands.h"

class GlobalSpotLight : public BandedLight<GlobalSpotLight> {
public:
    static constexpr std::string_view countName = "global_spot_light_count";
    static constexpr std::string_view matricesName = "global_spot_light_matrices";
    static constexpr std::string_view forwardsName = "global_spot_light_forwards";
    static constexpr std::string_view sizesName = "global_spot_light_sizes";
    static constexpr std::string_view lengthsName = "global_spot_light_lengths";
    static constexpr std::string_view distancesName = "global_spot_light_distances";
    static constexpr std::string_view colorsName = "global_spot_light_colors";
    static constexpr std::string_view intensitiesName = "global_spot_light_intensities";
    static constexpr std::string_view flagsName = "global_spot_light_flags";

    /// Half the width of the lit volume at its far end.
    float size = 2.0f;
    /// Length of the lit volume along the forward axis.
    float length = 4.0f;

    /// The kind's arrays, one entry per slot, made at the kind's first use in a world.
    struct Arrays : LightBandArrays {
        explicit Arrays(engine::World& world);
        /// Always (0, 0, 1, 0): the forward axis in the light's own space.
        std::vector<engine::Vec4> localForwards;
        std::vector<float> sizes;
        std::vector<float> lengths;
    };
    static Arrays& KindArrays(engine::World& world) { return world.service<Arrays>(); }

protected:
    void WriteSlot() override;
    void ClearSlot(int at) override;
    void Upload() override;
};
