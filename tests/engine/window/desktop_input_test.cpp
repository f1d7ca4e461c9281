/*
 * Feeds hand-made SDL events to the desktop input and checks what the world then reports: held
 * keys, the mouse position and the head's orientation. Small builders fill in just the event
 * fields a test needs. Held keys and the mouse position are read after a world step, while the
 * mouse look's angles can be read straight from the input object.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/window/desktop_input.h"

namespace {

// The picture's size. It is passed to handle before the window's size, and the two differ in the
// mouse position test alone.
constexpr int kW = 640, kH = 360;

// The event is zeroed first, so fields that are not set here, such as the scancode and modifiers,
// are 0.
SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

SDL_Event Button(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    return e;
}

// Angles are in degrees. Pitch is applied first and yaw after it about the fixed up axis, so
// turning does not tilt the horizon; swapping the factors gives another orientation.
engine::Quat Head(float yaw, float pitch) {
    return glm::angleAxis(glm::radians(yaw), engine::kUp) * glm::angleAxis(glm::radians(pitch), engine::kRight);
}

// The bridge lists w last, while the quaternion's constructor takes it first, hence the
// reordering.
engine::Quat Reported(engine::World& w) {
    const auto q = w.service<engine::PlatformBridge>().head_orientation();
    return engine::Quat(q[3], q[0], q[1], q[2]);
}

TEST(DesktopInput, KeysAndButtonsAreHeldOnTheDeviceUntilReleased) {
    engine::World world;
    engine::DesktopInput input(world);
    std::vector<std::pair<engine::KeyCode, bool>> heard;
    input.on_key([&](engine::KeyCode k, bool down, bool) { heard.emplace_back(k, down); });
    EXPECT_TRUE(input.handle(Key(SDLK_w, true), kW, kH, kW, kH));
    EXPECT_TRUE(input.handle(Key(SDLK_w, true, true), kW, kH, kW, kH));  // a repeat: still held once
    input.handle(Button(SDL_BUTTON_LEFT, true), kW, kH, kW, kH);
    world.step(0.02);
    EXPECT_TRUE(world.input().get_key(engine::KeyCode::W));
    EXPECT_TRUE(world.input().get_key(engine::KeyCode::Mouse0));
    input.handle(Key(SDLK_w, false), kW, kH, kW, kH);
    input.handle(Button(SDL_BUTTON_LEFT, false), kW, kH, kW, kH);
    world.step(0.02);
    EXPECT_FALSE(world.input().get_key(engine::KeyCode::W));
    EXPECT_FALSE(world.input().get_key(engine::KeyCode::Mouse0));
    // Three key events were sent, the repeat among them, and two button events; the count fits the
    // key events alone.
    EXPECT_EQ(heard.size(), 3u);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A quit event is answered with false, where the key events above got true.
    EXPECT_FALSE(input.handle(quit, kW, kH, kW, kH));
}

TEST(DesktopInput, TheMouseIsGivenFromTheBottomLeftOfThePicture) {
    engine::World world;
    engine::DesktopInput input(world);
    // A window twice the picture's size: its points are halved.
    input.handle(Motion(100, 40, 0, 0), kW, kH, kW * 2, kH * 2);
    world.step(0.02);
    EXPECT_FLOAT_EQ(world.input().mouse_position().x, 50.0f);
    // 40 window points from the top are 20 picture points, and y is flipped to count from the
    // bottom: 360 - 20 = 340.
    EXPECT_FLOAT_EQ(world.input().mouse_position().y, kH - 20.0f);
}

TEST(DesktopInput, DraggingWithTheRightButtonTurnsTheHeadOnTopOfTheScriptedOne) {
    engine::World world;
    engine::DesktopInput input(world);
    const engine::Quat phone = engine::PlatformBridge::phone_in_headset();
    input.handle(Motion(10, 10, 40, 0), kW, kH, kW, kH);  // no button: the head stays
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared; a value near 1 means equal orientations.
    EXPECT_GT(std::abs(glm::dot(Reported(world), phone)), 0.99999f);
    input.handle(Button(SDL_BUTTON_RIGHT, true), kW, kH, kW, kH);
    input.handle(Motion(50, 30, 40, 20), kW, kH, kW, kH);
    input.handle(Button(SDL_BUTTON_RIGHT, false), kW, kH, kW, kH);
    // The button is up again, so this motion must add nothing: only the drag of (40, 20) counts in
    // the angles below.
    input.handle(Motion(90, 30, 40, 0), kW, kH, kW, kH);
    const float yaw = 40 * engine::MouseLook::kDegreesPerPixel, pitch = 20 * engine::MouseLook::kDegreesPerPixel;
    EXPECT_FLOAT_EQ(input.look().yaw(), yaw);
    EXPECT_FLOAT_EQ(input.look().pitch(), pitch);
    world.input().device().set_head_orientation(Head(30.0f, 0.0f));
    world.step(0.02);
    // The order matters: the mouse's turn is applied within the scripted head's frame, and both
    // within the phone's resting orientation.
    const engine::Quat want = phone * Head(30.0f, 0.0f) * Head(yaw, pitch);
    EXPECT_GT(std::abs(glm::dot(Reported(world), want)), 0.99999f);
}

}  // namespace
