#pragma once
// Darkens and blurs the picture towards its edges.

#include "engine/render/post_effect.h"

namespace engine {

class Vignette : public PostEffect {
public:
    float intensity = 0.375f;
    float blur = 0.1f;
    float blur_spread = 0.75f;
    float chromatic_aberration = 0.2f;
};

}  // namespace engine
