#pragma once
// A test stand-in for the bird's wing mesh.

#include "game/player/avatar_links.h"

class StandInWings : public AvatarWings {
public:
    float weights[2] = {0.0f, 0.0f};
    void set_blend_shape_weight(int index, float weight) override { weights[index] = weight; }
};
