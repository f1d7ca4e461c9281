#pragma once
// The keyboard and mouse of a desktop feeding the engine's input devices: keys and mouse buttons
// are held and released on the scripted device, the mouse position is given in screen points
// (from the bottom-left corner of the picture) and moves the interface's pointer, whose left
// button presses what it is over, and dragging with the right button turns the
// head (mouse look) through the head-orientation bridge, so the gaze pointer follows it.

#include <functional>
#include <memory>

#include "engine/input/key_code.h"
#include "engine/math/types.h"
#include "engine/platform/head_orientation.h"

union SDL_Event;

namespace engine {

class World;

/// The engine key an SDL key code stands for (KeyCode::None for keys the engine does not know).
KeyCode key_for_sdl(int sdl_key);

/// The head turned by the mouse, plus a sit-up: the head goes back to the sky and comes up again.
class MouseLook {
public:
    /// Degrees of turn per pixel of mouse movement.
    static constexpr float kDegreesPerPixel = 0.25f;
    static constexpr float kPitchLimit = 85.0f;
    /// A sit-up: seconds lying back and coming up, and how far back the head goes.
    static constexpr double kSitUpLength = 1.6;
    static constexpr float kSitUpPitch = -80.0f;

    void turn(float yaw_degrees, float pitch_degrees);
    void sit_up(double now) { sit_up_start_ = now; }
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    /// The head's pitch at `now`, the sit-up included.
    float pitch_at(double now) const;
    /// The head's orientation at `now`, in the engine's camera frame.
    Quat orientation(double now) const;

private:
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    double sit_up_start_ = -1e9;
};

class DesktopInput {
public:
    /// Installs the mouse look as the world's head provider, on top of the head the scripted
    /// device reports.
    explicit DesktopInput(World& world);

    /// Hands one window event to the devices; the answer is false for a request to close.
    bool handle(const SDL_Event& event, int picture_width, int picture_height, int window_width, int window_height);
    /// Called for every key going down (repeat: held long enough to repeat) or up, before the
    /// device sees it.
    void on_key(std::function<void(KeyCode key, bool down, bool repeat)> listener) { listener_ = std::move(listener); }
    MouseLook& look() { return *look_; }
    std::shared_ptr<MouseLook> look_shared() const { return look_; }

private:
    /// The interface's pointer follows the mouse, and the left button presses it.
    void point(bool press, bool down);

    World& world_;
    Vec2 mouse_{0.0f};
    std::shared_ptr<MouseLook> look_;
    std::function<void(KeyCode, bool, bool)> listener_;
    bool dragging_ = false;
};

}  // namespace engine
