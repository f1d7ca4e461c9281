/*
 * Builds the store's key strings from texts and numbers. The public builders differ in their parts
 * and the order of them; they end in Key, directly or through another builder, and Key appends
 * each part with the Append overload for its type. Difficulty alone reads the store, and nothing
 * here writes to it.
 */
#include "game/state/store_keys.h"

#include "engine/core/missing.h"
#include "engine/store/store.h"

#include <algorithm>
#include <charconv>

namespace {

// Numbers go into keys as plain decimal digits, whatever the locale.
void Append(std::string& key, int number) {
    // Twelve characters hold the longest 32-bit value, -2147483648 with its sign.
    std::array<char, 12> digits{};
    auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    key.append(digits.data(), written.ptr);
}

void Append(std::string& key, std::string_view text) { key += text; }

// Both Append overloads must stand above this template: its calls would not find one declared
// further down in this namespace.
template <class... Parts>
std::string Key(const Parts&... parts) {
    std::string key;
    (Append(key, parts), ...);
    return key;
}

}  // namespace

std::string StoreKeys::DifficultyKey(std::string_view text, int difficulty) {
    return Key(text, difficulty);
}

// Mode 4, area 2, difficulty 1 and the suffix _open give event4_area2_level1_open.
std::string StoreKeys::EventKey(int gameMode, int areaOrStage, int difficulty,
                                std::string_view suffix) {
    return Key(eventKeyPrefix, gameMode, eventKeyModeSeparator, areaOrStage,
               eventKeyAreaSeparator, difficulty, suffix);
}

std::string StoreKeys::ItemKey(std::string_view text, int item, std::string_view tail) {
    return Key(text, item, tail);
}

std::string StoreKeys::ModeCounterKey(ModeTexts modeTexts, int gameMode, int difficulty) {
    return Key(engine::at(modeTexts, gameMode), difficulty);
}

std::string StoreKeys::PairKey(std::string_view head, std::string_view tail) {
    return Key(head, 0, tail);
}

std::string StoreKeys::EventExtensionKey(std::string_view eventKey, std::string_view tail) {
    return Key(eventKey, 0, tail);
}

std::string StoreKeys::IndexFlagKey(std::string_view text, int index) {
    return Key(text, index);
}

// Tiers count from 1 and the table from 0: tier 3 at difficulty 0 reads entry 2 and gives
// trophiesBronze0.
std::string StoreKeys::TrophyTotalKey(int tier, int difficulty) {
    return DifficultyKey(engine::at(trophyTotals, tier - 1), difficulty);
}

std::string StoreKeys::TrophyTierKey(int tier, int gameMode, int areaOrStage, int difficulty) {
    return EventKey(gameMode, areaOrStage, difficulty, engine::at(trophyTierSuffixes, tier - 1));
}

std::string StoreKeys::GrandUnlockFlagKey() {
    return PairKey(grandUnlockFlagHead, grandUnlockFlagTail);
}

std::string StoreKeys::TrophyBoardValueKey(std::string_view eventKey) {
    return EventExtensionKey(eventKey, trophyBoardValueTail);
}

int StoreKeys::Difficulty(const engine::Store& store, std::string_view key) {
    // A stored 7 comes back as 2 and a stored -1 as 0.
    return std::clamp(store.get_int(key, 0), 0, highestDifficulty);
}
