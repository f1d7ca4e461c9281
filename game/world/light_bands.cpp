/*
 * Holds parallel arrays in which one index is one light. Write fills the whole row and Clear
 * zeroes it, so a cleared slot keeps nothing of its earlier light; neither changes the arrays'
 * length.
 */
#include "game/world/light_bands.h"

#include "engine/core/missing.h"
#include "game/world/light_values.h"

LightBandArrays::LightBandArrays(std::size_t slots)
    : worldToLocalMatrices(slots, engine::Mat4(0.0f)),
      scaledDistances(slots, engine::Vec4(0.0f)),
      colors(slots, engine::Vec4(0.0f)),
      intensities(slots, engine::Vec4(0.0f)),
      flags(slots, 0.0f) {}

void LightBandArrays::Write(int slot, const engine::Mat4& worldToLocal, const engine::Vec4& distances, float scale,
                            const engine::Color& color, const engine::Vec4& bandIntensities, bool flag) {
    engine::at(worldToLocalMatrices, slot) = worldToLocal;
    // Distances (1, 2, 3, 0) at scale 2 are stored as (2, 4, 6, 0); a later change of scale
    // reaches the array only through another Write.
    engine::at(scaledDistances, slot) = distances * scale;
    engine::at(colors, slot) = LightValues::AsVector(color);
    engine::at(intensities, slot) = bandIntensities;
    engine::at(flags, slot) = LightValues::AsFlag(flag);
}

void LightBandArrays::Clear(int slot) {
    engine::at(worldToLocalMatrices, slot) = engine::Mat4(0.0f);
    engine::at(scaledDistances, slot) = engine::Vec4(0.0f);
    engine::at(colors, slot) = engine::Vec4(0.0f);
    engine::at(intensities, slot) = engine::Vec4(0.0f);
    engine::at(flags, slot) = 0.0f;
}
