/*
 * Marks the texture's memory as made, counting only the steps from released to created.
 */
#include "engine/render/render_texture.h"

namespace engine {

bool RenderTexture::create() {
    if (width <= 0 || height <= 0) return false;
    // 6 becomes 4, and 0 becomes 1.
    anti_aliasing = anti_aliasing >= 8 ? 8 : anti_aliasing >= 4 ? 4 : anti_aliasing >= 2 ? 2 : 1;
    if (!created_) ++creations_;
    created_ = true;
    return true;
}

}  // namespace engine
