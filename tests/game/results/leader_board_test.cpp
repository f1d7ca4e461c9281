/*
 * Checks how runs are ordered, stored and shown on the leader board. A table is stored as text,
 * three comma-ended values per run (score, second score, time), under a key made from mode, area
 * or stage, and difficulty. Record reads that text again, puts the new run in its place and saves
 * the result, while loading fills the entries in memory and the visible rows. Trophyloader
 * compares the stored best with three thresholds. Most tests seed the store through Scene, call
 * the board and then compare the entries, the stored text or the row texts.
 */
#include <gtest/gtest.h>

#include "game/results/leader_board.h"
#include "results_fixture.h"

namespace {

using resultstest::Scene;
using Entries = LeaderBoard::Entries;

// Turns expected entries into stored text, so one table can both seed the store and check it: {{0,
// 0, 50}} gives "0,0,50,". The comma after the last value is part of the format.
std::string Value(const Entries& table) {
    return LeaderBoard::ValueText("", table);
}

// Each group's order after one record into a table that is already in order.
TEST(LeaderBoard, RecordPutsTheRunInItsPlaceByTheModesGroup) {
    // Races (3, 4, 20) put the shortest time first but keep zero times at the end, since zero
    // means no time. Count-downs (2, 14) put the longest time first, so a zero falls to the end by
    // itself. Duels (7, 10) compare only the score: at 12 to 12, neither the second score nor the
    // time moves the newer run ahead. A new zero run also lands behind the zero row already there.
    const struct {
        const char* what;
        int mode;
        Entries before;
        LeaderBoardEntry run;
        Entries after;
    } cases[] = {
        {"race, between",
         4,
         {{1, 0, 50}, {2, 0, 60}, {0, 0, 0}},
         {3, 0, 55},
         {{1, 0, 50}, {3, 0, 55}, {2, 0, 60}, {0, 0, 0}}},
        {"race, tie keeps the older first",
         20,
         {{1, 0, 50}, {2, 0, 60}, {0, 0, 0}},
         {3, 0, 50},
         {{1, 0, 50}, {3, 0, 50}, {2, 0, 60}, {0, 0, 0}}},
        {"race, a zero time stays behind",
         3,
         {{1, 0, 50}, {2, 0, 60}, {0, 0, 0}},
         {3, 0, 0},
         {{1, 0, 50}, {2, 0, 60}, {0, 0, 0}, {3, 0, 0}}},
        {"count-down, most time left first",
         2,
         {{1, 0, 30}, {0, 0, 0}},
         {3, 0, 45},
         {{3, 0, 45}, {1, 0, 30}, {0, 0, 0}}},
        {"count-down, a lost run",
         14,
         {{1, 0, 30}, {0, 0, 0}},
         {3, 0, 0},
         {{1, 0, 30}, {0, 0, 0}, {3, 0, 0}}},
        {"duel, tie keeps the older first",
         7,
         {{12, 4, 30}, {0, 0, 0}},
         {12, 9, 31},
         {{12, 4, 30}, {12, 9, 31}, {0, 0, 0}}},
        {"duel, higher score first",
         10,
         {{12, 4, 30}, {0, 0, 0}},
         {15, 9, 31},
         {{15, 9, 31}, {12, 4, 30}, {0, 0, 0}}},
        {"other modes, lower score first",
         1,
         {{2, 0, 0}, {5, 0, 0}},
         {3, 0, 0},
         {{2, 0, 0}, {3, 0, 0}, {5, 0, 0}}},
    };
    for (const auto& c : cases) {
        Scene scene(c.mode, 3, 0, 1);
        scene.store().set_string(scene.Key(), Value(c.before));
        // Creating the scene loads what was stored by then; text written afterwards needs its own
        // load to reach the entries.
        scene.board->LoadLeaderBoardbb();
        scene.board->Record(c.run.score, c.run.secondScore, c.run.time);
        EXPECT_EQ(scene.board->entries, c.after) << c.what;
        EXPECT_EQ(scene.Stored(), Value(c.after)) << c.what;
    }
}

TEST(LeaderBoard, FirstRunOfAnEventIsSavedWithThePlaceholderRow) {
    Scene scene(4, 3);
    scene.board->LoadLeaderBoardbb();
    EXPECT_EQ(scene.board->entries, (Entries{{0, 0, 0}}));
    scene.board->Record(0, 0, 61.5f);
    // With nothing stored, the table starts as one zero row. Its zero time sorts behind 61.5, and
    // both rows are saved, so the first save already holds two runs.
    EXPECT_EQ(scene.Stored(), "0,0,61.5,0,0,0,");
    EXPECT_EQ(scene.Key(), StoreKeys::EventKey(4, 3, 0, StoreKeys::leaderboardTableSuffix));
}

TEST(LeaderBoard, StoredValueRoundTrips) {
    // The integers sit at both ends of the int range; the lowest is written as a subtraction
    // because 2147483648 does not fit an int. The last time has more digits than the text keeps.
    const Entries table = {{-3, 2147483647, 0.125f},
                           {0, -2147483647 - 1, 3725.456f},
                           {7, 8, 1e-5f},
                           {1, 1, 123456789.0f}};
    EXPECT_EQ(Value(table),
              "-3,2147483647,0.125,0,-2147483648,3725.456,7,8,1e-05,1,1,1.234568e+08,");
    const Entries back = LeaderBoard::ReadTriples(Value(table));
    ASSERT_EQ(back.size(), table.size());
    // The fourth row is left out because its time changes on the way: 123456789 is written as
    // 1.234568e+08 and comes back as 123456800.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(back[i], table[i]);
    EXPECT_EQ(back[3].time, 123456800.0f);  // seven significant digits are kept
}

// A damaged value never stops the game: what does not parse reads 0, half a run is not a run.
TEST(LeaderBoard, DamagedValuesReadAsTheirWholeRunsWithZeros) {
    // A value counts only if the whole field parses and fits: 12abc reads 0, not 12, and so do
    // nan, inf, 1e99 and 99999999999. A field also needs its closing comma, so "1,2,3,4,5" yields
    // the run 1, 2, 3, and the unfinished rest is dropped.
    const struct {
        const char* value;
        Entries table;
    } cases[] = {
        {"5,x,61.5,7,8,nan,", {{5, 0, 61.5f}, {7, 8, 0}}},
        {"1,2,inf,3,4,1e99,", {{1, 2, 0}, {3, 4, 0}}},
        {"12abc,2,3.5x,", {{0, 2, 0}}},
        {"1,2,3,4,5", {{1, 2, 3}}},  // the last run lost its separator
        {"5,3,61.5", {}},            // a single run without its separator
        {",,,", {{0, 0, 0}}},
        {"garbage", {}},
        {"99999999999,1,2,", {{0, 1, 2}}},
    };
    for (const auto& c : cases) EXPECT_EQ(LeaderBoard::ReadTriples(c.value), c.table) << c.value;
}

// A record always starts from the stored table under the key it saves to, so a table in memory
// that was not loaded for this event (or was emptied) never replaces the stored history.
TEST(LeaderBoard, RecordKeepsTheStoredHistoryWhateverIsInMemory) {
    Scene scene(4, 3, 0, 0, {{LeaderBoard::TableKey(4, 3, 0, 0), "0,0,50,0,0,60,0,0,0,"}});
    scene.board->entries = {{9, 9, 1}, {9, 9, 2}};  // another event's table
    // 55 goes between the stored 50 and 60, and neither of the 9, 9 rows reaches the store.
    scene.board->Record(0, 0, 55);
    EXPECT_EQ(scene.Stored(), "0,0,50,0,0,55,0,0,60,0,0,0,");

    // Empties the table in memory only; the stored text stays as it was.
    scene.board->Endhighscore();
    EXPECT_TRUE(scene.board->entries.empty());
    EXPECT_EQ(scene.Stored(), "0,0,50,0,0,55,0,0,60,0,0,0,");
    // The entries are empty at this point, so the four older rows in the result can only come from
    // the store.
    scene.board->Record(0, 0, 40);
    EXPECT_EQ(scene.Stored(), "0,0,40,0,0,50,0,0,55,0,0,60,0,0,0,");
}

TEST(LeaderBoard, EmptiedTableLoadsTheStoredOneAgain) {
    Scene scene(2, 5, 0, 2, {{LeaderBoard::TableKey(2, 5, 0, 2), "0,0,30,0,0,0,"}});
    EXPECT_EQ(scene.board->entries, (Entries{{0, 0, 30}, {0, 0, 0}}));  // loaded at creation
    scene.board->Endhighscore();
    scene.board->LoadLeaderBoardbb();
    EXPECT_EQ(scene.board->entries, (Entries{{0, 0, 30}, {0, 0, 0}}));
}

TEST(LeaderBoard, PlatformStagesKeepOneTablePerStage) {
    // For mode 12 the stage takes the area's place in the key: with area 1 and stage 3 the table
    // belongs to 3, and nothing may appear under 1.
    Scene scene(12, 1, 3);
    const std::string stageKey = StoreKeys::EventKey(12, 3, 0, StoreKeys::leaderboardTableSuffix);
    EXPECT_EQ(scene.Key(), stageKey);
    scene.board->LoadLeaderBoardbb();
    scene.board->Record(0, 0, 12.5f);
    EXPECT_EQ(scene.store().get_string(stageKey), "0,0,12.5,0,0,0,");
    EXPECT_FALSE(
        scene.store().has_key(StoreKeys::EventKey(12, 1, 0, StoreKeys::leaderboardTableSuffix)));
    scene.board->Endhighscore();
    scene.board->LoadLeaderBoardbb();
    EXPECT_EQ(scene.board->entries, (Entries{{0, 0, 12.5f}, {0, 0, 0}}));
}

TEST(LeaderBoard, ValueHoldingOnlyTheHeadIsNoTable) {
    Scene scene(4, 0, 0, 0, {{LeaderBoard::TableKey(4, 0, 0, 0), ""}});
    EXPECT_EQ(scene.board->entries, (Entries{{0, 0, 0}}));
}

TEST(LeaderBoard, EveryRunStaysStoredAndTenAreShown) {
    Entries table;
    // The times run from 30 s to 54 s in order, so the tenth visible row shows 39 s. The other 15
    // runs stay in the table without a row.
    for (int i = 0; i < 25; ++i) table.emplace_back(0, 0, 30.0f + static_cast<float>(i));
    Scene scene(4, 2, 0, 0, {{LeaderBoard::TableKey(4, 2, 0, 0), Value(table)}});
    EXPECT_EQ(scene.board->entries.size(), 25u);
    EXPECT_EQ(scene.board->filledRows, 10);
    EXPECT_EQ(scene.RowText(scene.board->timeColumn, 0), "00:30.00");
    EXPECT_EQ(scene.RowText(scene.board->timeColumn, 9), "00:39.00");
    scene.board->Record(0, 0, 20);
    EXPECT_EQ(LeaderBoard::ReadTriples(scene.Stored()).size(), 26u);
    EXPECT_EQ(scene.RowText(scene.board->timeColumn, 0), "00:30.00");  // a record shows nothing
}

TEST(LeaderBoard, TimeLayoutFillsRowsAndPlaceholders) {
    Scene scene(4, 1, 0, 0,
                {{LeaderBoard::TableKey(4, 1, 0, 0), "0,0,3725.456,0,0,59.996,0,0,0,"}});
    const LeaderBoard& b = *scene.board;
    EXPECT_EQ(b.filledRows, 3);
    // Minutes wrap at the hour and hundredths are cut, not rounded: 3725.456 s is 62 min 5.456 s
    // and shows as 02:05.45, and 59.996 stays 00:59.99 instead of becoming a full minute.
    EXPECT_EQ(scene.RowText(b.timeColumn, 0), "02:05.45");
    EXPECT_EQ(scene.RowText(b.timeColumn, 1), "00:59.99");
    EXPECT_EQ(scene.RowText(b.timeColumn, 2), "00:00.00");
    // Placeholders begin after the last entry. The zero run in row 2 is an entry, so it shows
    // 00:00.00 and counts in filledRows.
    for (int row = 3; row < 10; ++row)
        EXPECT_EQ(scene.RowText(b.timeColumn, row), ResultTexts::timePlaceholder);
    for (int row = 0; row < 10; ++row) EXPECT_EQ(scene.RowText(b.scoreColumn, row), "");
}

TEST(LeaderBoard, DuelLayoutShowsBothScoresOnly) {
    Scene scene(8, 1);  // no table: the placeholder row
    const LeaderBoard& b = *scene.board;
    // The row that stands in for a missing table is treated as filled, so it shows zeros, and the
    // placeholders start at row 1.
    EXPECT_EQ(scene.RowText(b.scoreColumn, 0), "0");
    EXPECT_EQ(scene.RowText(b.secondScoreColumn, 0), "0");
    EXPECT_EQ(scene.RowText(b.scoreColumn, 1), ResultTexts::scorePlaceholder);
    EXPECT_EQ(scene.RowText(b.secondScoreColumn, 9), ResultTexts::scorePlaceholder);
    EXPECT_EQ(scene.RowText(b.timeColumn, 0), "");
    EXPECT_EQ(b.filledRows, 1);
}

TEST(LeaderBoard, LoadWithoutAWholeRunLeavesTheDisplayAsItWas) {
    Scene scene(4, 1, 0, 0, {{LeaderBoard::TableKey(4, 1, 0, 0), "0,0,42,"}});
    EXPECT_EQ(scene.RowText(scene.board->timeColumn, 0), "00:42.00");
    // Without the last comma the text holds no whole run. The entries become empty, with no zero
    // row as for a missing table, and the old row text and filledRows stay.
    scene.store().set_string(scene.Key(), "0,0,42");
    scene.board->LoadLeaderBoard();
    EXPECT_TRUE(scene.board->entries.empty());
    EXPECT_EQ(scene.RowText(scene.board->timeColumn, 0), "00:42.00");
    EXPECT_EQ(scene.board->filledRows, 1);
}

// The trophy row: a reached tier shows its trophy, a missed one its threshold.
TEST(LeaderBoard, TrophyRowShowsTheTiersTheStoredBestReaches) {
    // Races reach a tier by being at or under it, so 70 misses 60 but reaches 75 and 90. Duels and
    // count-downs must be at or above: 25 misses 30 and reaches 20. A best time of zero reaches
    // nothing, not even in a race, where 0 would be under each threshold. Missed duel tiers show a
    // plain number, the others minutes and seconds.
    const struct {
        const char* what;
        int mode, area, stage;
        float t1, t2, t3;
        const char* stored;
        bool reached[3];
        const char* labels[3];  // text of a missed tier's label
    } cases[] = {
        {"race", 4, 2, 0, 60, 75, 90, "0,0,70,0,0,0,", {false, true, true}, {"01:00", "", ""}},
        {"duel", 7, 2, 0, 30, 20, 10, "25,3,40,0,0,0,", {false, true, true}, {"30", "", ""}},
        {"count-down", 2, 2, 0, 20, 10, 5, "0,0,12,0,0,0,", {false, true, true}, {"00:20", "", ""}},
        {"count-down, no time yet",
         11,
         2,
         0,
         20,
         10,
         5,
         "0,0,0,",
         {false, false, false},
         {"00:20", "00:10", "00:05"}},
        {"race, no table",
         20,
         2,
         0,
         60,
         75,
         90,
         nullptr,
         {false, false, false},
         {"01:00", "01:15", "01:30"}},
        {"stages read their stage",
         12,
         1,
         4,
         20,
         10,
         5,
         "0,0,15,0,0,0,",
         {false, true, true},
         {"00:20", "", ""}},
    };
    for (const auto& c : cases) {
        Scene scene(c.mode, c.area, c.stage);
        // Thresholds are filed like the keys: by stage for mode 12, by area otherwise.
        scene.SetThresholds(0, c.mode, c.mode == 12 ? c.stage : c.area, c.t1, c.t2, c.t3);
        if (c.stored) scene.store().set_string(scene.Key(), c.stored);
        // No load follows the write above, so the trophy row has to read the store itself.
        scene.board->Trophyloader();
        const engine::Ref<engine::Text> labels[3] = {scene.board->tier1ThresholdLabel,
                                                     scene.board->tier2ThresholdLabel,
                                                     scene.board->tier3ThresholdLabel};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(scene.board->trophyObjects[k]->active_self(), c.reached[k]) << c.what << k;
            EXPECT_EQ(labels[k]->object().active_self(), !c.reached[k]) << c.what << k;
            // A reached tier's label is switched off, so its text does not matter.
            if (!c.reached[k]) {
                EXPECT_EQ(labels[k]->text(), c.labels[k]) << c.what << k;
            }
        }
    }
}

TEST(LeaderBoard, TrophyRowOfOtherModesChangesNothing) {
    Scene scene(1, 2);
    scene.SetThresholds(0, 1, 2, 60, 75, 90);
    scene.store().set_string(scene.Key(), "0,0,70,");
    // One trophy is switched off by hand and the next is left on; both states have to survive the
    // call.
    scene.board->trophyObjects[0]->set_active(false);
    scene.board->Trophyloader();
    EXPECT_EQ(scene.board->tier1Threshold, 60.0f);  // thresholds are taken in free roam
    EXPECT_FALSE(scene.board->trophyObjects[0]->active_self());
    EXPECT_TRUE(scene.board->trophyObjects[1]->active_self());
}

// A difficulty stored outside 0..2 is read as the nearest one, for the thresholds and the key.
TEST(LeaderBoard, AStoredDifficultyOutsideItsRangeIsReadAsTheNearest) {
    // 3 is above the range and becomes 2, -5 is below it and becomes 0.
    for (const auto [stored, used] : {std::pair{3, 2}, std::pair{-5, 0}}) {
        SCOPED_TRACE(stored);
        Scene odd(4, 2, 0, stored);
        odd.SetThresholds(used, 4, 2, 61, 76, 91);
        // A wrong value is put in first, so the 61 below can only come from Trophyloader reading
        // the thresholds of the corrected difficulty.
        odd.board->tier1Threshold = 11;
        odd.board->Trophyloader();
        EXPECT_EQ(odd.board->tier1Threshold, 61.0f);
        EXPECT_EQ(odd.board->difficulty, used);
        odd.board->Record(0, 0, 42.0f);
        // The run must be saved under the corrected difficulty and leave no table under the raw
        // one; otherwise loading and saving would use different keys.
        EXPECT_NE(odd.store().get_string(StoreKeys::EventKey(4, 2, used, StoreKeys::leaderboardTableSuffix)), "");
        EXPECT_FALSE(odd.store().has_key(StoreKeys::EventKey(4, 2, stored, StoreKeys::leaderboardTableSuffix)));
    }
}

}  // namespace
