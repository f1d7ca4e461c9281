/*
 * Builds a cube map as a square texture with mip maps, then switches its dimension.
 */
#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<Texture> Texture::cube(int size, TextureFormat format) {
    auto t = std::make_shared<Texture>(size, size, format, true);
    t->dimension = TextureDimension::Cube;
    return t;
}

}  // namespace engine
