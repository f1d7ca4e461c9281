#pragma once
// Sorts (key, index) entries by key, keeping the given order among equal keys: a radix sort on
// only the bits the keys use. The touching pairs of a step come in Bullet's order and go out in
// key order; their keys are two registration numbers side by side, each using only its low bits,
// so the two are pressed together and sorted in two or three passes (used only inside
// engine/physics).

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine::detail {

struct KeyIndex {
    std::uint64_t key;
    std::uint32_t index;
};

/// Sorts `entries` by key, stably; `scratch` is working room kept between calls.
inline void sort_by_key(std::vector<KeyIndex>& entries, std::vector<KeyIndex>& scratch) {
    constexpr int kMostBits = 11;  // the widest digit a pass sorts on
    const std::size_t n = entries.size();
    if (n < 2) return;
    // The key's high half shifted down onto its low half's used bits keeps the keys' order.
    std::uint64_t high_max = 0, low_max = 0;
    for (const KeyIndex& e : entries) {
        high_max = std::max(high_max, e.key >> 32);
        low_max = std::max(low_max, e.key & 0xFFFFFFFFu);
    }
    const int low_bits = std::bit_width(low_max);
    const int bits = std::bit_width(high_max) + low_bits;
    if (bits == 0) return;
    const auto packed = [low_bits](std::uint64_t key) { return ((key >> 32) << low_bits) | (key & 0xFFFFFFFFu); };
    const int passes = (bits + kMostBits - 1) / kMostBits;
    const int width = (bits + passes - 1) / passes;
    const std::uint64_t mask = (std::uint64_t{1} << width) - 1;
    std::array<std::uint32_t, std::size_t{1} << kMostBits> count;
    scratch.resize(n);
    std::vector<KeyIndex>* from = &entries;
    std::vector<KeyIndex>* to = &scratch;
    for (int p = 0; p < passes; ++p) {
        const int shift = p * width;
        std::fill_n(count.begin(), mask + 1, 0u);
        for (const KeyIndex& e : *from) ++count[(packed(e.key) >> shift) & mask];
        std::uint32_t at = 0;
        for (std::uint64_t d = 0; d <= mask; ++d) {
            const std::uint32_t here = count[d];
            count[d] = at;
            at += here;
        }
        for (const KeyIndex& e : *from) (*to)[count[(packed(e.key) >> shift) & mask]++] = e;
        std::swap(from, to);
    }
    if (from != &entries) entries.swap(scratch);
}

}  // namespace engine::detail
