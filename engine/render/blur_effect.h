#pragma once
// Blurs the whole picture (the pause screen's backdrop).

#include "engine/render/post_effect.h"

namespace engine {

class BlurEffect : public PostEffect {
public:
    int iterations = 3;
    float spread = 0.6f;
    int downsample = 1;
};

}  // namespace engine
