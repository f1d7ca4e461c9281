#pragma once
// What the bird flight asks of the bird's wing mesh: a component in the bird's hierarchy, found
// there by type. The engine's skinned meshes take its place as soon as they exist.

#include "engine/core/component.h"
#include "engine/math/types.h"

class AvatarWings : public engine::Component {
public:
    /// Blend shape `index` to `weight` (0..100).
    virtual void set_blend_shape_weight(int index, float weight) = 0;
};
