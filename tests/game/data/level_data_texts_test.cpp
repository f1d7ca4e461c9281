/*
 * Checks the text tables that Fill writes: which entries hold a line, which entries share the same
 * line, and how lookups treat events and indexes. Every entry gets a string key, so grids and
 * lists of different shapes can be compared in one map. AllEntries reads the real tables, while
 * FilledEntries and SharedLines state what is expected of them, and the tests compare the two
 * sides in both directions. Adding, removing or rewording a line can therefore mean changing the
 * expected entries, the shared groups and the totals 859 and 774 together.
 */
#include "game/data/level_data_tables.h"

#include "engine/core/missing.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Tables = LevelDataTables;
using Entry = std::string;  // "table[row,column]" or "table[index]"

// Keys are matched as plain text, so the table name must be spelled the same wherever a key is
// built. At("raceWinComments", 3, 1) gives "raceWinComments[3,1]".
Entry At(const std::string& table, int row, int column) {
    return table + "[" + std::to_string(row) + "," + std::to_string(column) + "]";
}
// The form for lists, which have a single index and so no comma in the key.
Entry At(const std::string& table, int index) {
    return table + "[" + std::to_string(index) + "]";
}

// Every text entry of the sheet under its name, filled or not.
std::map<Entry, std::string> AllEntries(const Tables& t) {
    // Pairs each name with a pointer, so the grids are not copied. A new comment grid must be
    // added here, or its entries are never looked at.
    const std::pair<std::string, const Tables::CommentGrid*> comments[] = {
        {"obstacleRaceWinComments", &t.obstacleRaceWinComments},
        {"obstacleRaceLoseComments", &t.obstacleRaceLoseComments},
        {"raceWinComments", &t.raceWinComments},
        {"raceLoseComments", &t.raceLoseComments},
        {"checkpointRaceWinComments", &t.checkpointRaceWinComments},
        {"checkpointRaceLoseComments", &t.checkpointRaceLoseComments},
        {"flightWinComments", &t.flightWinComments},
        {"flightLoseComments", &t.flightLoseComments},
        {"jumpDuelWinComments", &t.jumpDuelWinComments},
        {"jumpDuelLoseComments", &t.jumpDuelLoseComments},
        {"crouchDuelWinComments", &t.crouchDuelWinComments},
        {"crouchDuelLoseComments", &t.crouchDuelLoseComments},
        {"crouchDuelBWinComments", &t.crouchDuelBWinComments},
        {"crouchDuelBLoseComments", &t.crouchDuelBLoseComments},
        {"jumpDuelBWinComments", &t.jumpDuelBWinComments},
        {"jumpDuelBLoseComments", &t.jumpDuelBLoseComments},
        {"situpDuelWinComments", &t.situpDuelWinComments},
        {"situpDuelLoseComments", &t.situpDuelLoseComments},
    };
    // These grids are laid out the other way round from the comments: the row is the variant and
    // the column is the area.
    const std::pair<std::string, const Tables::IntroGrid*> intros[] = {
        {"introLinesObstacleRace", &t.introLinesObstacleRace},
        {"introLinesRace", &t.introLinesRace},
        {"introLinesCheckpointRace", &t.introLinesCheckpointRace},
        {"introLinesJumpDuel", &t.introLinesJumpDuel},
        {"introLinesCrouchDuel", &t.introLinesCrouchDuel},
        {"introLinesCrouchDuelB", &t.introLinesCrouchDuelB},
        {"introLinesJumpDuelB", &t.introLinesJumpDuelB},
        {"introLinesSitupDuel", &t.introLinesSitupDuel},
        {"introLinesFlight", &t.introLinesFlight},
    };
    std::map<Entry, std::string> all;
    for (const auto& [name, grid] : comments)
        for (int r = 0; r < 22; ++r)
            for (int c = 0; c < 4; ++c) all[At(name, r, c)] = (*grid)[r][c];
    for (const auto& [name, grid] : intros)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 10; ++c) all[At(name, r, c)] = (*grid)[r][c];
    // The lists differ in length, so each is walked by its own size and its unfilled slots get a
    // key too.
    auto list = [&](const std::string& name, const auto& lines) {
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) all[At(name, i)] = lines[i];
    };
    list("challengeLockLines", t.challengeLockLines);
    list("helpLines", t.helpLines);
    list("challengeWinLines", t.challengeWinLines);
    list("challengeLoseLines", t.challengeLoseLines);
    list("dialogLines", t.dialogLines);
    return all;
}

// The entries that hold a line: rows 0..9 (and 13, 15 of the obstacle races) with variants 0..2
// in the comment grids, variants 0..2 in every area of the offers, and the listed list entries.
std::set<Entry> FilledEntries() {
    // The parts add up to the total tested below: 9 kinds x 2 outcomes x 10 rows x 3 variants =
    // 540, plus 12 for the two extra obstacle race rows, 270 offers, 10 lock lines, 11 help lines,
    // 6 challenge lines and 10 dialog lines make 859.
    std::set<Entry> filled;
    // These names begin a key and so start in lower case; the offers' names further down follow
    // "introLines" and are capitalised. A wrong case would make a key that matches no entry.
    for (std::string kind : {"obstacleRace", "race", "checkpointRace", "flight", "jumpDuel",
                             "crouchDuel", "crouchDuelB", "jumpDuelB", "situpDuel"}) {
        for (std::string outcome : {"Win", "Lose"}) {
            std::vector<int> rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
            // Rows 13 and 15 apply to both outcomes, which gives 2 x 2 x 3 = 12 more entries.
            if (kind == "obstacleRace") rows.insert(rows.end(), {13, 15});
            for (int r : rows)
                for (int v = 0; v < 3; ++v) filled.insert(At(kind + outcome + "Comments", r, v));
        }
    }
    for (std::string kind : {"ObstacleRace", "Race", "CheckpointRace", "JumpDuel", "CrouchDuel",
                             "CrouchDuelB", "JumpDuelB", "SitupDuel", "Flight"})
        for (int v = 0; v < 3; ++v)
            for (int a = 0; a < 10; ++a) filled.insert(At("introLines" + kind, v, a));
    for (int i = 0; i < 10; ++i) filled.insert(At("challengeLockLines", i));
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 100, 101, 102}) filled.insert(At("helpLines", i));
    // The index is the event's mode itself, so the slots between these three stay empty.
    for (int mode : {12, 14, 16}) {
        filled.insert(At("challengeWinLines", mode));
        filled.insert(At("challengeLoseLines", mode));
    }
    for (int i = 0; i < 10; ++i) filled.insert(At("dialogLines", i));
    return filled;
}

// Entries that say the same line; every other filled entry has a line of its own.
std::set<std::set<Entry>> SharedLines() {
    // A set of sets, so neither the order of the groups nor the order within a group affects the
    // comparison.
    std::set<std::set<Entry>> shared;
    // The last two areas of the checkpoint races and the sit-up duels, entry by entry.
    for (std::string outcome : {"Win", "Lose"})
        for (int r : {8, 9})
            for (int v = 0; v < 3; ++v) {
                std::set<Entry> same = {At("checkpointRace" + outcome + "Comments", r, v),
                                        At("situpDuel" + outcome + "Comments", r, v)};
                // True for three of the twelve groups: row 9 with variant 1 for both outcomes, and
                // row 9 with variant 2 for a loss. Those groups have three entries instead of two.
                const bool withFlight = r == 9 && (v == 1 || (outcome == "Lose" && v == 2));
                if (withFlight) same.insert(At("flight" + outcome + "Comments", r, v));
                shared.insert(same);
            }
    // Short names keep the list below readable. The second letter is w for a win and l for a loss;
    // the first stands for the kind, with k for the crouch duel, b for its B form and h for the
    // jump duel's B form.
    const std::string ow = "obstacleRaceWinComments", ol = "obstacleRaceLoseComments";
    const std::string rl = "raceLoseComments";
    const std::string cw = "checkpointRaceWinComments", cl = "checkpointRaceLoseComments";
    const std::string fw = "flightWinComments", fl = "flightLoseComments";
    const std::string jw = "jumpDuelWinComments", jl = "jumpDuelLoseComments";
    const std::string kw = "crouchDuelWinComments", kl = "crouchDuelLoseComments";
    const std::string bw = "crouchDuelBWinComments", bl = "crouchDuelBLoseComments";
    const std::string hw = "jumpDuelBWinComments", hl = "jumpDuelBLoseComments";
    const std::string sw = "situpDuelWinComments", sl = "situpDuelLoseComments";
    // Each inner set must be the complete group for one line. An entry may stand in one group
    // only, and if two groups turn out to have the same text they have to be joined. Groups may
    // cross tables, such as a comment that is also an offer or a challenge line.
    const std::vector<std::set<Entry>> listed = {
        {At(ow, 13, 1), At(cw, 1, 2), At(cw, 7, 1), At(fw, 1, 2), At(fw, 6, 0), At(fw, 7, 1),
         At(jw, 7, 0), At(kw, 3, 0), At(kw, 6, 0), At(bw, 7, 0), At(sw, 7, 1)},
        {At(ol, 1, 1), At(ol, 3, 1), At(cl, 1, 1), At(fl, 1, 1)},
        {At(ol, 1, 2), At(rl, 1, 2)},
        {At(rl, 0, 2), At(fl, 2, 0), At(hl, 0, 1), At("challengeLoseLines", 14)},
        {At(rl, 7, 2), At(fl, 1, 2)},
        {At(cw, 1, 0), At(jw, 4, 2), At(kw, 4, 2)},
        {At(cw, 5, 1), At(fw, 5, 1)},
        {At(cw, 6, 2), At(bw, 4, 1)},
        {At(cw, 7, 0), At(fw, 7, 0)},
        {At(cl, 0, 1), At(fl, 0, 1), At(fl, 5, 1), At(jl, 2, 2), At(jl, 3, 0), At(bl, 1, 0),
         At(bl, 3, 1), At(hl, 5, 1), At(sl, 6, 0)},
        {At(cl, 5, 0), At(fl, 5, 0)},
        {At(fw, 3, 2), At(kw, 1, 0), At(bw, 1, 2), At(sw, 2, 2)},
        {At(fw, 6, 2), At(bw, 6, 1), At(sw, 2, 0)},
        {At(fw, 8, 1), At(sw, 0, 2)},
        {At(fl, 1, 0), At(jl, 7, 2), At(bl, 2, 1)},
        {At(fl, 3, 0), At(fl, 4, 0), At(jl, 6, 0), At(sl, 1, 2)},
        {At(fl, 3, 2), At(bl, 8, 1)},
        {At(fl, 4, 1), At(fl, 5, 2), At(jl, 4, 2), At(kl, 0, 0), At(bl, 7, 1), At(hl, 3, 0)},
        {At(fl, 6, 2), At(fl, 7, 2)},
        {At(jw, 1, 0), At(kw, 1, 2)},
        {At(jw, 3, 2), At("introLinesFlight", 1, 7)},
        {At(jw, 5, 1), At(bw, 2, 1)},
        {At(kw, 2, 1), At(bw, 4, 2), At(hw, 7, 2)},
        {At(kw, 3, 2), At(bw, 6, 0), At(hw, 1, 2), At(sw, 4, 1)},
        {At(kl, 1, 0), At(kl, 5, 0), At(hl, 3, 1)},
        {At(kl, 3, 1), At("introLinesCrouchDuel", 2, 7)},
        {At(kl, 6, 2), At(bl, 8, 2)},
        {At(kl, 8, 2), At(bl, 4, 1), At(hl, 2, 2), At(sl, 4, 1)},
        {At(bl, 3, 2), At(hl, 5, 0), At(sl, 2, 2)},
        {At("introLinesCrouchDuelB", 0, 3), At("introLinesCrouchDuelB", 2, 0)},
        {At("dialogLines", 3), At("dialogLines", 6)},
        {At("dialogLines", 7), At("dialogLines", 9)},
    };
    // Adds 32 groups to the 12 made by the loop.
    shared.insert(listed.begin(), listed.end());
    return shared;
}

// GoogleTest makes a new fixture object for each test, so changes one test makes to the tables
// cannot reach another.
class FilledTexts : public ::testing::Test {
protected:
    // The mode given here does not matter for the texts: a separate test below shows that they
    // come out the same with another mode or with none.
    void SetUp() override { tables.Fill(1); }
    Tables tables;
};

TEST_F(FilledTexts, ExactlyTheListedEntriesHoldALine) {
    const std::set<Entry> expected = FilledEntries();
    std::size_t filled = 0;
    for (const auto& [entry, text] : AllEntries(tables)) {
        // Fails both ways, for a listed entry that is empty and for a filled entry that is not
        // listed, and prints the entry's key.
        EXPECT_EQ(!text.empty(), expected.count(entry) == 1) << entry;
        filled += !text.empty();
    }
    // The loop visits real entries only, so a listed key that names no entry would slip past it.
    // The two totals catch that, because the filled count would then fall short of the listed
    // count.
    EXPECT_EQ(filled, 859u);
    EXPECT_EQ(expected.size(), 859u);
}

TEST_F(FilledTexts, SharedLinesAreTheListedOnesAndNoOthers) {
    // Groups the entries by their exact text, so a difference of one space or one letter makes two
    // lines. Empty entries are left out, or they would form one large group.
    std::map<std::string, std::set<Entry>> byText;
    for (const auto& [entry, text] : AllEntries(tables))
        if (!text.empty()) byText[text].insert(entry);
    EXPECT_EQ(byText.size(), 774u);

    std::set<std::set<Entry>> found;
    // A line used once is not a shared line and needs no listing.
    for (const auto& [text, entries] : byText)
        if (entries.size() > 1) found.insert(entries);
    const std::set<std::set<Entry>> listed = SharedLines();
    // Fails if a listed group has split, or if it has gained or lost an entry, since whole groups
    // are compared. The message names just the group's first key in sorted order.
    for (const auto& same : listed)
        EXPECT_EQ(found.count(same), 1u) << "not one line: " << *same.begin();
    // The other direction: finds lines that have become the same without being listed.
    for (const auto& same : found)
        EXPECT_EQ(listed.count(same), 1u) << "shared but not listed: " << *same.begin();
    std::size_t repeats = 0;
    // A group of n entries takes up n entries but only one distinct line, so it accounts for n - 1
    // repeats. The loop's groups give 15 and the written list 70, together 85 = 859 - 774.
    for (const auto& same : listed) repeats += same.size() - 1;
    EXPECT_EQ(repeats, 859u - 774u);
}

TEST(LevelDataTables, TextsAreFilledWithoutGameState) {
    Tables without, with;
    // An empty optional stands for a scene without a game state. It must not stop the texts from
    // being filled, nor may the mode change any of them.
    without.Fill(std::nullopt);
    with.Fill(5);
    EXPECT_EQ(AllEntries(without), AllEntries(with));
    EXPECT_FALSE(without.dialogLines[0].empty());
}

TEST(LevelDataTables, ListEntriesWithoutALineKeepWhatTheSceneSet) {
    // Slots 50 and 12 are not among the filled entries and slot 0 is. Fill must write just the
    // slots it has a line for; clearing the lists first would lose what the scene had set.
    Tables tables;
    tables.helpLines[50] = "scene line";
    tables.dialogLines[12] = "scene notice";
    tables.helpLines[0] = "replaced";
    tables.Fill(1);
    EXPECT_EQ(tables.helpLines[50], "scene line");
    EXPECT_EQ(tables.dialogLines[12], "scene notice");
    EXPECT_NE(tables.helpLines[0], "replaced");
    EXPECT_FALSE(tables.helpLines[0].empty());
}

TEST_F(FilledTexts, OffersAreFoundByEventNumber) {
    // Events 2 and 11 share the flight offers, and events without offers give a null pointer,
    // which a caller has to check before using the grid.
    const std::pair<int, const Tables::IntroGrid*> cases[] = {
        {2, &tables.introLinesFlight},        {11, &tables.introLinesFlight},
        {3, &tables.introLinesObstacleRace},  {4, &tables.introLinesRace},
        {5, &tables.introLinesCheckpointRace}, {6, &tables.introLinesJumpDuel},
        {7, &tables.introLinesCrouchDuel},    {8, &tables.introLinesCrouchDuelB},
        {9, &tables.introLinesJumpDuelB},     {10, &tables.introLinesSitupDuel},
        {1, nullptr}, {12, nullptr}, {16, nullptr}, {19, nullptr},
    };
    // Compares addresses, not texts, so the lookup must return the sheet's own grid and not a
    // copy.
    for (const auto& [number, grid] : cases) EXPECT_EQ(tables.IntroLinesFor(number), grid) << number;
    // Line likewise refers to the entry in place: row 2 is the variant and column 4 the area.
    EXPECT_EQ(&Tables::Line(tables.introLinesCrouchDuel, 2, 4), &tables.introLinesCrouchDuel[2][4]);
}

TEST_F(FilledTexts, TextIndexesOutsideTheTablesAreMissing) {
    // The row and the column are each tried one past the end: 22 x 4 for comments, 4 x 10 for
    // offers. A bad index must throw instead of giving an empty text.
    EXPECT_THROW(Tables::Line(tables.raceWinComments, 22, 0), engine::Missing);
    EXPECT_THROW(Tables::Line(tables.raceWinComments, 0, 4), engine::Missing);
    EXPECT_THROW(Tables::Line(tables.introLinesRace, 4, 0), engine::Missing);
    EXPECT_THROW(Tables::Line(tables.introLinesRace, 0, 10), engine::Missing);
    EXPECT_THROW(tables.HelpLine(120), engine::Missing);
    // Negative indexes are refused as well, so a caller cannot use -1 to mean no line.
    EXPECT_THROW(tables.HelpLine(-1), engine::Missing);
    EXPECT_THROW(tables.DialogLine(16), engine::Missing);
    EXPECT_THROW(tables.ChallengeLockLine(10), engine::Missing);
    EXPECT_THROW(tables.ChallengeWinLine(17), engine::Missing);
    EXPECT_THROW(tables.ChallengeLoseLine(17), engine::Missing);
    // Slot 15 lies within the list but has no line, so it gives an empty text and does not throw.
    // Empty and missing are thus two different answers.
    EXPECT_TRUE(tables.DialogLine(15).empty());
    EXPECT_EQ(tables.HelpLine(101), tables.helpLines[101]);
}

}  // namespace
