#pragma once
// What the point and spot lights add to a global light: three distance bands, as fractions of
// the light's size, each lit with its own intensity, and a switch whose meaning is the shaders'.

#include "engine/math/types.h"
#include "game/world/global_light.h"

template <class Kind>
class BandedLight : public GlobalLight<Kind> {
public:
    /// The three bands (x, y, z; w 0), fractions 0..1 of the light's size.
    engine::Vec4 lightingDistances{0.5f, 0.7f, 1.0f, 0.0f};
    /// The intensity of each band (x, y, z; w 0), -1..1.
    engine::Vec4 colorIntensities{1.0f, 0.5f, 0.25f, 0.0f};
    /// Handed to the shaders as 1 or 0.
    bool shaderFlag = false;
};
