/*
 * Checks the tables that LevelDataTables builds in Fill: thresholds by difficulty, tier, mode and
 * area, plus a time limit and a target per area. Fill comes first in each test, since its argument
 * decides the time limits. The threshold tests go from literal cells to sums over the source rows,
 * then to the mapping from source rows to mode grids, so a failure shows whether a number or a
 * copy is wrong. Difficulty, mode, area and data row count from 0, but tier counts from 1.
 */
#include "game/data/level_data_tables.h"

#include "engine/core/missing.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using Tables = LevelDataTables;

// GoogleTest builds a new fixture for each test, so a test may overwrite the tables without
// affecting the next one.
class FilledThresholds : public ::testing::Test {
protected:
    void SetUp() override { tables.Fill(1); }
    Tables tables;
};

// Cells of the trophy thresholds as tuned, tiers 1/2/3, among them every cell whose tiers break
// the order of their neighbours.
struct Cell {
    int difficulty, mode, area;
    float tier1, tier2, tier3;
};

// Read {1, 3, 9, 383, 385, 388} as difficulty 1, mode 3, area 9: tier 1 is 383, tier 2 is 385,
// tier 3 is 388. Tiers may rise, fall, or do neither (1045, 1048, 1041), so sorting them or
// assuming an order breaks these cells.
constexpr Cell quotedCells[] = {
    {0, 3, 0, 45, 47, 50},        {0, 3, 9, 191, 194, 197},     {1, 3, 9, 383, 385, 388},
    {1, 2, 3, 5, 4, 2},           {0, 2, 0, 5, 3, 2},           {2, 2, 9, 5, 3, 2},
    {2, 4, 7, 342, 245, 248},     {0, 5, 7, 1045, 1048, 1041},  {2, 5, 8, 2508, 2511, 2414},
    {1, 9, 7, 54, 56, 54},        {2, 4, 2, 288, 291, 294},     {2, 6, 9, 120, 119, 117},
    {1, 8, 4, 54, 52, 48},        {2, 9, 2, 39, 28, 27},        {2, 9, 4, 57, 57, 56},
    {1, 12, 0, 59, 59, 59},       {2, 12, 1, 25, 20, 10},       {0, 13, 0, 0, 11, 111},
    {1, 13, 1, 11, 11, 11},       {0, 13, 3, 90, 60, 30},       {0, 14, 6, 30, 25, 10},
    {0, 15, 2, 5, 5, 140},        {1, 15, 3, 85, 120, 5},       {0, 15, 6, 3, 160, 200},
    {2, 16, 0, 100, 80, 60},      {0, 16, 2, 30, 25, 10},       {1, 5, 4, 2555, 2558, 2561},
    {2, 5, 9, 5088, 5091, 5094},  {2, 7, 0, 24, 23, 22},        {1, 7, 9, 100, 52, 44},
    {2, 10, 0, 27, 26, 25},       {0, 6, 0, 9, 8, 7},           {2, 16, 9, 160, 250, 280},
    // Reversed and unused race rows copy the forward rows.
    {0, 19, 9, 191, 194, 197},    {2, 20, 7, 342, 245, 248},    {0, 18, 7, 114, 117, 121},
    {0, 21, 7, 1045, 1048, 1041},
};

TEST_F(FilledThresholds, QuotedThresholdCellsAreHeldExactly) {
    for (const Cell& c : quotedCells) {
        SCOPED_TRACE(testing::Message() << "d" << c.difficulty << " mode " << c.mode << " area "
                                        << c.area);
        EXPECT_EQ(tables.Threshold(c.difficulty, 1, c.mode, c.area), c.tier1);
        EXPECT_EQ(tables.Threshold(c.difficulty, 2, c.mode, c.area), c.tier2);
        EXPECT_EQ(tables.Threshold(c.difficulty, 3, c.mode, c.area), c.tier3);
    }
    // Reading the grids directly ties their names to the accessor: the D digit is the difficulty,
    // the T digit the tier, and the indexes are mode, then area. thresholdsD1T3[2][3] is thus the
    // last number of {1, 2, 3, 5, 4, 2}.
    EXPECT_EQ(tables.thresholdsD0T1[3][0], 45.f);
    EXPECT_EQ(tables.thresholdsD1T3[2][3], 2.f);
    EXPECT_EQ(tables.thresholdsD2T2[20][7], 245.f);
}

// Sum over data rows r and areas a of value x (10 r + a + 1), per difficulty and tier: a
// transcription slip anywhere in the 1,260 values, or two swapped cells, changes it.
TEST_F(FilledThresholds, EveryDataRowValueMatchesItsWeightedSum) {
    constexpr std::array<std::array<double, 3>, 3> weighted = {{
        {855733, 1036093, 1173959},
        {1346871, 1567260, 1736239},
        {1836010, 2063872, 2250037},
    }};
    // The plain sums catch errors that cancel out under the weights: 2 too much at weight 1 and 1
    // too little at weight 2 leave the weighted sum alone but shift this one by 1.
    constexpr std::array<std::array<double, 3>, 3> plain = {{
        {14955, 16382, 17536},
        {27034, 28826, 30272},
        {38934, 40821, 42400},
    }};
    for (int d = 0; d < 3; ++d)
        for (int t = 1; t <= 3; ++t) {
            double w = 0, p = 0;
            for (int r = 0; r < Tables::dataRowCount; ++r)
                for (int a = 0; a < Tables::areaCount; ++a) {
                    const double v = tables.SourceValue(d, t, r, a);
                    // With ten areas to a row each cell has its own weight: row 0 takes 1 to 10,
                    // row 1 starts at 11. Whole numbers of this size add exactly in a double, so
                    // the sums can be compared with no tolerance.
                    w += v * (10 * r + a + 1);
                    p += v;
                }
            EXPECT_EQ(w, weighted[d][t - 1]) << "d" << d << " t" << t;
            EXPECT_EQ(p, plain[d][t - 1]) << "d" << d << " t" << t;
        }
}

// The data row each grid row copies; rows 0, 1, 11 and 17 stay zero.
constexpr std::array<std::optional<int>, 22> gridRowSource = {
    std::nullopt, std::nullopt, 0, 1, 2, 3, 4, 5, 6, 7, 8, std::nullopt,
    9,  10, 11, 12, 13, std::nullopt, 2, 1, 2, 3};

TEST_F(FilledThresholds, GridsCopyTheirDataRowsOfTheSameDifficultyAndTier) {
    for (int d = 0; d < 3; ++d)
        for (int t = 1; t <= 3; ++t)
            for (int mode = 0; mode < Tables::gameModeCount; ++mode)
                for (int a = 0; a < Tables::areaCount; ++a) {
                    const auto row = gridRowSource[mode];
                    // A mode with no source row must read as 0 here, not throw.
                    const float expected = row ? tables.SourceValue(d, t, *row, a) : 0.f;
                    EXPECT_EQ(tables.Threshold(d, t, mode, a), expected)
                        << "d" << d << " t" << t << " mode " << mode << " area " << a;
                }
    // Row 18 holds the race values, not the obstacle race's.
    EXPECT_EQ(tables.thresholdsD1T1[18], tables.thresholdsD1T1[4]);
    EXPECT_NE(tables.thresholdsD1T1[18], tables.thresholdsD1T1[3]);
}

TEST_F(FilledThresholds, GridsAreCopiesOfTheirRows) {
    // This changes data row 1, the source of mode 3, after the fill. A grid that referred to its
    // source would now read 999.
    tables.thresholdSourceRows[0][0][1][0] = 999;
    EXPECT_EQ(tables.thresholdsD0T1[3][0], 45.f);
}

TEST(LevelDataTables, TimeLimitsFollowTheModeHeldAtFill) {
    const std::array<int, 10> rising = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55};
    for (int mode = 0; mode < Tables::gameModeCount; ++mode) {
        // New tables for each mode, so no limit from the previous fill can satisfy the check.
        Tables tables;
        tables.Fill(mode);
        EXPECT_EQ(tables.gameMode, mode);
        for (int a = 0; a < Tables::areaCount; ++a) {
            int expected = rising[a];
            if (mode == 16) expected = 40;
            if (mode == 12 || mode == 14 || mode == 15) expected = 30;
            if (mode == 2 || mode == 11) expected = 10;
            EXPECT_EQ(tables.TimeLimit(a), expected) << "mode " << mode << " area " << a;
        }
    }
}

TEST(LevelDataTables, TimeLimitsStayAsFilledWhenTheModeChangesLater) {
    Tables tables;
    // Filled for mode 1, area 9 holds 10 + 45 = 55; a fill for mode 11 would give 10 there.
    tables.Fill(1);
    // An event of mode 11 started at a host in free roam reads the free-roam limits.
    for (int a = 0; a < Tables::areaCount; ++a) EXPECT_EQ(tables.timeLimits[a], 10 + 5 * a);
}

TEST_F(FilledThresholds, TargetsComeFromTheDifficultyZeroTopTierRowOfTheMode) {
    const struct {
        int mode;
        std::optional<int> row;
    } cases[] = {
        {0, std::nullopt}, {1, std::nullopt}, {2, 0},  {3, 1},   {4, 2},
        {5, 3},            {6, 4},            {7, 5},  {8, 6},   {9, 7},
        {10, 8},           {11, std::nullopt}, {12, 9}, {13, 10}, {14, 11},
        {15, 12},          {16, 13},          {17, std::nullopt}, {18, std::nullopt},
        {19, 1},           {20, 2},           {21, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(Tables::TargetDataRow(c.mode), c.row);
        // Unlike the grids, Target throws for a mode without a row. Mode 18 shows the difference:
        // its grid copies data row 2, yet it has no target. The continue also keeps the empty
        // optional from being dereferenced below.
        if (!c.row) {
            EXPECT_THROW(tables.Target(c.mode, 0), engine::Missing);
            continue;
        }
        for (int i = 0; i < Tables::areaCount; ++i)
            EXPECT_EQ(tables.Target(c.mode, i), tables.thresholdSourceRows[0][0][*c.row][i]);
    }
    // The loop compares one table with another, so these literals fix the actual tier: mode 6,
    // area 0 holds 9, 8, 7, and the target is the tier 1 value.
    EXPECT_EQ(tables.Target(6, 0), 9.f);
    EXPECT_EQ(tables.Target(19, 9), 191.f);
    EXPECT_EQ(tables.Target(21, 7), 1045.f);
    EXPECT_EQ(tables.Target(16, 2), 30.f);
}

// Each call puts one index just outside its range and keeps the others valid, so the throw can
// only come from that index.
TEST_F(FilledThresholds, IndexesOutsideTheTablesAreMissing) {
    EXPECT_THROW(tables.Threshold(3, 1, 3, 0), engine::Missing);
    EXPECT_THROW(tables.Threshold(-1, 1, 3, 0), engine::Missing);
    EXPECT_THROW(tables.Threshold(0, 0, 3, 0), engine::Missing);
    EXPECT_THROW(tables.Threshold(0, 4, 3, 0), engine::Missing);
    EXPECT_THROW(tables.Threshold(0, 1, 22, 0), engine::Missing);
    EXPECT_THROW(tables.Threshold(0, 1, 3, 10), engine::Missing);
    EXPECT_THROW(tables.SourceValue(0, 1, 14, 0), engine::Missing);
    EXPECT_THROW(tables.Target(6, 10), engine::Missing);
    EXPECT_THROW(tables.Target(22, 0), engine::Missing);
    EXPECT_THROW(tables.TimeLimit(10), engine::Missing);
    EXPECT_THROW(tables.TimeLimit(-1), engine::Missing);
}

TEST(LevelDataTables, WithoutGameStateOnlyTheTimeLimitsStayZero) {
    Tables tables;
    tables.Fill(std::nullopt);
    // Fill(0) leaves the same mode, so the limits tell the two apart: it gives area 0 a limit of
    // 10, not 0.
    EXPECT_EQ(tables.gameMode, 0);
    for (int a = 0; a < Tables::areaCount; ++a) EXPECT_EQ(tables.timeLimits[a], 0);
    EXPECT_EQ(tables.thresholdsD0T1[3][0], 45.f);
    EXPECT_EQ(tables.thresholdsD2T3[16][0], 60.f);
    EXPECT_EQ(tables.Target(6, 0), 9.f);
}

}  // namespace
