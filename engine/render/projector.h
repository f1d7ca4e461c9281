#pragma once
// Casts a material onto the surfaces in its frustum, except those on ignored layers.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Projector : public Component {
public:
    bool orthographic = false;
    /// Half the height of the frustum in orthographic mode.
    float orthographic_size = 10.0f;
    float aspect_ratio = 1.0f;
    /// Vertical field of view in degrees (perspective mode).
    float field_of_view = 60.0f;
    float near_clip = 0.1f;
    float far_clip = 100.0f;
    MaterialRef material;
    /// Layers (bits, see Layers::bit) the projection never falls on.
    std::uint32_t ignore_layers = 0;
};

}  // namespace engine
