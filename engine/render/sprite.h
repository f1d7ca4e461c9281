#pragma once
// A picture cut from a texture: the rectangle in pixels, the pivot, the pixels per world unit.

#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/render/texture.h"

namespace engine {

struct Sprite {
    std::string name;
    TextureRef texture;
    /// x, y, width, height in the texture's pixels.
    Vec4 rect{0.0f};
    /// 0..1 within the rectangle.
    Vec2 pivot{0.5f, 0.5f};
    float pixels_per_unit = 100.0f;
};

using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace engine
