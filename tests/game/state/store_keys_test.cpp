/*
 * Fixes the shapes of the store's keys and checks that no two of them collide. Keys from the
 * StoreKeys builders are compared with the same parts joined by Cat, so rewording a constant does
 * not break the shape tests; the tests on digits, distinctness and shared counters judge the texts
 * themselves. AllFixedTexts feeds several of those, so a new constant is covered only once it is
 * listed there.
 */
#include "game/state/store_keys.h"

#include "engine/core/missing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

using S = StoreKeys;

// Nothing is put between the parts, so an expected key has to name its separators itself.
std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string key;
    for (auto part : parts) key += part;
    return key;
}

TEST(StoreKeys, EventKeyPutsItsPartsInOrder) {
    // Mode 20, area 3, difficulty 1 of the leaderboard family.
    EXPECT_EQ(S::EventKey(20, 3, 1, S::leaderboardTableSuffix),
              Cat({S::eventKeyPrefix, "20", S::eventKeyModeSeparator, "3", S::eventKeyAreaSeparator,
                   "1", S::leaderboardTableSuffix}));
    // Mode 5, area 0, difficulty 2 put the digits 5, 0 and 2 in.
    EXPECT_EQ(S::EventKey(5, 0, 2, S::eventOpenSuffix),
              Cat({S::eventKeyPrefix, "5", S::eventKeyModeSeparator, "0", S::eventKeyAreaSeparator,
                   "2", S::eventOpenSuffix}));
}

TEST(StoreKeys, FamiliesOfOneEventDifferOnlyInTheirSuffix) {
    const std::string open = S::EventKey(12, 4, 2, S::eventOpenSuffix);
    const std::string board = S::EventKey(12, 4, 2, S::leaderboardTableSuffix);
    // The stem is the key with its suffix cut off by length, which leaves the prefix, the three
    // numbers and the separators.
    const std::string stem = open.substr(0, open.size() - S::eventOpenSuffix.size());
    EXPECT_EQ(stem + std::string(S::leaderboardTableSuffix), board);
    // Tiers count from 1 and the suffix table from 0, so tier 2 takes entry 1.
    EXPECT_EQ(S::TrophyTierKey(2, 12, 4, 2), stem + std::string(S::trophyTierSuffixes[1]));
}

TEST(StoreKeys, OtherShapesJoinTheirPartsWithNothingBetween) {
    // A complete event key, which TrophyBoardValueKey then extends with a 0 and its own tail.
    const std::string event = S::EventKey(3, 7, 0, S::trophyTierSuffixes[0]);
    const struct {
        std::string built;
        std::string expected;
    } cases[] = {
        {S::DifficultyKey(S::stepsTotal, 0), Cat({S::stepsTotal, "0"})},
        {S::TrophyTotalKey(3, 2), Cat({S::trophyTotals[2], "2"})},
        {S::ItemKey(S::collectibleFound, 17), Cat({S::collectibleFound, "17", S::itemKeyTail})},
        {S::ItemKey(S::butterflyCaught, 0), Cat({S::butterflyCaught, "0", S::itemKeyTail})},
        {S::GrandUnlockFlagKey(), Cat({S::grandUnlockFlagHead, "0", S::grandUnlockFlagTail})},
        {S::TrophyBoardValueKey(event), Cat({event, "0", S::trophyBoardValueTail})},
        {S::IndexFlagKey(S::rewardFlag, 7), Cat({S::rewardFlag, "7"})},
        {S::EventKey(4, 1, -1, S::eventOpenSuffix),
         Cat({S::eventKeyPrefix, "4", S::eventKeyModeSeparator, "1", S::eventKeyAreaSeparator, "-1",
              S::eventOpenSuffix})},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
    // Difficulty 0 is written out as a digit and not left off.
    EXPECT_EQ(S::DifficultyKey(S::stepsTotal, 0).back(), '0');
}

TEST(StoreKeys, ModeCounterTakesTheModesTextFromItsTable) {
    constexpr std::array<std::string_view, 3> texts = {"none", "roamCount", "flightCount"};
    EXPECT_EQ(S::ModeCounterKey(texts, 2, 1), "flightCount1");
    // The table has entries 0 to 2, so 3 is the first mode past its end and -1 the first before
    // its start. Both must throw, not read outside the table.
    EXPECT_THROW(S::ModeCounterKey(texts, 3, 1), engine::Missing);
    EXPECT_THROW(S::ModeCounterKey(texts, -1, 1), engine::Missing);
}

TEST(StoreKeys, TiersOutsideOneToThreeAreMissing) {
    // 0 and 4 are the nearest values on either side of the valid tiers.
    for (int tier : {0, 4}) {
        EXPECT_THROW(S::TrophyTotalKey(tier, 0), engine::Missing);
        EXPECT_THROW(S::TrophyTierKey(tier, 3, 0, 0), engine::Missing);
    }
}

// Every fixed text of the store, by the role it plays in a key.
struct FixedText {
    std::string_view text;
    bool single;  // a whole key by itself
};

std::vector<FixedText> AllFixedTexts() {
    // Entries marked false are fragments that the builders join with numbers or other texts. The
    // collision test adds only the entries marked true as keys of their own.
    std::vector<FixedText> all = {
        {S::difficulty, true}, {S::playedFlag, true}, {S::viewMode, true},
        {S::lookAxis, true}, {S::lookSensitivity, true}, {S::moveSensitivity, true},
        {S::birdsSetting, true}, {S::weatherEffectsSetting, true}, {S::shadowsSetting, true},
        {S::colorGradingSetting, true}, {S::footstepsSetting, true}, {S::viewDistance, true},
        {S::collectiblesFoundCount, true}, {S::butterfliesCaughtCount, true}, {S::bodyType, true},
        {S::hairType, true}, {S::eyeShape, true}, {S::skinColorIndex, true},
        {S::hairColorIndex, true}, {S::topColorIndex, true}, {S::bottomColorIndex, true},
        {S::shoeColorIndex, true}, {S::extraColorIndex, true},
        {S::runButton, true}, {S::jumpButton, true}, {S::turnLeftButton, true},
        {S::turnRightButton, true},
        {S::stepsTotal, false}, {S::repsTotal, false}, {S::eventKeyPrefix, false},
        {S::eventKeyModeSeparator, false}, {S::eventKeyAreaSeparator, false},
        {S::eventOpenSuffix, false}, {S::areaUnlockedSuffix, false},
        {S::leaderboardTableSuffix, false}, {S::collectibleFound, false},
        {S::butterflyCaught, false}, {S::itemKeyTail, false}, {S::grandUnlockFlagHead, false},
        {S::grandUnlockFlagTail, false}, {S::trophyBoardValueTail, false},
        {S::rewardFlag, false},
        {S::musicSetting, true}, {S::ambientSoundSetting, true}, {S::effectsSetting, true},
        {S::cameraSetting, true}, {S::lensFixSetting, true}, {S::lensSpacing, true},
        {S::fogSetting, true}, {S::sunRaysSetting, true}, {S::vignetteSetting, true},
        {S::mirrorsSetting, true}, {S::blSetting, true}, {S::daytimeSetting, true},
        {S::weatherPreset, true}, {S::playTimeTotal, true},
    };
    // These three are arrays, so each element is added as a text of its own.
    for (auto t : S::characterExtras) all.push_back({t, true});
    for (auto t : S::trophyTotals) all.push_back({t, false});
    for (auto t : S::trophyTierSuffixes) all.push_back({t, false});
    return all;
}

TEST(StoreKeys, FixedTextsHoldNoDigitsAndAreDistinct) {
    std::set<std::string_view> seen;
    for (const FixedText& t : AllFixedTexts()) {
        ASSERT_FALSE(t.text.empty());
        // Numbers are joined straight onto texts, so a digit inside a text could be read as part
        // of the number: a text x1 with 2 and a text x with 12 would both give x12. The cast is
        // needed because isdigit is undefined for negative char values.
        EXPECT_TRUE(std::none_of(t.text.begin(), t.text.end(),
                                 [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            << t.text;
        EXPECT_TRUE(seen.insert(t.text).second) << t.text;
    }
    EXPECT_TRUE(S::leaderboardHeadText.empty());
}

TEST(StoreKeys, DistinctPartsGiveDistinctKeysAcrossAllShapes) {
    std::set<std::string> keys;
    std::size_t built = 0;
    // Each key is counted and inserted; an insert that finds the key already there fails at once
    // and prints it. The comparison of totals at the end sums up the same rule.
    auto add = [&](std::string key) {
        ++built;
        EXPECT_TRUE(keys.insert(key).second) << key;
    };
    const std::vector<std::string_view> eventFamilies = {
        S::eventOpenSuffix, S::areaUnlockedSuffix, S::leaderboardTableSuffix,
        S::trophyTierSuffixes[0], S::trophyTierSuffixes[1], S::trophyTierSuffixes[2]};
    // Difficulties outside 0..2 go into keys unchanged, so they must not collide either.
    for (int d = -1; d <= 3; ++d) {
        // Five difficulties, 22 modes, 13 areas and 6 suffixes make 8580 event keys, and the 1430
        // open keys among them are each extended into a board value key as well.
        for (int mode = 0; mode <= 21; ++mode)
            for (int area = 0; area <= 12; ++area)
                for (auto suffix : eventFamilies) {
                    add(S::EventKey(mode, area, d, suffix));
                    if (suffix == S::eventOpenSuffix)
                        add(S::TrophyBoardValueKey(S::EventKey(mode, area, d, suffix)));
                }
        add(S::DifficultyKey(S::stepsTotal, d));
        add(S::DifficultyKey(S::repsTotal, d));
        for (int tier = 1; tier <= 3; ++tier) add(S::TrophyTotalKey(tier, d));
    }
    // Both item families run over the same numbers, so only their leading texts keep them apart.
    for (int item = 0; item < 200; ++item) {
        add(S::ItemKey(S::collectibleFound, item));
        add(S::ItemKey(S::butterflyCaught, item));
    }
    for (int i = 0; i < 8; ++i) add(S::IndexFlagKey(S::rewardFlag, i));
    add(S::GrandUnlockFlagKey());
    for (const FixedText& t : AllFixedTexts())
        if (t.single) add(std::string(t.text));
    EXPECT_EQ(keys.size(), built);
}

// The per-mode counter tables: the texts that one stored counter shares, and nothing else.
TEST(StoreKeys, ModeCounterTextsAreEqualExactlyWhereTheyShareACounter) {
    // Names one text by its table and mode. For the reps total the mode has no meaning and is set
    // to 0.
    struct Entry {
        char table;  // 'a' areas won, 'd' duel points, 'p' play count, 'r' the reps total
        int mode;
    };
    auto text = [](Entry e) -> std::string_view {
        switch (e.table) {
            // at() throws on a mode outside the table, so a table shorter than the loops below
            // expect fails the test.
            case 'a': return S::areasWonKeyTexts.at(e.mode);
            case 'd': return S::duelPointsKeyTexts.at(e.mode);
            case 'p': return S::playCountKeyTexts.at(e.mode);
            default: return S::repsTotal;
        }
    };
    // Each inner list is one stored counter, and its members must all have the same text. In the
    // first, areas won and play count of mode 19 share theirs with the duel points of mode 17. An
    // entry in no list must have a text that no other entry has.
    std::vector<std::vector<Entry>> shared = {
        {{'a', 19}, {'p', 19}, {'d', 17}}, {{'a', 20}, {'p', 20}, {'d', 18}},
        {{'a', 21}, {'p', 21}, {'d', 19}}, {{'d', 6}, {'r', 0}},
        {{'a', 2}, {'a', 11}, {'d', 11}},  {{'p', 2}, {'p', 11}},
        {{'a', 12}, {'d', 12}}, {{'a', 13}, {'d', 13}}, {{'a', 14}, {'d', 14}},
        {{'a', 15}, {'d', 15}}, {{'a', 16}, {'a', 17}, {'a', 18}, {'d', 16}},
        {{'p', 13}, {'a', 3}}, {{'p', 14}, {'a', 4}}, {{'p', 15}, {'a', 5}},
        {{'p', 16}, {'p', 17}, {'p', 18}},
        {{'a', 0}, {'a', 1}, {'p', 0}, {'p', 1}, {'d', 0}, {'d', 1}, {'d', 2}, {'d', 3}, {'d', 4},
         {'d', 5}},
    };
    std::vector<Entry> all;
    // The duel table is covered for 20 modes and the other two for 22, which with the reps total
    // makes 65 entries.
    for (int m = 0; m < 22; ++m) all.push_back({'a', m});
    for (int m = 0; m < 20; ++m) all.push_back({'d', m});
    for (int m = 0; m < 22; ++m) all.push_back({'p', m});
    all.push_back({'r', 0});
    auto group_of = [&](Entry e) {
        for (std::size_t g = 0; g < shared.size(); ++g)
            for (Entry member : shared[g])
                if (member.table == e.table && member.mode == e.mode) return static_cast<int>(g);
        // Entries outside the lists get a negative number of their own, which cannot equal a group
        // index. Modes stay below 100, so table and mode cannot run together: 'a' has code 97, so
        // its mode 7 gives -1 - 9707 = -9708.
        return -1 - (e.table * 100 + e.mode);  // alone
    };
    // Every pair is compared in both directions: equal texts in different groups fail, and so do
    // different texts within one group.
    for (Entry x : all)
        for (Entry y : all)
            EXPECT_EQ(text(x) == text(y), group_of(x) == group_of(y))
                << x.table << x.mode << " / " << y.table << y.mode;

    // Counter texts hold no digit and meet no other fixed text except the reps total.
    std::set<std::string_view> others;
    for (const FixedText& t : AllFixedTexts())
        if (t.text != S::repsTotal) others.insert(t.text);
    for (Entry e : all) {
        std::string_view t = text(e);
        EXPECT_TRUE(std::none_of(t.begin(), t.end(),
                                 [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            << t;
        if (t != S::repsTotal) {
            EXPECT_EQ(others.count(t), 0u) << t;
        }
    }
    // The shared text leads to the same whole key, so both builders address one stored value.
    EXPECT_EQ(S::ModeCounterKey(S::duelPointsKeyTexts, 6, 2), S::DifficultyKey(S::repsTotal, 2));
}

}  // namespace
