/*
 * Copies constant tables of texts and thresholds into the component's public grids and answers
 * checked lookups on them. Fill works out the time limits when a game mode is known, then copies
 * the texts, spreads the threshold lines into source rows, and builds the grids by game mode from
 * those rows. The source rows must therefore be filled before the grids. The static sheet lookups
 * read the constants directly and work without a filled component, while the target lookup reads
 * the source rows and needs Fill first.
 */
#include "game/data/level_data_tables.h"

#include "engine/core/world.h"
#include "game/state/game_state.h"

#include "engine/core/missing.h"

#include <string_view>

namespace {

using T = LevelDataTables;
using Tiers = std::array<float, T::tierCount>;

// One difficulty of one data row. Values are held as areas[area][tier - 1], the reverse of the
// filled tables, where the tier comes before the area.
struct ThresholdLine {
    int dataRow;
    int gameMode;
    int difficulty;
    std::array<Tiers, T::areaCount> areas;
};

#include "game/data/level_data_thresholds.inc"

// Lines of the variants that are said (the fourth is never said).
constexpr int spokenVariants = 3;
using CommentLines = std::array<std::array<std::string_view, spokenVariants>,
                                T::gameModeCount>;
using IntroLines = std::array<std::array<std::string_view, T::areaCount>,
                              spokenVariants>;

// An entry with its own index, so a list can have gaps.
struct ListLine {
    int index;
    std::string_view text;
};

#include "game/data/level_data_texts.inc"

// Pairs a member grid with the constant lines that fill it, so that FillTexts can treat the grids
// alike. A comment grid without an entry in commentSources is not filled.
struct CommentSource {
    T::CommentGrid T::*grid;
    const CommentLines* lines;
};

constexpr CommentSource commentSources[] = {
    {&T::obstacleRaceWinComments, &obstacleRaceWin},
    {&T::obstacleRaceLoseComments, &obstacleRaceLose},
    {&T::raceWinComments, &raceWin},
    {&T::raceLoseComments, &raceLose},
    {&T::checkpointRaceWinComments, &checkpointRaceWin},
    {&T::checkpointRaceLoseComments, &checkpointRaceLose},
    {&T::flightWinComments, &flightWin},
    {&T::flightLoseComments, &flightLose},
    {&T::jumpDuelWinComments, &jumpDuelWin},
    {&T::jumpDuelLoseComments, &jumpDuelLose},
    {&T::crouchDuelWinComments, &crouchDuelWin},
    {&T::crouchDuelLoseComments, &crouchDuelLose},
    {&T::crouchDuelBWinComments, &crouchDuelBWin},
    {&T::crouchDuelBLoseComments, &crouchDuelBLose},
    {&T::jumpDuelBWinComments, &jumpDuelBWin},
    {&T::jumpDuelBLoseComments, &jumpDuelBLose},
    {&T::situpDuelWinComments, &situpDuelWin},
    {&T::situpDuelLoseComments, &situpDuelLose},
};

// The same pairing for the offer lines, whose grids are indexed by variant first and area second.
struct IntroSource {
    T::IntroGrid T::*grid;
    const IntroLines* lines;
};

constexpr IntroSource introSources[] = {
    {&T::introLinesObstacleRace, &obstacleRaceIntro},
    {&T::introLinesRace, &raceIntro},
    {&T::introLinesCheckpointRace, &checkpointRaceIntro},
    {&T::introLinesJumpDuel, &jumpDuelIntro},
    {&T::introLinesCrouchDuel, &crouchDuelIntro},
    {&T::introLinesCrouchDuelB, &crouchDuelBIntro},
    {&T::introLinesJumpDuelB, &jumpDuelBIntro},
    {&T::introLinesSitupDuel, &situpDuelIntro},
    {&T::introLinesFlight, &flightIntro},
};

// Lists set only their own entries; a scene may have put lines of its own in the others.
template <std::size_t size, std::size_t count>
void SetLines(std::array<std::string, size>& list, const ListLine (&lines)[count]) {
    // The checked access makes an index beyond the list throw engine::Missing instead of writing
    // outside it.
    for (const ListLine& line : lines) engine::at(list, line.index) = line.text;
}

// Marks a mode without a data row. It must be tested for before the value is used as an index.
constexpr int noRow = -1;

// The data row each row of the threshold grids copies, by game mode; unset, free roam, the
// second ring flight and free flight have no thresholds.
constexpr std::array<int, T::gameModeCount> gridDataRow = {
    noRow, noRow, 0, 1, 2, 3, 4, 5, 6, 7, 8, noRow, 9, 10, 11, 12, 13, noRow, 2, 1, 2, 3};

// Every line of values belongs to the data row its game mode's grid row copies.
constexpr bool LinesMatchTheirModes() {
    // Modes may share a row, so a line for data row 2 passes with game mode 4, 18 or 20. A game
    // mode outside the array is no constant expression and does not compile either.
    for (const ThresholdLine& line : thresholdLines)
        if (gridDataRow[line.gameMode] != line.dataRow) return false;
    return true;
}
// A line filed under the wrong row stops the build, before wrong values could reach the grids.
static_assert(LinesMatchTheirModes());

// The data row an event takes its target from, by game mode: as the grids, except that mode 18
// takes none.
constexpr std::array<int, T::gameModeCount> targetDataRow = {
    noRow, noRow, 0, 1, 2, 3, 4, 5, 6, 7, 8, noRow, 9, 10, 11, 12, 13, noRow, noRow, 1, 2, 3};

// Count-down seconds in every area for the modes played against a fixed clock; every other mode
// gives area i the limit 10 + 5 i.
std::optional<int> FixedTimeLimit(int mode) {
    switch (mode) {
        case 16: return 40;
        case 12: case 14: case 15: return 30;
        case 2: case 11: return 10;
        default: return std::nullopt;
    }
}

using GridMember = T::ThresholdGrid T::*;

// The position in this table decides which grid is found: difficulty first, then tier - 1. Entries
// must keep that order.
constexpr std::array<std::array<GridMember, T::tierCount>,
                     T::difficultyCount>
    thresholdGrids = {{
        {&T::thresholdsD0T1, &T::thresholdsD0T2, &T::thresholdsD0T3},
        {&T::thresholdsD1T1, &T::thresholdsD1T2, &T::thresholdsD1T3},
        {&T::thresholdsD2T1, &T::thresholdsD2T2, &T::thresholdsD2T3},
    }};

// Tiers count from 1, so tier 1 reads element 0, and tier 0 or 4 falls outside the table and
// throws.
GridMember GridOf(int difficulty, int tier) {
    return engine::at(engine::at(thresholdGrids, difficulty), tier - 1);
}

}  // namespace

void LevelDataTables::on_create() {
    // A disabled game state counts too, so its mode still chooses the time limits.
    auto state = world().find_object_of_type<GameState>(engine::Find::IncludeDisabled);
    Fill(state ? std::optional<int>(state->gameMode) : std::nullopt);
}

void LevelDataTables::Fill(std::optional<int> currentGameMode) {
    // Without a game state there is no mode to work the time limits out from; everything else
    // is a constant of the game and is filled all the same.
    if (currentGameMode) {
        // The mode is stored first because FillTimeLimits reads it from the member.
        gameMode = *currentGameMode;
        FillTimeLimits();
    }
    FillTexts();
    // FillThresholdGrids copies from the rows written here, so this call has to come before it.
    FillSourceRows();
    FillThresholdGrids();
}

void LevelDataTables::FillTimeLimits() {
    for (int area = 0; area < areaCount; ++area) timeLimits[area] = SheetTimeLimit(gameMode, area);
}

void LevelDataTables::FillTexts() {
    // Only variants 0 to 2 are written. The constant tables have no fourth variant, so the loop
    // must not run to variantCount.
    for (const CommentSource& source : commentSources)
        for (int row = 0; row < gameModeCount; ++row)
            for (int variant = 0; variant < spokenVariants; ++variant)
                (this->*source.grid)[row][variant] = (*source.lines)[row][variant];
    for (const IntroSource& source : introSources)
        for (int variant = 0; variant < spokenVariants; ++variant)
            for (int area = 0; area < areaCount; ++area)
                (this->*source.grid)[variant][area] = (*source.lines)[variant][area];
    SetLines(challengeLockLines, challengeLockTexts);
    SetLines(helpLines, helpTexts);
    SetLines(challengeWinLines, challengeWinTexts);
    SetLines(challengeLoseLines, challengeLoseTexts);
    SetLines(dialogLines, dialogTexts);
}

// Turns each line's area-then-tier values into tier-then-area rows: for difficulty 1 and data row
// 2, areas[4][0] lands in thresholdSourceRows[1][0][2][4]. Keep one line per difficulty and data
// row: with two, the last would win here but the first in SheetThreshold.
void LevelDataTables::FillSourceRows() {
    for (const ThresholdLine& line : thresholdLines)
        for (int tier = 0; tier < tierCount; ++tier)
            for (int area = 0; area < areaCount; ++area)
                thresholdSourceRows[line.difficulty][tier][line.dataRow][area] =
                    line.areas[area][tier];
}

void LevelDataTables::FillThresholdGrids() {
    for (int difficulty = 0; difficulty < difficultyCount; ++difficulty)
        for (int tier = 1; tier <= tierCount; ++tier) {
            ThresholdGrid& grid = this->*GridOf(difficulty, tier);
            for (int mode = 0; mode < gameModeCount; ++mode) {
                const int row = gridDataRow[mode];
                // Modes that share a data row get equal copies, as modes 3 and 19 do from row 1.
                // Modes without one are skipped and keep the zeros their grids start with.
                if (row != noRow) grid[mode] = thresholdSourceRows[difficulty][tier - 1][row];
            }
        }
}

int LevelDataTables::TimeLimit(int area) const { return engine::at(timeLimits, area); }

const LevelDataTables::ThresholdGrid& LevelDataTables::Thresholds(int difficulty,
                                                                  int tier) const {
    return this->*GridOf(difficulty, tier);
}

float LevelDataTables::Threshold(int difficulty, int tier, int mode, int area) const {
    return engine::at(engine::at(Thresholds(difficulty, tier), mode), area);
}

float LevelDataTables::SourceValue(int difficulty, int tier, int dataRow, int area) const {
    const auto& rows = engine::at(engine::at(thresholdSourceRows, difficulty), tier - 1);
    return engine::at(engine::at(rows, dataRow), area);
}

// Searches the constant lines instead of the filled rows. A difficulty that no line carries gives
// 0, while a mode outside 0..21 throws. Area and tier are checked only once a line has matched.
float LevelDataTables::SheetThreshold(int difficulty, int tier, int mode, int area) {
    const int row = engine::at(gridDataRow, mode);
    for (const ThresholdLine& line : thresholdLines)
        if (line.dataRow == row && line.difficulty == difficulty)
            return engine::at(engine::at(line.areas, area), tier - 1);
    return 0.0f;
}

// Mode 3 has no fixed limit, so area 0 gets 10 seconds and area 9 gets 55. Mode 16 gets 40 in
// every area.
int LevelDataTables::SheetTimeLimit(int mode, int area) { return FixedTimeLimit(mode).value_or(10 + 5 * area); }

std::optional<int> LevelDataTables::TargetDataRow(int mode) {
    const int row = engine::at(targetDataRow, mode);
    if (row == noRow) return std::nullopt;
    return row;
}

// Mode 20 with index 3 reads data row 2, thus thresholdSourceRows[0][0][2][3]. A mode without a
// target throws instead of returning 0, which could pass for a real target.
float LevelDataTables::Target(int mode, int index) const {
    const std::optional<int> row = TargetDataRow(mode);
    if (!row) throw engine::Missing("no target for game mode " + std::to_string(mode));
    return SourceValue(0, 1, *row, index);
}

// Takes an event number, not a game mode. Callers must check for nullptr before passing the grid
// on to Line.
const LevelDataTables::IntroGrid* LevelDataTables::IntroLinesFor(int eventNumber) const {
    switch (eventNumber) {
        case 2: case 11: return &introLinesFlight;
        case 3: return &introLinesObstacleRace;
        case 4: return &introLinesRace;
        case 5: return &introLinesCheckpointRace;
        case 6: return &introLinesJumpDuel;
        case 7: return &introLinesCrouchDuel;
        case 8: return &introLinesCrouchDuelB;
        case 9: return &introLinesJumpDuelB;
        case 10: return &introLinesSitupDuel;
        default: return nullptr;
    }
}

// The row comes before the variant here, but the overload for offer lines takes the variant first.
// Both take two ints, so swapped arguments still compile.
const std::string& LevelDataTables::Line(const CommentGrid& grid, int row, int variant) {
    return engine::at(engine::at(grid, row), variant);
}

const std::string& LevelDataTables::Line(const IntroGrid& grid, int variant, int area) {
    return engine::at(engine::at(grid, variant), area);
}

const std::string& LevelDataTables::ChallengeLockLine(int index) const {
    return engine::at(challengeLockLines, index);
}

const std::string& LevelDataTables::HelpLine(int index) const {
    return engine::at(helpLines, index);
}

// The list has 17 entries, so modes 17 to 21 throw although they are valid game modes elsewhere.
const std::string& LevelDataTables::ChallengeWinLine(int mode) const {
    return engine::at(challengeWinLines, mode);
}

const std::string& LevelDataTables::ChallengeLoseLine(int mode) const {
    return engine::at(challengeLoseLines, mode);
}

const std::string& LevelDataTables::DialogLine(int index) const {
    return engine::at(dialogLines, index);
}
