#pragma once
// The engine's vector types. Axes: y up, z forward, x right. Angles at the interface in degrees.

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // constructed as Quat(w, x, y, z)
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kLeft{-1.0f, 0.0f, 0.0f};

inline Quat identity_rotation() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

/// Colour as four floats 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

/// Colour as four bytes.
struct Color32 {
    unsigned char r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
