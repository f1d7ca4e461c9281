// The order the touching pairs of a step go out in: by key, equal keys as they came.

#include "engine/physics/key_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using engine::detail::KeyIndex;

// The reference order compares keys only, so equal keys keep their arrival order. Taking the
// vector by value leaves the caller's entries unsorted for the sort under test.
std::vector<KeyIndex> stable_sorted(std::vector<KeyIndex> v) {
    std::stable_sort(v.begin(), v.end(), [](const KeyIndex& a, const KeyIndex& b) { return a.key < b.key; });
    return v;
}

TEST(KeySort, PutsEntriesInKeyOrderKeepingTheOrderOfEqualKeys) {
    struct Case {
        const char* name;
        std::size_t count;
        std::uint64_t low_ids;   // registration numbers below this
        std::uint64_t high_ids;  // numbers in the upper half below this
    };
    // Each half of a key is a random number modulo its limit, so limits must not be zero. With 8
    // and 8 only 64 keys exist for 300 entries, which forces repeats; a high limit of 1 leaves the
    // upper half zero.
    const Case cases[] = {
        {"empty", 0, 1, 1},
        {"one", 1, 50, 50},
        {"small numbers, many repeats", 300, 8, 8},
        {"numbers of a loaded world", 600, 20000, 20000},
        {"numbers past 32 bits of the pair", 500, 1ull << 32, 1ull << 32},
        {"one collider in every pair", 200, 3000, 1},
        {"a wide low half beside a narrow high one", 400, 1ull << 20, 4},
    };
    std::mt19937_64 rng(7);
    for (const Case& c : cases) {
        std::vector<KeyIndex> entries;
        for (std::size_t i = 0; i < c.count; ++i)
            entries.push_back({(rng() % c.high_ids) << 32 | (rng() % c.low_ids), static_cast<std::uint32_t>(i)});
        const std::vector<KeyIndex> expected = stable_sorted(entries);
        std::vector<KeyIndex> scratch;
        engine::detail::sort_by_key(entries, scratch);
        ASSERT_EQ(entries.size(), expected.size()) << c.name;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].key, expected[i].key) << c.name << " at " << i;
            // The index is the arrival number, so a mismatch here under matching keys means equal
            // keys changed places.
            EXPECT_EQ(entries[i].index, expected[i].index) << c.name << " at " << i;
        }
    }
}

}  // namespace
