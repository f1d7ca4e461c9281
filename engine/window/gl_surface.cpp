// The SDL window, its GL context and the frame picture everything is drawn into.

#include "engine/window/gl_surface.h"

#include <SDL2/SDL.h>

#include <utility>

#include "engine/window/gl_api.h"

namespace engine {

// On failure the answer is null and `error` says why; on success `error` is left untouched.
std::unique_ptr<GlSurface> GlSurface::open(const SurfaceSettings& settings, std::string& error) {
    if (settings.width <= 0 || settings.height <= 0 || settings.width > 8192 || settings.height > 8192) {
        error = "the window size must be from 1x1 to 8192x8192";
        return nullptr;
    }
    // The offscreen driver is started by name and needs no display. Each way of starting has its
    // own way of stopping, which the destructor picks by the same `visible` setting.
    const int started = settings.visible ? SDL_InitSubSystem(SDL_INIT_VIDEO) : SDL_VideoInit("offscreen");
    if (started != 0) {
        error = std::string(settings.visible ? "cannot open a window: " : "cannot draw offscreen: ") + SDL_GetError();
        return nullptr;
    }
    // Made once video has started, since its destructor stops video again. Every later early
    // return relies on that destructor to free whatever exists so far.
    std::unique_ptr<GlSurface> s(new GlSurface(settings));
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | (settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    s->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (!s->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    s->context_ = SDL_GL_CreateContext(s->window_);
    if (!s->context_) {
        error = std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    // Needs the context that was just made current, and must come before make_frame, which calls
    // through the loaded functions.
    if (std::string missing = gl::load_functions(); !missing.empty()) {
        error = "the OpenGL driver lacks " + missing;
        return nullptr;
    }
    // Shown frames keep to the display's rate where the driver allows it.
    if (settings.visible) SDL_GL_SetSwapInterval(1);
    if (std::string why = s->make_frame(); !why.empty()) {
        error = why;
        return nullptr;
    }
    return s;
}

// The names go straight into members, so a frame that turns out incomplete is still freed by the
// destructor. Renderbuffers suffice because the frame is blitted and read back, not sampled as a
// texture.
std::string GlSurface::make_frame() {
    gl::GenFramebuffers(1, &frame_fbo_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, frame_fbo_);
    gl::GenRenderbuffers(1, &frame_color_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, frame_color_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, settings_.width, settings_.height);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frame_color_);
    gl::GenRenderbuffers(1, &frame_depth_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, frame_depth_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, settings_.width, settings_.height);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frame_depth_);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return "the OpenGL driver cannot make a frame of " + std::to_string(settings_.width) + "x" +
               std::to_string(settings_.height);
    return {};
}

// Takes things down in reverse order: GL objects while their context lives, then context, window
// and video. The zero checks also keep unloaded GL functions from being called when open stopped
// early.
GlSurface::~GlSurface() {
    if (context_) {
        if (frame_fbo_) gl::DeleteFramebuffers(1, &frame_fbo_);
        if (frame_color_) gl::DeleteRenderbuffers(1, &frame_color_);
        if (frame_depth_) gl::DeleteRenderbuffers(1, &frame_depth_);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (settings_.visible) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    else SDL_VideoQuit();
}

std::string GlSurface::renderer_name() const {
    const GLubyte* name = gl::GetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Sets the viewport too, as drawing into a picture of another size may have changed it.
unsigned GlSurface::bind_frame() {
    gl::BindFramebuffer(GL_FRAMEBUFFER, frame_fbo_);
    gl::Viewport(0, 0, settings_.width, settings_.height);
    return frame_fbo_;
}

void GlSurface::present() {
    if (!settings_.visible) return;
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, frame_fbo_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    int w = settings_.width, h = settings_.height;
    // On dense displays the drawable can have more pixels than the window size asked for: an
    // 800x600 frame may be stretched over 1600x1200.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    gl::BlitFramebuffer(0, 0, settings_.width, settings_.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(window_);
    // Rebinds both the read and draw targets, so that later drawing goes into the frame and not
    // the window.
    gl::BindFramebuffer(GL_FRAMEBUFFER, frame_fbo_);
}

PixelImage GlSurface::read_frame() const {
    PixelImage img;
    img.width = settings_.width;
    img.height = settings_.height;
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, frame_fbo_);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // OpenGL delivers the bottom row first, while the picture is kept top row first.
    flip_rows(img);
    // Blending leaves arbitrary opacity in the frame; the picture is made opaque so that it looks
    // as it does on screen.
    for (std::size_t p = 3; p < img.rgba.size(); p += 4) img.rgba[p] = 255;
    return img;
}

}  // namespace engine
