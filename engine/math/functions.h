#pragma once
// Scalar and vector helpers in the game's conventions (angles in degrees).

#include <string>

#include "engine/math/types.h"

namespace engine {

float clamp01(float v);
/// Linear blend with t clamped to [0, 1].
float lerp(float a, float b, float t);
float lerp_unclamped(float a, float b, float t);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
Color lerp(const Color& a, const Color& b, float t);
float inverse_lerp(float a, float b, float v);
/// Shortest signed difference from angle a to angle b, in (-180, 180].
float delta_angle(float a, float b);
/// Blend between angles along the shorter arc; the result is not wrapped.
float lerp_angle(float a, float b, float t);
float move_towards(float current, float target, float max_delta);
float move_towards_angle(float current, float target, float max_delta);
Vec3 move_towards(const Vec3& current, const Vec3& target, float max_delta);
/// Critically damped smoothing towards a target; `velocity` carries between calls.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt,
                  float max_speed = 1e30f);
Vec3 smooth_damp(const Vec3& current, const Vec3& target, Vec3& velocity, float smooth_time, float dt,
                 float max_speed = 1e30f);
float smooth_step(float from, float to, float t);
/// Wraps t into [0, length).
float repeat(float t, float length);
/// Goes from 0 up to length and back down as t grows.
float ping_pong(float t, float length);
bool approximately(float a, float b);
/// The two points lie within 1e-5 of each other.
bool approximately(const Vec3& a, const Vec3& b);
/// Unsigned angle in degrees between two directions (0 when either is zero).
float angle_between(const Vec3& a, const Vec3& b);
float signed_angle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 clamp_magnitude(const Vec3& v, float max_length);
/// Unit vector, or zero for a (near) zero vector.
Vec3 normalized(const Vec3& v);
Vec3 slerp(const Vec3& a, const Vec3& b, float t);
/// Turns `current` towards the direction of `target` by at most `max_radians`, and changes its
/// length towards target's by at most `max_length_delta` (0 keeps it). A zero vector on either
/// side moves straight towards the target instead.
Vec3 rotate_towards(const Vec3& current, const Vec3& target, float max_radians, float max_length_delta);
Vec3 project_on_plane(const Vec3& v, const Vec3& normal);

/// A vector as text, one decimal per component: "(0.0, -1.0, 0.0)".
std::string to_text(const Vec3& v);

}  // namespace engine
