#pragma once
// A point light for the world's own shaders: a sphere of `range` with three distance bands, each
// lit with its own intensity, at its slot of the point kind's arrays (25 at most).

#include <string_view>

#include "engine/math/types.h"
#include "game/world/banded_light.h"
#include "game/world/light_bands.h"

class GlobalPointLight : public BandedLight<GlobalPointLight> {
public:
    static constexpr std::string_view countName = "global_point_light_count";
    static constexpr std::string_view matricesName = "global_point_light_matrices";
    static constexpr std::string_view distancesName = "global_point_light_distances";
    static constexpr std::string_view colorsName = "global_point_light_colors";
    static constexpr std::string_view intensitiesName = "global_point_light_intensities";
    static constexpr std::string_view flagsName = "global_point_light_flags";

    /// Radius of the light in world units.
    float range = 1.0f;

    /// The kind's arrays, one entry per slot, made at the kind's first use in a world.
    struct Arrays : LightBandArrays {
        explicit Arrays(engine::World& world);
    };
    static Arrays& KindArrays(engine::World& world) { return world.service<Arrays>(); }

protected:
    void WriteSlot() override;
    void ClearSlot(int at) override;
    void Upload() override;
};
