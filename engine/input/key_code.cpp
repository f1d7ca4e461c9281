/*
 * Translates between key codes and their names in both directions by binary search. One macro list
 * produces the table ordered by number, which serves code-to-name look-ups directly and is copied
 * and re-sorted by name for the other direction. The derived lists are built on first use and then
 * shared by reference for the rest of the program.
 */
#include "engine/input/key_code.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

struct KeyEntry {
    KeyCode key;
    std::string_view name;
};

// Ascending by number, as the list is written.
constexpr KeyEntry kKeys[] = {
#define JOGTRAIL_KEY_ENTRY(name, number) {KeyCode::name, #name},
    JOGTRAIL_KEY_CODES(JOGTRAIL_KEY_ENTRY)
#undef JOGTRAIL_KEY_ENTRY
};

// The same entries sorted by name, for the look-up from stored names.
const std::vector<KeyEntry>& keys_by_name() {
    static const std::vector<KeyEntry> sorted = [] {
        std::vector<KeyEntry> v(std::begin(kKeys), std::end(kKeys));
        std::sort(v.begin(), v.end(),
                  [](const KeyEntry& a, const KeyEntry& b) { return a.name < b.name; });
        return v;
    }();
    return sorted;
}

}  // namespace

std::string_view key_name(KeyCode key) {
    auto it = std::lower_bound(std::begin(kKeys), std::end(kKeys), key,
                               [](const KeyEntry& e, KeyCode k) { return e.key < k; });
    // lower_bound gives the first entry not below the key, which may be a neighbour, so an
    // unlisted number must fail the equality test and yield an empty name.
    if (it == std::end(kKeys) || it->key != key) return {};
    return it->name;
}

std::optional<KeyCode> key_from_name(std::string_view name) {
    const auto& v = keys_by_name();
    auto it = std::lower_bound(v.begin(), v.end(), name,
                               [](const KeyEntry& e, std::string_view n) { return e.name < n; });
    if (it == v.end() || it->name != name) return std::nullopt;
    return it->key;
}

const std::vector<KeyCode>& all_key_codes() {
    static const std::vector<KeyCode> keys = [] {
        std::vector<KeyCode> v;
        for (const auto& e : kKeys) v.push_back(e.key);
        return v;
    }();
    return keys;
}

}  // namespace engine
