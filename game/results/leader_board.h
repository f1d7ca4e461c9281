#pragma once
// The leaderboard of the current event (one game mode, area or stage, and difficulty): every run
// ever recorded for it, best first by the mode's order, kept in the settings store as one text
// value. It also draws the first ten runs into text rows and shows the event's trophy row.
//
// Stored value: the head text, then for each run its score, second score and time, each followed
// by the separator (the comma), numbers culture-free. Readers split at every comma and take the
// whole triples. The first run of a stored value is the event's best, which the results board,
// the trophy row and the event display rely on.
//
// A leaderboard whose scene gives it no display (the world scene's, which only records) skips
// the drawing; a display part that was set and has gone ends the call as everything does.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/results/leader_board_entry.h"
#include "game/results/result_texts.h"
#include "game/state/scene_names.h"
#include "game/state/store_keys.h"

class LevelDataTables;

class LeaderBoard : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using Entries = std::vector<LeaderBoardEntry>;

    /// How a mode ranks its runs.
    enum class Order {
        TimeHighestFirst,   ///< count-down runs and challenges: most time left first
        TimeLowestFirst,    ///< races: lowest time first, a time of 0 behind every other
        ScoreHighestFirst,  ///< duels
        ScoreLowestFirst,   ///< every other mode
    };

    static constexpr char separator = ',';

    // --- The table ----------------------------------------------------------------------------
    Entries entries;
    /// Copies of the game state and the stored difficulty, taken by each operation.
    int gameMode = 0, area = 0, stage = 0, difficulty = 0;

    // --- Display ------------------------------------------------------------------------------
    /// Children 0, 1, 2 ... are the rows, each with a text label.
    ObjectRef scoreColumn, secondScoreColumn, timeColumn;
    int rowsShown = 10;
    int filledRows = 0;
    /// Trophy display of tier 1, 2, 3 (index 0 is tier 1, the best).
    std::array<ObjectRef, 3> trophyObjects;
    engine::Ref<engine::Text> tier1ThresholdLabel, tier2ThresholdLabel, tier3ThresholdLabel;
    float tier1Threshold = 0.0f, tier2Threshold = 0.0f, tier3Threshold = 0.0f;
    int bestScore = 0;
    float bestTime = 0.0f;
    engine::Ref<LevelDataTables> levelDataTables;

    std::string gameStateTag{SceneNames::gameStateTag};
    std::string leaderboardHead{StoreKeys::leaderboardHeadText};
    std::string scorePlaceholder{ResultTexts::scorePlaceholder};
    std::string timePlaceholder{ResultTexts::timePlaceholder};
    std::string shortTimeFormat{ResultTexts::shortTimeFormat};
    std::string thresholdTimeFormat{ResultTexts::thresholdTimeFormat};

    /// Loads the current event's table with its display, then the trophy row.
    void on_create() override;

    /// Adds a judged run: re-reads the stored table under the key it saves to, appends the run,
    /// orders and saves. The display is not refreshed.
    void Record(int score, int secondScore, float time);
    /// Replaces the table by the stored table of the current event and refreshes the display.
    void LoadLeaderBoard();
    /// The same without refreshing the display (at an event's start).
    virtual void LoadLeaderBoardbb();
    /// Empties the table in memory; nothing is stored or shown.
    virtual void Endhighscore();
    /// One ordering pass by the current mode, then saves.
    void SortAndSaveLeaderBoard();
    /// Writes the table under the current event's key.
    void SaveLeaderBoard();
    /// Writes the first ten runs into the rows, then refreshes the trophy row.
    void ShowLeaderBoard();
    /// Takes the event's thresholds and stored best run and shows the reached trophies.
    void Trophyloader();
    /// False for a leaderboard that only records (no column and no trophy set in the scene):
    /// its loads and refreshes draw nothing.
    bool HasDisplay() const;

    const engine::HandlerTable* handlers() const override;

    // --- The stored form, shared with the results board --------------------------------------
    static Order OrderOf(int gameMode);
    /// True when the pair (earlier, later) stands the wrong way round for `order`.
    static bool OutOfOrder(Order order, const LeaderBoardEntry& earlier,
                           const LeaderBoardEntry& later);
    /// The key of an event's table: the stage in its area part for PlatformStages.
    static std::string TableKey(int gameMode, int area, int stage, int difficulty);
    /// The stored value of `table` after the head text.
    static std::string ValueText(std::string_view head, const Entries& table);
    /// The whole triples of a stored value; a piece that does not parse reads as 0.
    static Entries ReadTriples(std::string_view value);
    /// The score of a stored value's best run (its first piece), 0 when it does not parse.
    static int BestScore(std::string_view value);
    /// The time of a stored value's best run (its third piece), 0 when the value has fewer
    /// pieces, the piece is the head text or does not parse.
    static float BestTime(std::string_view value);
    /// Whether a best run reaches the tier of `threshold` by the mode's order: duels by a score
    /// at least the threshold, count-down runs by a time left at least the threshold, races by a
    /// time at most the threshold; a time of 0 (no run) reaches none, and a mode without an
    /// order of its own no tier.
    static bool TierReached(Order order, float threshold, int bestScore, float bestTime);

private:
    void ReadContext();
    void ReadContextMode();
    std::string CurrentKey() const;
    /// Fills `entries` from the store: false when the stored value holds no whole triple.
    bool LoadStored();
    void ShowRows();
    void ShowTrophies();
};
