#pragma once
// Where the renderer draws: an SDL window with an OpenGL 3.3 core context, shown on the desktop
// or kept offscreen (SDL's offscreen video driver, no display needed). Every frame is drawn into
// a picture of the chosen size first, so a frame looks the same shown or offscreen; present()
// copies it to the window and a screenshot reads it back.

#include <memory>
#include <string>

#include "engine/window/pixel_image.h"

struct SDL_Window;

namespace engine {

struct SurfaceSettings {
    int width = 1280;
    int height = 720;
    /// A window on the desktop; else offscreen.
    bool visible = true;
    std::string title = "jogtrail";
};

class GlSurface {
public:
    /// Opens the window and context; nullptr with `error` set when that cannot be done.
    static std::unique_ptr<GlSurface> open(const SurfaceSettings& settings, std::string& error);
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    int width() const { return settings_.width; }
    int height() const { return settings_.height; }
    bool visible() const { return settings_.visible; }
    SDL_Window* window() const { return window_; }
    /// The GL renderer's own name ("llvmpipe ..." under Mesa's software renderer).
    std::string renderer_name() const;

    /// Makes the frame picture the target of drawing (its id, for passes that draw elsewhere and
    /// come back).
    unsigned bind_frame();
    unsigned frame_buffer() const { return frame_fbo_; }
    /// Shows the frame in the window (offscreen: nothing to show).
    void present();
    /// The frame as drawn so far, top row first.
    PixelImage read_frame() const;

private:
    explicit GlSurface(const SurfaceSettings& s) : settings_(s) {}
    std::string make_frame();

    SurfaceSettings settings_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    unsigned frame_fbo_ = 0, frame_color_ = 0, frame_depth_ = 0;
};

}  // namespace engine
