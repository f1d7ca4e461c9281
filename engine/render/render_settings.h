#pragma once
// Scene-wide drawing settings: fog and the ambient light.

#include "engine/math/types.h"
#include "engine/render/material.h"

namespace engine {

class World;

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    explicit RenderSettings(World&) {}

    bool fog = false;
    Color fog_color{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fog_mode = FogMode::ExponentialSquared;
    /// Distances of a linear fog.
    float fog_start = 0.0f;
    float fog_end = 300.0f;
    /// Thickness of an exponential fog.
    float fog_density = 0.01f;
    Color ambient_light{0.2f, 0.2f, 0.2f, 1.0f};
    MaterialRef skybox;
};

}  // namespace engine
