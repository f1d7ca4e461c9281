#pragma once
// Scrolls a texture of the renderer's shared material, late in each frame, so that everything
// sharing the material scrolls with it (running water). The offset keeps growing while the
// renderer is off and is applied whole when it is on again.

#include <string>

#include "engine/core/component.h"
#include "engine/math/types.h"

class TextureScroller : public engine::Component {
public:
    /// Texture coordinates a second.
    engine::Vec2 uvSpeed{1.0f, 0.0f};
    std::string scrolledTextureName;
    engine::Vec2 uvOffset{0.0f};

    void late_step() override;
};
