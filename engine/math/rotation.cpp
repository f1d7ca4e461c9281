/*
 * Builds, converts and blends quaternion rotations, with angles in degrees at the interface and
 * radians inside. Most constructors funnel into angle_axis, and blends are normalized so that
 * rounding does not build up. Input that defines no rotation, such as a zero axis or direction,
 * yields the identity or a fallback given by the caller.
 */
#include "engine/math/rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
constexpr float kDeg = 0.017453292519943295f;
constexpr float kRad = 57.29577951308232f;

float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which this brings back to
    // 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Quat angle_axis(float degrees, const Vec3& axis) {
    float len = glm::length(axis);
    if (!(len > 1e-12f)) return identity_rotation();
    return glm::angleAxis(degrees * kDeg, axis / len);
}

Quat euler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first: roll, then pitch, then yaw. Changing the order changes the
    // result, and to_euler relies on it.
    return angle_axis(yaw, kUp) * angle_axis(pitch, kRight) * angle_axis(roll, kForward);
}

Quat euler(const Vec3& d) { return euler(d.x, d.y, d.z); }

Vec3 to_euler(const Quat& qin) {
    Quat q = glm::normalize(qin);
    glm::mat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
    auto M = [&](int row, int col) { return m[col][row]; };
    // Rounding may leave the matrix entry slightly outside the range of asin.
    float sx = std::clamp(-M(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near a vertical view both arguments of the usual atan2 calls approach zero, so yaw and roll
    // can no longer be told apart.
    if (std::abs(sx) < 0.9999995f) {
        y = std::atan2(M(0, 2), M(2, 2));
        z = std::atan2(M(1, 0), M(1, 1));
    } else {
        // Looking straight up or down: the roll folds into the yaw.
        y = std::atan2(-M(2, 0), M(0, 0));
        z = 0.0f;
    }
    return {wrap360(x * kRad), wrap360(y * kRad), wrap360(z * kRad)};
}

Quat look_rotation(const Vec3& forward, const Vec3& up, const Quat& fallback) {
    float len = glm::length(forward);
    // The negated comparison also catches NaN, so a broken direction returns the fallback.
    if (!(len > 1e-9f) || !std::isfinite(len)) return fallback;
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Forward parallel to up: any right vector perpendicular to forward will do.
        r = glm::cross(std::abs(f.x) < 0.9f ? kRight : kForward, f);
        r = glm::cross(f, r);
        r = glm::cross(r, f);
    }
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: where x, y and z go
    return glm::normalize(glm::quat_cast(m));
}

Quat from_to_rotation(const Vec3& from, const Vec3& to) {
    float la = glm::length(from), lb = glm::length(to);
    if (!(la > 1e-9f) || !(lb > 1e-9f)) return identity_rotation();
    Vec3 a = from / la, b = to / lb;
    float d = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    // Nearly equal directions have a cross product too short to give a reliable axis.
    if (d > 0.999999f) return identity_rotation();
    if (d < -0.999999f) {
        // Opposite directions leave the axis open, so one square to a is picked; kUp steps in when
        // a lies along kRight.
        Vec3 axis = glm::cross(kRight, a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(kUp, a);
        return angle_axis(180.0f, axis);
    }
    return angle_axis(std::acos(d) * kRad, glm::cross(a, b));
}

Quat slerp_unclamped(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, t)); }

Quat slerp(const Quat& a, const Quat& b, float t) { return slerp_unclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

Quat lerp(const Quat& a, const Quat& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // q and -q are the same rotation; flipping the sign makes the blend take the shorter way.
    Quat bb = glm::dot(a, b) < 0 ? -b : b;
    Quat r(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t);
    return normalized_or(r, a);
}

float angle(const Quat& a, const Quat& b) {
    // The absolute value treats q and -q as equal, and the dot product is the cosine of half the
    // angle, hence the doubling below.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRad;
}

Quat rotate_towards(const Quat& from, const Quat& to, float max_degrees) {
    float total = angle(from, to);
    if (total <= 1e-6f) return to;
    // With 90 degrees between them and a limit of 30, t is 1/3; the cap at 1 prevents
    // overshooting.
    return slerp_unclamped(from, to, std::min(1.0f, max_degrees / total));
}

std::optional<Quat> normalized_if(const Quat& q) {
    float len = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    if (!(len > 1e-6f) || !std::isfinite(len)) return std::nullopt;
    return Quat(q.w / len, q.x / len, q.y / len, q.z / len);
}

Quat normalized_or(const Quat& q, const Quat& fallback) { return normalized_if(q).value_or(fallback); }

// Dropping x and z keeps only the turn about the y axis. If w and y are both near zero no such
// turn remains, and the fallback is returned.
Quat yaw_only(const Quat& q, const Quat& fallback) { return normalized_or(Quat(q.w, 0.0f, q.y, 0.0f), fallback); }

}  // namespace engine
