/*
 * Generates a repeatable pseudo-random sequence from one start value and shapes it into ranges,
 * directions and points. Every draw goes through next_u64 and advances the shared state, so
 * adding, removing or reordering calls changes all later results.
 */
#include "engine/math/random.h"

#include <cmath>

namespace engine {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reset(std::uint64_t start) {
    // splitmix advances start on each pass, so the four words differ. They cannot all be zero, a
    // state the generator would never leave.
    for (auto& s : s_) s = splitmix(start);
}

std::uint64_t Random::next_u64() {
    // xoshiro256**
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    // Saved before the steps below alter s_[1].
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    // Widening first keeps the full int range from overflowing.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do r = next_u64();
    while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that 1 itself can come out.
    return static_cast<float>(next_u64() >> 40) / 16777215.0f;
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

Vec3 Random::on_unit_sphere() {
    // Equal slices of z cover equal areas of a sphere, so a uniform z gives evenly spread
    // directions.
    float z = range(-1.0f, 1.0f);
    float phi = range(0.0f, 6.2831853f);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

Vec3 Random::inside_unit_sphere() { return on_unit_sphere() * std::cbrt(value()); }

Vec2 Random::inside_unit_circle() {
    float phi = range(0.0f, 6.2831853f);
    // Half the radius encloses a quarter of the area, so a draw of 0.25 must map to radius 0.5;
    // without the root, points would crowd the centre.
    float r = std::sqrt(value());
    return {r * std::cos(phi), r * std::sin(phi)};
}

}  // namespace engine
