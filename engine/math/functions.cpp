/*
 * Provides the blending, wrapping, easing and angle helpers for scalars and vectors. The scalar
 * functions are the base: angle helpers wrap through repeat, and the vector versions either work
 * per axis or split a vector into direction and length. Nearly all are pure; smooth_damp alone
 * carries state, in the velocity the caller passes back on each call. Degenerate input such as
 * zero lengths or equal bounds is caught before a division.
 */
#include "engine/math/functions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/math/rotation.h"

namespace engine {

namespace {
constexpr float kRad = 57.29577951308232f;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerp_unclamped(float a, float b, float t) { return a + (b - a) * t; }
float lerp(float a, float b, float t) { return lerp_unclamped(a, b, clamp01(t)); }
Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }
Color lerp(const Color& a, const Color& b, float t) {
    t = clamp01(t);
    return {lerp_unclamped(a.r, b.r, t), lerp_unclamped(a.g, b.g, t), lerp_unclamped(a.b, b.b, t),
            lerp_unclamped(a.a, b.a, t)};
}

float inverse_lerp(float a, float b, float v) {
    // Equal bounds would divide by zero. Reversed bounds work: from 20 to 10, the value 15 gives
    // 0.5.
    if (a == b) return 0.0f;
    return clamp01((v - a) / (b - a));
}

float repeat(float t, float length) {
    if (!(length > 0)) return 0.0f;
    // floor rounds down, so negative input wraps upwards: -30 with length 360 becomes -30 + 360 =
    // 330. The clamp absorbs rounding at the edges.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float delta_angle(float a, float b) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and then
    // drops to -20.
    float d = repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float lerp_angle(float a, float b, float t) { return a + delta_angle(a, b) * clamp01(t); }

float move_towards(float current, float target, float max_delta) {
    if (std::abs(target - current) <= max_delta) return target;
    return current + (target > current ? max_delta : -max_delta);
}

float move_towards_angle(float current, float target, float max_delta) {
    float d = delta_angle(current, target);
    // Within reach the target itself is returned, not current + d, so going from 350 to 10 ends at
    // 10 and not 370. Steps before that are not wrapped.
    if (-max_delta < d && d < max_delta) return target;
    return move_towards(current, current + d, max_delta);
}

Vec3 move_towards(const Vec3& current, const Vec3& target, float max_delta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= max_delta || len == 0.0f) return target;
    return current + d / len * max_delta;
}

// Follows a critically damped spring, where e approximates exp(-x) with a polynomial that stays
// stable for large steps. The caller must keep one velocity variable per smoothed value and pass
// it in unchanged.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt, float max_speed) {
    smooth_time = std::max(0.0001f, smooth_time);
    float omega = 2.0f / smooth_time;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float max_change = max_speed * smooth_time;
    // Limiting the gap limits the speed; the target is then moved to match, which is why the real
    // one is kept in original.
    change = std::clamp(change, -max_change, max_change);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the result has passed the real target; it then stops exactly there with zero
    // velocity instead of swinging back.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : 0.0f;
    }
    return out;
}

Vec3 smooth_damp(const Vec3& current, const Vec3& target, Vec3& velocity, float smooth_time, float dt,
                 float max_speed) {
    // Each axis smooths on its own, with the speed limit shared out by the axis' share of the gap.
    Vec3 gap = target - current;
    float len = glm::length(gap);
    Vec3 out;
    for (int i = 0; i < 3; ++i) {
        float share = len > 0 ? std::abs(gap[i]) / len : 1.0f;
        // A gap of (3, 4, 0) with speed 10 gives limits of about 6, 8 and 0. The tiny addition
        // keeps an axis without a gap from having a limit of exactly zero.
        out[i] = smooth_damp(current[i], target[i], velocity[i], smooth_time, dt, max_speed * share + 1e-9f);
    }
    return out;
}

float smooth_step(float from, float to, float t) {
    t = clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float ping_pong(float t, float length) {
    // One full trip is twice the length. With length 3, t = 4 stays 4 and gives 3 - |4 - 3| = 2,
    // on the way back down.
    t = repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

bool approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000, and has a fixed floor so
    // that values near zero can still match.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1920929e-7f * 8.0f);
}

bool approximately(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

Vec3 normalized(const Vec3& v) {
    float len = glm::length(v);
    if (!(len > 1e-5f)) return Vec3(0.0f);
    return v / len;
}

float angle_between(const Vec3& a, const Vec3& b) {
    float den = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (den < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    return std::acos(std::clamp(glm::dot(a, b) / den, -1.0f, 1.0f)) * kRad;
}

float signed_angle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    float a = angle_between(from, to);
    // The axis only decides the sign: from x to y gives 90 about z and -90 about -z.
    float s = glm::dot(axis, glm::cross(from, to));
    return s < 0 ? -a : a;
}

Vec3 clamp_magnitude(const Vec3& v, float max_length) {
    float len = glm::length(v);
    if (len > max_length && len > 0) return v / len * max_length;
    return v;
}

Vec3 slerp(const Vec3& a, const Vec3& b, float t) {
    t = clamp01(t);
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-9f || lb < 1e-9f) return lerp(a, b, t);
    Quat r = slerp(identity_rotation(), from_to_rotation(a, b), t);
    // Direction and length blend separately: the unit vector is turned part of the way, then
    // scaled. Lengths 1 and 3 at t = 0.5 give length 2.
    return r * (a / la) * lerp_unclamped(la, lb, t);
}

Vec3 rotate_towards(const Vec3& current, const Vec3& target, float max_radians, float max_length_delta) {
    const float lc = glm::length(current), lt = glm::length(target);
    if (lc < 1e-9f || lt < 1e-9f) return move_towards(current, target, max_length_delta);
    const Vec3 from = current / lc, to = target / lt;
    const float length = move_towards(lc, lt, max_length_delta);
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float between = std::acos(cosine);
    // With no turn allowed the direction stays, but the length still moves towards the target's.
    if (!(max_radians > 0.0f)) return from * length;
    if (between <= max_radians) return to * length;
    Vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: any axis square to the current one turns it.
        axis = glm::cross(from, std::fabs(from.y) < 0.99f ? kUp : kRight);
    }
    const Quat turn = glm::angleAxis(max_radians, glm::normalize(axis));
    return glm::normalize(turn * from) * length;
}

Vec3 project_on_plane(const Vec3& v, const Vec3& normal) {
    float n2 = glm::dot(normal, normal);
    // Dividing by the squared length below lets the normal have any length; one too short to
    // define a plane leaves v as it is.
    if (n2 < 1e-12f) return v;
    return v - normal * (glm::dot(v, normal) / n2);
}

std::string to_text(const Vec3& v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

}  // namespace engine
