#pragma once
// The data sheet of every event, by game mode (0..21) and area (0..9): the count-down time
// limit of each area, the trophy thresholds of every mode and area per difficulty and tier, the
// data rows they come from (which also give each event's target), and the lines that hosts, help
// points and the event dialog say.
//
// The sheet is filled once by Fill when its scene loads and only read afterwards. Readers may
// index the public tables directly or use the checked accessors, which throw engine::Missing
// for an index outside a table.

#include <array>
#include <optional>
#include <string>

#include "engine/core/component.h"

class LevelDataTables : public engine::Component {
public:
    static constexpr int gameModeCount = 22;
    static constexpr int areaCount = 10;
    static constexpr int difficultyCount = 3;
    static constexpr int tierCount = 3;
    static constexpr int dataRowCount = 14;
    static constexpr int variantCount = 4;

    /// [game mode][variant]: rows are areas 0..9, plus game modes 13 and 15 in the obstacle-race
    /// tables; variant 3 is never read.
    using CommentGrid = std::array<std::array<std::string, variantCount>, gameModeCount>;
    /// [variant][area]; variant 3 is never read.
    using IntroGrid = std::array<std::array<std::string, areaCount>, variantCount>;
    /// [game mode][area].
    using ThresholdGrid = std::array<std::array<float, areaCount>, gameModeCount>;
    /// One value per area.
    using AreaRow = std::array<float, areaCount>;
    /// [difficulty][tier - 1][data row].
    using SourceRows =
        std::array<std::array<std::array<AreaRow, dataRowCount>, tierCount>, difficultyCount>;

    // Host end comments after a won (Win) or lost (Lose) event, by [area, variant].
    CommentGrid obstacleRaceWinComments{}, obstacleRaceLoseComments{};
    CommentGrid raceWinComments{}, raceLoseComments{};
    CommentGrid checkpointRaceWinComments{}, checkpointRaceLoseComments{};
    CommentGrid flightWinComments{}, flightLoseComments{};
    CommentGrid jumpDuelWinComments{}, jumpDuelLoseComments{};
    CommentGrid crouchDuelWinComments{}, crouchDuelLoseComments{};
    CommentGrid crouchDuelBWinComments{}, crouchDuelBLoseComments{};
    CommentGrid jumpDuelBWinComments{}, jumpDuelBLoseComments{};
    CommentGrid situpDuelWinComments{}, situpDuelLoseComments{};

    // Trophy thresholds by [game mode, area]: D is the difficulty, T the tier (1 the top trophy).
    ThresholdGrid thresholdsD0T1{}, thresholdsD0T2{}, thresholdsD0T3{};
    ThresholdGrid thresholdsD1T1{}, thresholdsD1T2{}, thresholdsD1T3{};
    ThresholdGrid thresholdsD2T1{}, thresholdsD2T2{}, thresholdsD2T3{};

    /// Count-down seconds of an event in each area, worked out from `gameMode` at Fill.
    std::array<int, areaCount> timeLimits{};

    // The host's offer line before an open event, by [variant, area].
    IntroGrid introLinesObstacleRace{}, introLinesRace{}, introLinesCheckpointRace{};
    IntroGrid introLinesJumpDuel{}, introLinesCrouchDuel{}, introLinesCrouchDuelB{};
    IntroGrid introLinesJumpDuelB{}, introLinesSitupDuel{}, introLinesFlight{};

    /// For challenge k = game mode - 12: [2k] ends the notice while it is locked, [2k + 1] offers
    /// it once it is open.
    std::array<std::string, 10> challengeLockLines{};
    /// By help number - 20; the lift point uses 100, 101 and 102.
    std::array<std::string, 120> helpLines{};
    /// The rows of values that the threshold grids and the event targets come from.
    SourceRows thresholdSourceRows{};
    /// Host end comments after a challenge, by game mode.
    std::array<std::string, 17> challengeWinLines{}, challengeLoseLines{};
    /// Notices of the event dialog; entry 0 also tells that an event is not open yet.
    std::array<std::string, 16> dialogLines{};
    /// The game mode held when the sheet was filled; it chose the time limits.
    int gameMode = 0;

    /// Fills the sheet. `currentGameMode` is the game state's mode, or nothing when there is no
    /// game state: then `gameMode` and `timeLimits` keep their zeros and every constant table is
    /// still filled. Entries of the one-line lists that hold no line of the game keep whatever
    /// the scene set.
    void Fill(std::optional<int> currentGameMode);
    /// At creation with its scene: fills the sheet from the game state's mode (found by type).
    void on_create() override;

    /// The count-down seconds of `area`.
    int TimeLimit(int area) const;
    /// The threshold grid of difficulty 0..2 and tier 1..3.
    const ThresholdGrid& Thresholds(int difficulty, int tier) const;
    float Threshold(int difficulty, int tier, int mode, int area) const;
    /// One value of a data row.
    float SourceValue(int difficulty, int tier, int dataRow, int area) const;
    /// The trophy threshold of tier 1..3 of `mode` in `area` as the sheet holds it, without a
    /// filled sheet (the world's courses are laid out by it); 0 for a mode without thresholds.
    static float SheetThreshold(int difficulty, int tier, int mode, int area);
    /// The count-down seconds of `mode` in `area` as the sheet sets them.
    static int SheetTimeLimit(int mode, int area);
    /// The data row that an event of `mode` takes its target from, or nothing for the modes
    /// without a target (0, 1, 11, 17, 18).
    static std::optional<int> TargetDataRow(int mode);
    /// The target of an event of `mode`: element `index` of its difficulty-0, tier-1 data row,
    /// whatever the stored difficulty.
    float Target(int mode, int index) const;

    /// The offer table of event number 2..11, or nullptr for any other number.
    const IntroGrid* IntroLinesFor(int eventNumber) const;
    static const std::string& Line(const CommentGrid& grid, int row, int variant);
    static const std::string& Line(const IntroGrid& grid, int variant, int area);
    const std::string& ChallengeLockLine(int index) const;
    const std::string& HelpLine(int index) const;
    const std::string& ChallengeWinLine(int mode) const;
    const std::string& ChallengeLoseLine(int mode) const;
    const std::string& DialogLine(int index) const;

private:
    void FillTimeLimits();
    void FillTexts();
    void FillSourceRows();
    void FillThresholdGrids();
};
