#pragma once
// Light rays streaming from the sun's place on the screen.

#include "engine/core/object.h"
#include "engine/math/types.h"
#include "engine/render/post_effect.h"

namespace engine {

class SunShafts : public PostEffect {
public:
    /// The object whose position is the sun's.
    Ref<Object> sun;
    Color color{1.0f, 0.92f, 0.8f, 1.0f};
    float intensity = 1.15f;
    float blur_radius = 2.5f;
    float max_radius = 0.75f;
    float threshold = 0.4f;
};

}  // namespace engine
