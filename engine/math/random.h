#pragma once
// The engine's one random source: its start value can be set, and it gives the same sequence on
// every machine.

#include <cstdint>

#include "engine/math/types.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t start = 0x9e3779b97f4a7c15ull) { reset(start); }
    void reset(std::uint64_t start);
    /// Whole number in [a, b): b excluded; equal bounds (or b below a) give a.
    int range(int a, int b);
    /// Real number in [a, b], both ends possible.
    float range(float a, float b);
    /// Real number in [0, 1].
    float value();
    Vec3 inside_unit_sphere();
    Vec3 on_unit_sphere();
    Vec2 inside_unit_circle();
    std::uint64_t next_u64();

private:
    std::uint64_t s_[4];
};

}  // namespace engine
