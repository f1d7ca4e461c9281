// Window events into the engine's keys, mouse and head orientation.

#include "engine/window/desktop_input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
// Combines the head orientation held by the input with the mouse look, at the moment it is asked.
// It shares the MouseLook with DesktopInput, so a drag handled there shows in the next orientation
// read here. The World is held by reference and must outlive the provider.
class MouseLookProvider : public HeadOrientationProvider {
public:
    MouseLookProvider(World& w, std::shared_ptr<MouseLook> look) : world_(w), look_(std::move(look)) {}
    std::array<float, 4> orientation() override {
        // A script's head movement still counts: the mouse turns the head further from there.
        const Quat q = world_.input().head_orientation() * look_->orientation(world_.time().real_time);
        // The array is ordered x, y, z, w, whereas glm's component constructor for a quaternion
        // takes w first by default.
        return {q.x, q.y, q.z, q.w};
    }

private:
    World& world_;
    std::shared_ptr<MouseLook> look_;
};
}  // namespace

// Maps an SDL key code to the engine's KeyCode. Codes without a counterpart give None, which
// handle() does not pass on to the device.
KeyCode key_for_sdl(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(k);  // letters share their numbers
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(k);
    // Listed one by one because SDL numbers keys such as the arrows and modifiers from their
    // scancodes with a high bit set, so a plain cast does not fit them.
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        default: break;
    }
    // SDL numbers F1 to F12 in sequence, so the distance from F1 carries over: F3 is KeyCode::F1
    // plus 2. This needs the KeyCode values to be consecutive too.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    return KeyCode::None;
}

void MouseLook::turn(float yaw_degrees, float pitch_degrees) {
    // Wraps so that the angle stays small however long the user turns: 350 plus 20 gives 10. fmod
    // keeps the sign, so turning the other way gives -10.
    yaw_ = std::fmod(yaw_ + yaw_degrees, 360.0f);
    // Pitch stops at the limit instead of wrapping, so the view cannot tip over backwards.
    pitch_ = std::clamp(pitch_ + pitch_degrees, -kPitchLimit, kPitchLimit);
}

// Gives the mouse pitch, except during a sit-up, when it blends towards kSitUpPitch and back.
// Nothing is stored: the blend depends only on now, which must come from the same clock as
// sit_up_start_.
float MouseLook::pitch_at(double now) const {
    const double t = (now - sit_up_start_) / kSitUpLength;
    if (t < 0.0 || t > 1.0) return pitch_;
    // Back in the first half, up in the second: a smooth hump from the mouse pitch to the sky.
    const float back = static_cast<float>(std::sin(t * 3.14159265358979));
    // The factor 1.3 with the cap at 1 flattens the top of the hump. A quarter of the way in, the
    // sine is 0.71 and the blend 0.92; from about 0.28 to 0.72 of the length the pitch stays at
    // kSitUpPitch.
    return pitch_ + (kSitUpPitch - pitch_) * std::min(1.0f, back * 1.3f);
}

Quat MouseLook::orientation(double now) const {
    // The right-hand factor acts first: pitch about the right axis, then yaw about the upright
    // axis. The other order would tilt the horizon when looking up or down while turned.
    return glm::angleAxis(glm::radians(yaw_), kUp) * glm::angleAxis(glm::radians(pitch_at(now)), kRight);
}

DesktopInput::DesktopInput(World& world) : world_(world), look_(std::make_shared<MouseLook>()) {
    // The provider shares ownership of look_, so the MouseLook stays alive as long as either side
    // holds it.
    world.service<PlatformBridge>().set_head_provider(std::make_unique<MouseLookProvider>(world, look_));
}

// Tells the current event system where the mouse is and, when press is set, that the left button
// went down or up. Without an event system nothing happens.
void DesktopInput::point(bool press, bool down) {
    Ref<EventSystem> es = EventSystem::current(world_);
    if (!es) return;
    // A click that loads a scene replaces this one once the click is over.
    World::OutsideCall call(world_);
    world_.guarded("mouse pointer", [&] {
        // The move comes first, so that a press or release is handled at the latest mouse
        // position.
        es->pointer_move(mouse_);
        if (press && down) es->pointer_down();
        if (press && !down) es->pointer_up();
    });
}

// Takes in one SDL event and returns false when the program is asked to close, true otherwise.
// Mouse positions arrive in window units from the top-left corner and are passed on in picture
// pixels from the bottom-left.
bool DesktopInput::handle(const SDL_Event& e, int picture_width, int picture_height, int window_width,
                          int window_height) {
    ScriptedDevice& device = world_.input().device();
    // A window reported with no width or height falls back to a scale of 1 instead of dividing by
    // zero.
    const float sx = window_width > 0 ? static_cast<float>(picture_width) / static_cast<float>(window_width) : 1.0f;
    const float sy = window_height > 0 ? static_cast<float>(picture_height) / static_cast<float>(window_height) : 1.0f;
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world_.set_focus(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world_.set_focus(true);
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = key_for_sdl(e.key.keysym.sym);
            const bool down = e.type == SDL_KEYDOWN;
            // The listener also hears repeats and keys that map to None; the device gets neither.
            if (listener_) listener_(key, down, e.key.repeat != 0);
            if (key == KeyCode::None || e.key.repeat) break;
            if (down) device.hold(key);
            else device.release(key);
            break;
        }
        case SDL_MOUSEMOTION: {
            // In an 800x600 window with a 1600x1200 picture, the mouse at (100, 50) becomes (200,
            // 1100).
            const Vec2 at{static_cast<float>(e.motion.x) * sx,
                          static_cast<float>(picture_height) - static_cast<float>(e.motion.y) * sy};
            device.set_mouse_position(at);
            mouse_ = at;
            // While the right button drags, motion turns the view and the event system gets no
            // moves; the stored position still follows, so a left click during a drag lands where
            // the mouse is.
            if (!dragging_) point(false, false);
            if (dragging_)
                look_->turn(static_cast<float>(e.motion.xrel) * MouseLook::kDegreesPerPixel,
                            static_cast<float>(e.motion.yrel) * MouseLook::kDegreesPerPixel);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            KeyCode key = KeyCode::None;
            if (e.button.button == SDL_BUTTON_LEFT) key = KeyCode::Mouse0;
            if (e.button.button == SDL_BUTTON_RIGHT) {
                key = KeyCode::Mouse1;
                // Set on press and cleared on release, so the view turns only while the right
                // button is held.
                dragging_ = down;
            }
            if (e.button.button == SDL_BUTTON_MIDDLE) key = KeyCode::Mouse2;
            // A left click goes two ways: to the interface here and to the device as Mouse0 below.
            if (e.button.button == SDL_BUTTON_LEFT) point(true, down);
            if (key == KeyCode::None) break;
            if (down) device.hold(key);
            else device.release(key);
            break;
        }
        case SDL_MOUSEWHEEL:
            device.scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        default:
            break;
    }
    return true;
}

}  // namespace engine
