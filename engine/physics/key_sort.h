#pragma once
// Sorts (key, index) entries by key, keeping the given order among equal keys: a byte-wise
// radix sort, which leaves out the bytes every key shares. The touching pairs of a step come in
// Bullet's order and go out in key order; their keys are two registration numbers, so most of
// their bytes are zero and only a few passes run (used only inside engine/physics).

#include <array>
#include <cstdint>
#include <vector>

namespace engine::detail {

struct KeyIndex {
    std::uint64_t key;
    std::uint32_t index;
};

/// Sorts `entries` by key, stably; `scratch` is working room kept between calls.
inline void sort_by_key(std::vector<KeyIndex>& entries, std::vector<KeyIndex>& scratch) {
    constexpr int kBytes = 8;
    const std::size_t n = entries.size();
    if (n < 2) return;
    std::array<std::array<std::uint32_t, 256>, kBytes> counts{};
    for (const KeyIndex& e : entries)
        for (int b = 0; b < kBytes; ++b) ++counts[b][(e.key >> (8 * b)) & 0xFFu];
    scratch.resize(n);
    std::vector<KeyIndex>* from = &entries;
    std::vector<KeyIndex>* to = &scratch;
    for (int b = 0; b < kBytes; ++b) {
        auto& count = counts[b];
        const std::uint32_t first = static_cast<std::uint32_t>((entries.front().key >> (8 * b)) & 0xFFu);
        if (count[first] == n) continue;  // every key has this byte: the pass would change nothing
        std::uint32_t at = 0;
        for (std::uint32_t& c : count) {
            const std::uint32_t here = c;
            c = at;
            at += here;
        }
        for (const KeyIndex& e : *from) (*to)[count[(e.key >> (8 * b)) & 0xFFu]++] = e;
        std::swap(from, to);
    }
    if (from != &entries) entries.swap(scratch);
}

}  // namespace engine::detail
