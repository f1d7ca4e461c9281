// The OpenGL function pointers, loaded through SDL from the current context.

#include "engine/window/gl_api.h"

#include <SDL2/SDL_video.h>

namespace engine::gl {

#define JOGTRAIL_GL_DEFINE(type, name) type name = nullptr;
JOGTRAIL_GL_FUNCTIONS(JOGTRAIL_GL_DEFINE)
#undef JOGTRAIL_GL_DEFINE

std::string load_functions() {
#define JOGTRAIL_GL_LOAD(type, name)                                            \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));           \
    if (!name) return "gl" #name;
    JOGTRAIL_GL_FUNCTIONS(JOGTRAIL_GL_LOAD)
#undef JOGTRAIL_GL_LOAD
    return {};
}

}  // namespace engine::gl
