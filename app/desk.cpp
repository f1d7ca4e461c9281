// The desktop's window, devices and screenshot around the frame loop.

#include "app/desk.h"

#include <SDL2/SDL.h>

#include <ostream>
#include <thread>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace app {

std::unique_ptr<Desk> Desk::open(const Options& options, engine::World& world, std::string& error) {
    std::unique_ptr<Desk> d(new Desk(options, world));
    engine::SurfaceSettings s;
    s.width = options.width;
    s.height = options.height;
    s.visible = options.window;
    d->surface_ = engine::GlSurface::open(s, error);
    if (!d->surface_) return nullptr;
    if (std::string why = d->renderer_.start(); !why.empty()) {
        error = why;
        return nullptr;
    }
    world.device().screen_width = options.width;
    world.device().screen_height = options.height;
    if (options.window) {
        d->input_ = std::make_unique<engine::DesktopInput>(world);
        d->motion_ = std::make_shared<DeskMotion>(std::shared_ptr<engine::MouseLook>(d->input_->look_shared()));
        DeskMotion* motion = d->motion_.get();
        engine::World* w = &world;
        d->input_->on_key([motion, w](engine::KeyCode key, bool down, bool) { motion->key(key, down, w->time().real_time); });
        // The body keys are the accelerometer unless a trace or motion was given.
        if (options.accel_trace.empty()) world.input().device().set_accel_source(d->motion_);
    }
    d->started_ = std::chrono::steady_clock::now();
    return d;
}

bool Desk::before_frame() {
    if (!input_) return true;
    SDL_Event e;
    bool open = true;
    int ww = surface_->width(), wh = surface_->height();
    SDL_GetWindowSize(surface_->window(), &ww, &wh);
    while (SDL_PollEvent(&e))
        if (!input_->handle(e, surface_->width(), surface_->height(), ww, wh)) open = false;
    return open;
}

void Desk::after_frame() {
    const bool shot_due =
        !options_.screenshot.empty() && !shot_taken_ && world_.time().real_time + 1e-9 >= options_.screenshot_at;
    // Offscreen, only the screenshot's frame is worth drawing.
    if (!options_.window && !shot_due) return;
    // A window whose drawing falls behind the clock leaves frames undrawn until the game has
    // caught up, so that the game keeps the clock's pace; it still shows a frame now and then.
    if (!shot_due) {
        const double clock = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        if (clock - world_.time().real_time > kBehind && undrawn_ < kMostUndrawn) {
            ++undrawn_;
            return;
        }
    }
    undrawn_ = 0;
    const unsigned frame = surface_->bind_frame();
    renderer_.draw(world_, surface_->width(), surface_->height(), frame);
    if (shot_due) {
        shot_taken_ = true;
        shot_error_ = engine::write_png(options_.screenshot, surface_->read_frame());
    }
    surface_->present();
    if (options_.window) {
        // A window plays at the clock's pace.
        const auto due = started_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(world_.time().real_time));
        std::this_thread::sleep_until(due);
    }
}

bool Desk::finish(std::ostream& err) const {
    if (options_.screenshot.empty()) return true;
    if (!shot_taken_) {
        err << "jogtrail: the game ended before --at " << options_.screenshot_at << "; no screenshot was written\n";
        return false;
    }
    if (!shot_error_.empty()) {
        err << "jogtrail: screenshot: " << shot_error_ << '\n';
        return false;
    }
    return true;
}

}  // namespace app
