/*
 * Keeps the run history of each event as one text value in the store, best run first, and shows
 * its top rows and the trophies reached. Recording loads the stored table, appends the run, lifts
 * it to its place and writes the table back; showing fills the rows, then compares the best stored
 * run with the thresholds. Mode, area, stage and difficulty are read again before a key is built,
 * so the key follows the event current at that moment. OrderOf decides which number counts and in
 * which direction, for sorting and trophies alike.
 */
#include "game/results/leader_board.h"

#include <algorithm>
#include <charconv>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "game/data/level_data_tables.h"
#include "game/state/game_mode.h"
#include "game/state/game_state.h"
#include "game/state/time_text.h"

namespace {

// Bit n stands for mode n: the final 4 of 0x17804 is bit 2, so mode 2.
constexpr unsigned timeHighestFirstModes = 0x17804;  // 2, 11, 12, 13, 14, 16
constexpr unsigned timeLowestFirstModes = 0x388000;  // 15, 19, 20, 21 (and 3..5)

// Calls `piece` for each comma-ended piece of `value` until it returns false; the text after the
// last comma is not a piece of its own here.
template <class F>
void ForEachEndedPiece(std::string_view value, F&& piece) {
    std::size_t start = 0;
    for (std::size_t comma = value.find(LeaderBoard::separator); comma != std::string_view::npos;
         comma = value.find(LeaderBoard::separator, start)) {
        if (!piece(value.substr(start, comma - start))) return;
        start = comma + 1;
    }
}

}  // namespace

// --- Stored form ------------------------------------------------------------------------------

LeaderBoard::Order LeaderBoard::OrderOf(int mode) {
    if (mode <= 16 && GameMode::InMask(mode, timeHighestFirstModes)) return Order::TimeHighestFirst;
    if ((mode >= 3 && mode <= 5) || (mode <= 21 && GameMode::InMask(mode, timeLowestFirstModes)))
        return Order::TimeLowestFirst;
    if (mode >= 6 && mode <= 10) return Order::ScoreHighestFirst;
    // Modes that no test above claims, such as 0, 1, 17 and 18, end here; ShowTrophies changes
    // nothing for them.
    return Order::ScoreLowestFirst;
}

// True only if the later run is strictly better, so an equal new run stays below the older one.
// With the lowest time first, 0 followed by 42.5 is out of order, 42.5 followed by 0 is not.
bool LeaderBoard::OutOfOrder(Order order, const LeaderBoardEntry& earlier,
                             const LeaderBoardEntry& later) {
    switch (order) {
        case Order::TimeHighestFirst:
            return later.time > earlier.time;
        case Order::TimeLowestFirst:
            // A time of 0 is a run without a time: it never passes a timed run, so a race
            // recorded with no time cannot push the placeholder row up into the best place.
            return (earlier.time != 0.0f && later.time != 0.0f && later.time < earlier.time) ||
                   (earlier.time == 0.0f && later.time > 0.0f);
        case Order::ScoreHighestFirst:
            return later.score > earlier.score;
        case Order::ScoreLowestFirst:
            return later.score < earlier.score;
    }
    return false;
}

std::string LeaderBoard::TableKey(int mode, int area, int stage, int difficulty) {
    return StoreKeys::EventKey(mode, GameMode::AreaOrStage(mode, area, stage), difficulty,
                               StoreKeys::leaderboardTableSuffix);
}

// Ends each number with a separator, the last one included, because ReadTriples drops text that
// has none after it.
std::string LeaderBoard::ValueText(std::string_view head, const Entries& table) {
    // Written straight into one buffer: the value holds every run ever recorded.
    constexpr std::size_t longestRun = 2 * 12 + 16 + 3;
    // Reserves 43 characters a run: two integers of up to 12, a time of up to 16 and three
    // separators. The time and the separators are written without a check against the end, so
    // longestRun must grow with any longer field.
    std::string value(head.size() + table.size() * longestRun, '\0');
    char* out = value.data();
    char* const end = out + value.size();
    out = std::copy(head.begin(), head.end(), out);
    for (const LeaderBoardEntry& e : table) {
        out = std::to_chars(out, end, e.score).ptr;
        *out++ = separator;
        out = std::to_chars(out, end, e.secondScore).ptr;
        *out++ = separator;
        out = TimeText::WriteFloat(out, e.time);
        *out++ = separator;
    }
    value.resize(static_cast<std::size_t>(out - value.data()));
    return value;
}

// Collects the pieces in threes as score, second score and time. A piece that does not parse
// becomes 0, and an unfinished triple at the end is dropped: seven pieces give two runs.
LeaderBoard::Entries LeaderBoard::ReadTriples(std::string_view value) {
    Entries table;
    // Only a guess at the number of runs; a wrong one costs memory or a reallocation, not
    // correctness.
    table.reserve(value.size() / 8);
    std::string_view fields[3];
    int filled = 0;
    ForEachEndedPiece(value, [&](std::string_view piece) {
        fields[filled++] = piece;
        if (filled == 3) {
            table.emplace_back(TimeText::ParseInt(fields[0]).value_or(0),
                               TimeText::ParseInt(fields[1]).value_or(0),
                               TimeText::ParseFloat(fields[2]).value_or(0.0f));
            filled = 0;
        }
        return true;
    });
    return table;
}

// Reads the first piece alone, since the table is kept best first; a piece that is no number gives
// 0.
int LeaderBoard::BestScore(std::string_view value) {
    const std::vector<std::string_view> pieces = TimeText::Fields(value, separator, 1);
    return pieces.empty() ? 0 : TimeText::ParseInt(pieces[0]).value_or(0);
}

float LeaderBoard::BestTime(std::string_view value) {
    // The best run is the first: no need to split the whole history.
    const std::vector<std::string_view> pieces = TimeText::Fields(value, separator, 3);
    return pieces.size() > 2 && pieces[2] != StoreKeys::leaderboardHeadText
               ? TimeText::ParseFloat(pieces[2]).value_or(0.0f)
               : 0.0f;
}

// Meeting the threshold exactly counts. With the lowest time first, a threshold of 60 is reached
// by 58.2 and by 60, but not by 0, which means that there is no time.
bool LeaderBoard::TierReached(Order order, float threshold, int bestScore, float bestTime) {
    switch (order) {
        case Order::ScoreHighestFirst: return threshold <= static_cast<float>(bestScore);
        case Order::TimeHighestFirst: return bestTime != 0.0f && threshold <= bestTime;
        case Order::TimeLowestFirst: return bestTime != 0.0f && threshold >= bestTime;
        case Order::ScoreLowestFirst: return false;
    }
    return false;
}

// --- Context ----------------------------------------------------------------------------------

void LeaderBoard::ReadContext() {
    GameState& state = *world().find_with_tag(gameStateTag)->get_component<GameState>();
    gameMode = state.gameMode;
    area = state.area;
    stage = state.stage;
    // The difficulty comes from the store, not from the game state.
    difficulty = StoreKeys::Difficulty(world().store());
}

void LeaderBoard::ReadContextMode() {
    gameMode = world().find_with_tag(gameStateTag)->get_component<GameState>()->gameMode;
}

std::string LeaderBoard::CurrentKey() const {
    return TableKey(gameMode, area, stage, difficulty);
}

// --- Store ------------------------------------------------------------------------------------

void LeaderBoard::on_create() {
    LoadLeaderBoard();
    // Matters when LoadStored reads no complete run: LoadLeaderBoard then shows nothing, but the
    // trophies and their labels are still set.
    Trophyloader();
}

bool LeaderBoard::LoadStored() {
    entries.clear();
    ReadContext();
    // The head is also the default, so a missing key and a table saved without runs look alike
    // below.
    const std::string value = world().store().get_string(CurrentKey(), leaderboardHead);
    if (value == leaderboardHead) {
        // One row of zeros stands in for the empty history; the next Record saves it along with
        // the new run.
        entries.emplace_back(0, 0, 0.0f);
        return true;
    }
    // The head text is the start of the first piece (it is empty, so the first score reads).
    entries = ReadTriples(value);
    // False only if the stored value holds no complete triple.
    return !entries.empty();
}

void LeaderBoard::LoadLeaderBoard() {
    // Refreshing once after the last row leaves the display as a refresh after every row would.
    if (LoadStored()) ShowLeaderBoard();
}

// Fills the entries without touching the display.
void LeaderBoard::LoadLeaderBoardbb() {
    LoadStored();
}

void LeaderBoard::Endhighscore() {
    entries.clear();
}

void LeaderBoard::Record(int score, int secondScore, float time) {
    // The stored table is the history of the event: start from it, whatever is in memory.
    LoadStored();
    // The new run has to go last, because the sorting pass lifts it from there.
    entries.emplace_back(score, secondScore, time);
    SortAndSaveLeaderBoard();
}

void LeaderBoard::SortAndSaveLeaderBoard() {
    ReadContextMode();
    const Order order = OrderOf(gameMode);
    // One pass from the end is enough, as only the last entry may be out of place. With the
    // highest time first, 30, 20, 10 and a new 25 swap twice and become 30, 25, 20, 10. A table of
    // one row or none skips the loop.
    for (std::size_t j = entries.size(); j-- > 1;)
        if (OutOfOrder(order, entries[j - 1], entries[j])) std::swap(entries[j - 1], entries[j]);
    SaveLeaderBoard();
}

void LeaderBoard::SaveLeaderBoard() {
    // The key is built from the state at the time of saving, so the state must still name the
    // event the entries were loaded for.
    ReadContext();
    world().store().set_string(CurrentKey(), ValueText(leaderboardHead, entries));
}

// --- Display ----------------------------------------------------------------------------------

bool LeaderBoard::HasDisplay() const {
    // One reference that is set makes the board a display; a board with none can still load and
    // record.
    if (scoreColumn.raw() || secondScoreColumn.raw() || timeColumn.raw()) return true;
    return std::any_of(trophyObjects.begin(), trophyObjects.end(),
                       [](const ObjectRef& t) { return t.raw() != nullptr; });
}

void LeaderBoard::ShowLeaderBoard() {
    if (!HasDisplay()) return;
    ShowRows();
    Trophyloader();
}

void LeaderBoard::ShowRows() {
    GameState& state = *world().find_with_tag(gameStateTag)->get_component<GameState>();
    gameMode = state.gameMode;
    area = state.area;
    // The same modes that OrderOf ranks by highest score: they show two score columns, the others
    // a single time column.
    const bool duelLayout = gameMode >= 6 && gameMode <= 10;
    auto setRow = [](const ObjectRef& column, int row, std::string text) {
        column->child(row).get_component<engine::Text>()->set_text(std::move(text));
    };
    // At most ten runs are shown, while the entries and the store keep the whole history. With
    // three entries, rows 0 to 2 are filled and the rows from 3 up to rowsShown get placeholders,
    // which replaces the texts of a longer table shown before.
    const int n = std::min<int>(static_cast<int>(entries.size()), 10);
    for (int row = n; row < rowsShown; ++row) {
        if (duelLayout) {
            setRow(scoreColumn, row, scorePlaceholder);
            setRow(secondScoreColumn, row, scorePlaceholder);
        } else {
            setRow(timeColumn, row, timePlaceholder);
        }
    }
    filledRows = n;
    for (int row = 0; row < n; ++row) {
        const LeaderBoardEntry& e = entries[static_cast<std::size_t>(row)];
        if (duelLayout) {
            setRow(scoreColumn, row, TimeText::Integer(e.score));
            setRow(secondScoreColumn, row, TimeText::Integer(e.secondScore));
        } else {
            const TimeText::Parts t = TimeText::Split(e.time);
            setRow(timeColumn, row,
                   TimeText::Format(shortTimeFormat, {t.minutes, t.seconds, t.hundredths}));
        }
    }
}

void LeaderBoard::Trophyloader() {
    if (!HasDisplay()) return;
    ReadContext();
    // Any other difficulty leaves the thresholds as they were.
    if (difficulty >= 0 && difficulty <= 2) {
        // The same choice of area or stage as in TableKey, so that thresholds and stored runs
        // belong to the same event.
        const int column = GameMode::AreaOrStage(gameMode, area, stage);
        const LevelDataTables& tables = *levelDataTables;
        tier1Threshold = tables.Threshold(difficulty, 1, gameMode, column);
        tier2Threshold = tables.Threshold(difficulty, 2, gameMode, column);
        tier3Threshold = tables.Threshold(difficulty, 3, gameMode, column);
    }
    // The best run is read from the store rather than from the entries, so this also works after
    // Endhighscore has emptied them.
    const std::string value = world().store().get_string(CurrentKey(), leaderboardHead);
    bestScore = BestScore(value);
    bestTime = BestTime(value);
    ShowTrophies();
}

void LeaderBoard::ShowTrophies() {
    const Order order = OrderOf(gameMode);
    if (order == Order::ScoreLowestFirst) return;
    // The negated test also returns for a time that is not a number, which a plain test for below
    // 0 would let through.
    if (order == Order::ScoreHighestFirst ? bestScore < 0 : !(bestTime >= 0.0f)) return;
    const float thresholds[3] = {tier1Threshold, tier2Threshold, tier3Threshold};
    const engine::Ref<engine::Text> labels[3] = {tier1ThresholdLabel, tier2ThresholdLabel,
                                                 tier3ThresholdLabel};
    // Each tier is judged on its own, so a good run lights the lower tiers too. With the lowest
    // time first, thresholds of 60, 75 and 90 and a best time of 70, tier 1 keeps its label while
    // tiers 2 and 3 show their trophies.
    for (int k = 0; k < 3; ++k) {
        const float threshold = thresholds[k];
        const bool reached = TierReached(order, threshold, bestScore, bestTime);
        trophyObjects[static_cast<std::size_t>(k)]->set_active(reached);
        labels[k]->object().set_active(!reached);
        if (reached) continue;
        if (order == Order::ScoreHighestFirst) {
            labels[k]->set_text(TimeText::Float(threshold));
        } else {
            // Thresholds are shown without hundredths, unlike the times in the rows.
            const TimeText::Parts t = TimeText::Split(threshold);
            labels[k]->set_text(TimeText::Format(thresholdTimeFormat, {t.minutes, t.seconds}));
        }
    }
}

const engine::HandlerTable* LeaderBoard::handlers() const {
    // Built on the first call and then shared by all boards.
    static const auto table = engine::HandlerTable()
                                  .add("LoadLeaderBoard", &LeaderBoard::LoadLeaderBoard)
                                  .add("LoadLeaderBoardbb", &LeaderBoard::LoadLeaderBoardbb)
                                  .add("Endhighscore", &LeaderBoard::Endhighscore)
                                  .add("ShowLeaderBoard", &LeaderBoard::ShowLeaderBoard)
                                  .add("Trophyloader", &LeaderBoard::Trophyloader);
    return &table;
}
