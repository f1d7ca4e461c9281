#pragma once
// Small conversions the global lights and shadow cameras share when they write their entries.

#include "engine/math/types.h"

struct LightValues {
    /// A colour as the four-float vector (r, g, b, a) the shaders read.
    static engine::Vec4 AsVector(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }
    /// A switch as the shaders read it: 1 or 0.
    static float AsFlag(bool on) { return on ? 1.0f : 0.0f; }
};
