#pragma once
// A texture a camera draws into: its description plus whether its memory exists. Releasing the
// memory keeps the object usable; a camera's next render makes the memory again.

#include <memory>

#include "engine/render/texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture() { mip_maps = false; }
    RenderTexture(int width, int height, int depth_bits, TextureFormat format = TextureFormat::ARGB32)
        : Texture(width, height, format, false), depth_bits(depth_bits) {}

    /// Makes the memory; false (and nothing made) for a size that is not positive.
    bool create();
    /// Frees the memory; the description stays and create() may run again.
    void release() { created_ = false; }
    bool is_created() const { return created_; }
    /// How many times the memory was made.
    int creations() const { return creations_; }

    /// The depth buffer's bits: 0, 16 or 24 (24 also holds stencil).
    int depth_bits = 0;
    /// Samples per pixel; create() brings any other value to the nearest of 1, 2, 4 and 8 below it.
    int anti_aliasing = 1;

private:
    bool created_ = false;
    int creations_ = 0;
};

using RenderTextureRef = std::shared_ptr<RenderTexture>;

}  // namespace engine
