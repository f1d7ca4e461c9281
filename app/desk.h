#pragma once
// The game on a desktop: the window (or an offscreen picture), drawn after every frame, with the
// keyboard and mouse as the player's devices, the body keys as the accelerometer, and the
// screenshot taken when its time comes.

#include <chrono>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/desk_motion.h"
#include "app/options.h"
#include "engine/window/desktop_input.h"
#include "engine/window/gl_renderer.h"
#include "engine/window/gl_surface.h"

namespace engine {
class World;
}

namespace app {

class Desk {
public:
    /// Opens what the options ask for (a window, or offscreen for a screenshot alone); nullptr
    /// with `error` set when that fails. The world's screen takes the picture's size.
    static std::unique_ptr<Desk> open(const Options& options, engine::World& world, std::string& error);

    /// Hands the window's events to the devices; false once the player closed the window.
    bool before_frame();
    /// Draws the frame, takes a due screenshot, shows the frame and, in a window, keeps the game
    /// to the clock.
    void after_frame();
    /// Tells on `err` what went wrong with the screenshot; false when it was not written.
    bool finish(std::ostream& err) const;

    engine::GlRenderer& renderer() { return renderer_; }
    engine::GlSurface& surface() { return *surface_; }

private:
    Desk(const Options& o, engine::World& w) : options_(o), world_(w) {}

    Options options_;
    engine::World& world_;
    std::unique_ptr<engine::GlSurface> surface_;
    engine::GlRenderer renderer_;
    std::unique_ptr<engine::DesktopInput> input_;
    std::shared_ptr<DeskMotion> motion_;
    bool shot_taken_ = false;
    std::string shot_error_;
    std::chrono::steady_clock::time_point started_;
    /// Seconds behind the clock from which frames go undrawn, and how many in a row at most.
    static constexpr double kBehind = 0.05;
    static constexpr int kMostUndrawn = 5;
    int undrawn_ = 0;
};

}  // namespace app
