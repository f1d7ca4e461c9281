#pragma once
// Draws a flat picture, tinted, optionally mirrored.

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color{};
    bool flip_x = false;
    bool flip_y = false;
};

}  // namespace engine
