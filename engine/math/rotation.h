#pragma once
// Rotations in the game's conventions: degrees; Euler x is pitch, y yaw about the world vertical,
// z roll; a rotation from Euler angles applies z, then x, then y (yaw outermost); positive pitch
// turns the forward vector downward; quaternion products apply in the order written.

#include <optional>

#include "engine/math/types.h"

namespace engine {

/// Quaternion from Euler angles in degrees (z applied first, then x, then y).
Quat euler(float pitch, float yaw, float roll);
Quat euler(const Vec3& degrees);
/// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 to_euler(const Quat& q);
/// Rotation of `degrees` about `axis` (normalised here; a zero axis gives identity).
Quat angle_axis(float degrees, const Vec3& axis);
/// The rotation whose forward is `forward` and whose up is as close to `up` as possible.
/// A zero forward gives `fallback` (identity when not given).
Quat look_rotation(const Vec3& forward, const Vec3& up = kUp, const Quat& fallback = identity_rotation());
/// The shortest rotation from direction `from` to direction `to` (identity for a zero vector).
Quat from_to_rotation(const Vec3& from, const Vec3& to);
/// Spherical blend, t clamped to [0, 1].
Quat slerp(const Quat& a, const Quat& b, float t);
Quat slerp_unclamped(const Quat& a, const Quat& b, float t);
/// Component-wise blend, t clamped, normalised.
Quat lerp(const Quat& a, const Quat& b, float t);
/// Turns `from` towards `to` by at most `max_degrees`.
Quat rotate_towards(const Quat& from, const Quat& to, float max_degrees);
/// Angle in degrees between two rotations.
float angle(const Quat& a, const Quat& b);
/// Normalised copy; a degenerate (near zero) quaternion gives `fallback`.
Quat normalized_or(const Quat& q, const Quat& fallback);
/// Normalised copy, or nothing for a degenerate (near zero) quaternion.
std::optional<Quat> normalized_if(const Quat& q);
/// The yaw-only part of a rotation: x and z zeroed, then normalised; a degenerate result keeps
/// `fallback`.
Quat yaw_only(const Quat& q, const Quat& fallback);

}  // namespace engine
