#pragma once
// The per-slot entries point and spot lights share: the light's world-to-local matrix, its three
// distance bands scaled to the light's size, its colour, the intensity of each band and its
// shader switch.

#include <cstddef>
#include <vector>

#include "engine/math/types.h"

struct LightBandArrays {
    explicit LightBandArrays(std::size_t slots);

    std::vector<engine::Mat4> worldToLocalMatrices;
    std::vector<engine::Vec4> scaledDistances;
    std::vector<engine::Vec4> colors;
    std::vector<engine::Vec4> intensities;
    std::vector<float> flags;

    /// Writes one light's entries at `slot` (engine::Missing outside the arrays).
    void Write(int slot, const engine::Mat4& worldToLocal, const engine::Vec4& distances, float scale,
               const engine::Color& color, const engine::Vec4& bandIntensities, bool flag);
    /// Zeroes every entry at `slot`.
    void Clear(int slot);
};
