/*
 * Plays event endings against the result board and reads back what they leave: texts, sounds,
 * shown objects, animator states, stored keys and leaderboard rows. A test builds a BoardScene for
 * a mode, area, stage and difficulty, puts the run's values on the controller, the rankings and
 * the bodies, and then calls End, so the values have to be in place first. The store lives as long
 * as the scene: a second End sees the unlocks, tiers and rows of the first. Tests that end a
 * second event in one scene call Hide in between.
 */
#include <gtest/gtest.h>

#include <limits>

#include "board_fixture.h"
#include "game/results/result_rules.h"
#include "game/state/time_text.h"
#include "tests/support/temp_dir.h"

namespace {

using resultstest::BoardOptions;
using resultstest::BoardScene;
using K = StoreKeys;

// Race thresholds per difficulty (lower is better), duel and count-down thresholds (higher).
void StandardThresholds(BoardScene& s) {
    for (int area = 0; area < 10; ++area) {
        // Races get stricter with difficulty, which lets the table prove that the stored
        // difficulty picks the row: 70 s is tier 2 at difficulty 0 (60 < 70 <= 75) but tier 3 at
        // difficulty 1 (65 < 70 <= 80). The last argument is the difficulty.
        for (int mode : {3, 4, 5, 19, 20, 21}) {
            s.SetThresholds(mode, area, 60, 75, 90, 0);
            s.SetThresholds(mode, area, 50, 65, 80, 1);
            s.SetThresholds(mode, area, 40, 55, 70, 2);
        }
        // The bounds are the same at each difficulty, so 25 is tier 2 at all of them. For mode 12
        // the second argument serves as the stage.
        for (int mode : {6, 7, 8, 9, 10, 2, 11, 12, 14})
            for (int d = 0; d < 3; ++d) s.SetThresholds(mode, area, 30, 20, 10, d);
    }
}

// The defaults matter, because a case names only the values it needs. A place of 0 stands for a
// ranking without a result and still wins a race, while zero repetitions or zero time left loses.
struct RunValues {
    float elapsed = 0, timeLeft = 0;
    int place = 0, checkpointPlace = 0;
    int reps = 0, rivalReps = 0;
    int ownedUpTo = 4;  // tiers owned before the run: this tier and every lower one (4: none)
};

// Title and tier are separate outcomes: second place in 80 s loses the race and still earns tier
// 3.
struct Judgement {
    const char* title;
    int tier;  // 0: none
};

// The judgement table: race place and time against the three tiers of each difficulty, duel
// scores with a tie, and the time left of count-down runs.
TEST(EventResultBoard, JudgesEachGroupByItsValueAndTheStoredDifficulty) {
    // The table below keeps raw pointers into these two strings, so they must stay alive and
    // unchanged until the loop ends.
    const std::string win(ResultTexts::winTitle), lose(ResultTexts::loseTitle);
    const struct {
        const char* what;
        BoardOptions options;
        RunValues run;
        Judgement expected;
    } cases[] = {
        {"race d0, first, under tier 1",
         {4, 3, 0, 0},
         {.elapsed = 55, .place = 1},
         {win.c_str(), 1}},
        {"race d0, tier 1 bound", {4, 3, 0, 0}, {.elapsed = 60, .place = 1}, {win.c_str(), 1}},
        {"race d0, tier 2", {3, 3, 0, 0}, {.elapsed = 70, .place = 1}, {win.c_str(), 2}},
        {"race d0, second place still earns its tier",
         {4, 3, 0, 0},
         {.elapsed = 80, .place = 2},
         {lose.c_str(), 3}},
        {"race d0, beyond tier 3", {4, 3, 0, 0}, {.elapsed = 95, .place = 1}, {win.c_str(), 0}},
        {"race d1, tier 3", {4, 3, 0, 1}, {.elapsed = 70, .place = 1}, {win.c_str(), 3}},
        {"race d2, tier 2", {20, 3, 0, 2}, {.elapsed = 50, .place = 1}, {win.c_str(), 2}},
        {"race d2, tier 1", {19, 3, 0, 2}, {.elapsed = 39, .place = 1}, {win.c_str(), 1}},
        {"race, no ranking yet wins", {4, 3, 0, 0}, {.elapsed = 55, .place = 0}, {win.c_str(), 1}},
        {"checkpoint race takes the duel ranking",
         {5, 3, 0, 0},
         {.elapsed = 55, .place = 3, .checkpointPlace = 1},
         {win.c_str(), 1}},
        {"reversed checkpoint race lost",
         {21, 3, 0, 0},
         {.elapsed = 55, .place = 1, .checkpointPlace = 2},
         {lose.c_str(), 1}},
        {"race, tier 1 owned earns nothing",
         {4, 3, 0, 0},
         {.elapsed = 55, .place = 1, .ownedUpTo = 1},
         {win.c_str(), 0}},
        {"race, tier 1 over an owned tier 2",
         {4, 3, 0, 0},
         {.elapsed = 55, .place = 1, .ownedUpTo = 2},
         {win.c_str(), 1}},
        {"duel won, tier 2", {7, 3, 0, 0}, {.reps = 25, .rivalReps = 10}, {win.c_str(), 2}},
        {"duel tie loses, still earns tier 3",
         {8, 3, 0, 1},
         {.reps = 12, .rivalReps = 12},
         {lose.c_str(), 3}},
        {"duel lost, tier 1", {10, 3, 0, 2}, {.reps = 31, .rivalReps = 40}, {lose.c_str(), 1}},
        {"duel without a repetition", {6, 3, 0, 0}, {.reps = 0, .rivalReps = 0}, {lose.c_str(), 0}},
        {"ring flight, tier 2", {2, 3, 0, 0}, {.timeLeft = 25}, {win.c_str(), 2}},
        {"ring flight, tier 3", {2, 3, 0, 0}, {.timeLeft = 12}, {win.c_str(), 3}},
        {"ring flight, tier 1 bound", {11, 3, 0, 0}, {.timeLeft = 30}, {win.c_str(), 1}},
        // The platform challenge is judged against its own thresholds like every count-down run.
        {"platform challenge, tier 3", {14, 6, 0, 1}, {.timeLeft = 10}, {win.c_str(), 3}},
        {"count-down ended with 0 s left", {11, 3, 0, 0}, {.timeLeft = 0}, {lose.c_str(), 0}},
        {"platform stages judged at the stage", {12, 1, 4, 0}, {.timeLeft = 31}, {win.c_str(), 1}},
    };
    for (const auto& c : cases) {
        BoardScene s(c.options);
        StandardThresholds(s);
        const int mode = c.options.mode;
        // Mode 12 files its thresholds, tiers and rows under the stage: the case {12, 1, 4, 0} is
        // looked up at index 4, not at area 1.
        const int index = mode == 12 ? c.options.stage : c.options.area;
        // Owning a tier implies owning the lower ones, so the flags run from ownedUpTo to 3: a
        // value of 2 marks tiers 2 and 3, and 4 skips the loop.
        for (int k = c.run.ownedUpTo; k <= 3; ++k)
            s.store().set_int(K::TrophyTierKey(k, mode, index, c.options.difficulty), 1);
        s.controller().elapsedTime = c.run.elapsed;
        s.controller().timeLeft = c.run.timeLeft;
        s.raceRanking->playerPlace = c.run.place;
        // Both rankings are filled for each case, so a mode that reads the wrong one gets the
        // wrong title. The mode 21 case has place 1 in one and 2 in the other, and must lose.
        s.duelRanking->playerPlace = c.run.checkpointPlace;
        s.body().repCount = c.run.reps;
        if (ResultRules::GroupOf(mode) == ResultRules::Group::Duel)
            s.rival().repCount = c.run.rivalReps;

        s.End();

        EXPECT_EQ(s.Text(s.judge->titleText), c.expected.title) << c.what;
        const int tier = c.expected.tier;
        EXPECT_EQ(s.judge->trophyObject->active_self(), tier != 0) << c.what;
        EXPECT_EQ(s.Played("trophy"), tier != 0 ? 1 : 0) << c.what;
        for (int k = 1; k <= 3; ++k) {
            const bool ownedBefore = k >= c.run.ownedUpTo;
            // An earned tier also grants the lower ones. Tier 2 from nothing sets flags 2 and 3
            // and raises those two totals, while tier 1 over an owned tier 2 raises total 1 alone.
            const bool owned = ownedBefore || (tier != 0 && k >= tier);
            EXPECT_EQ(s.Tier(k, mode, index), owned ? 1 : 0) << c.what << " tier " << k;
            // Each total counts the tiers gained by this run.
            EXPECT_EQ(s.Total(k), owned && !ownedBefore ? 1 : 0) << c.what << " total " << k;
        }
        if (tier != 0) {
            const std::string* labels[3] = {&s.judge->tier1Label, &s.judge->tier2Label,
                                            &s.judge->tier3Label};
            EXPECT_EQ(s.ChildText(s.judge->trophyObject), *labels[tier - 1]) << c.what;
            EXPECT_EQ(s.judge->trophyImage->get_component<engine::Image>()->color(),
                      s.judge->tierColors[static_cast<std::size_t>(tier - 1)])
                << c.what;
        }
        // Every judged run is one row of its event's leaderboard.
        EXPECT_EQ(LeaderBoard::ReadTriples(s.Table(mode, index)).size(), 2u) << c.what;
    }
}

// A race won at (area, difficulty) by a runner in first place.
void WinRace(BoardScene& s, float time = 55) {
    // Fills raceRanking only, so it cannot win modes 5 and 21, whose place comes from duelRanking.
    s.controller().elapsedTime = time;
    s.raceRanking->playerPlace = 1;
    s.End();
}

TEST(EventResultBoard, FirstWinOpensTheNextAreaOnce) {
    BoardScene s({.mode = 4, .area = 3, .difficulty = 1});
    WinRace(s);
    EXPECT_EQ(s.Event(4, 3, K::eventOpenSuffix), 1);
    EXPECT_EQ(s.Event(4, 4, K::areaUnlockedSuffix), 1);
    EXPECT_EQ(s.Counter(K::areasWonKeyTexts, 4), 1);
    EXPECT_EQ(s.Played("newLevel"), 1);
    for (int mode = 3; mode <= 10; ++mode) {
        // Presence is checked apart from the value: the win has to write an explicit 0 for area 9
        // in each race and duel mode, not just leave the key out.
        EXPECT_TRUE(s.store().has_key(K::EventKey(mode, 9, 1, K::areaUnlockedSuffix)));
        EXPECT_EQ(s.Event(mode, 9, K::areaUnlockedSuffix), 0);
    }
    // The notice tells what the win opened.
    EXPECT_TRUE(s.judge->unlockNotice->active_self());
    EXPECT_EQ(s.ChildText(s.judge->unlockNotice), ResultTexts::unlockedText);
    EXPECT_FALSE(s.judge->grandUnlockObject->active_self());

    // The same event won again: nothing more opens or counts.
    s.Hide();
    // 50 s beats the 55 s of the first win, so this run is a new best as well; even that must not
    // count the area twice.
    WinRace(s, 50);
    EXPECT_EQ(s.Counter(K::areasWonKeyTexts, 4), 1);
    EXPECT_EQ(s.Played("newLevel"), 1);
    // The text is replaced although the notice stays hidden, so both are checked.
    EXPECT_EQ(s.ChildText(s.judge->unlockNotice), ResultTexts::alreadyUnlockedText);
    EXPECT_FALSE(s.judge->unlockNotice->active_self());
}

TEST(EventResultBoard, AreaEightOpensItselfAndAreaNineOpensThroughTheChain) {
    BoardScene s({.mode = 3, .area = 8});
    // Seven of the eight race and duel modes are open at area 8 already.
    for (int mode = 4; mode <= 10; ++mode)
        s.store().set_int(K::EventKey(mode, 8, 0, K::eventOpenSuffix), 1);
    // Mode 3 supplies the eighth open flag at area 8, which completes the set and opens area 9 for
    // all eight modes.
    WinRace(s);
    EXPECT_EQ(s.Event(3, 8, K::areaUnlockedSuffix), 1);
    EXPECT_EQ(s.Event(3, 9, K::areaUnlockedSuffix), 1);
    for (int mode = 3; mode <= 10; ++mode)
        EXPECT_EQ(s.Event(mode, 9, K::areaUnlockedSuffix), 1) << mode;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.Int(K::IndexFlagKey(K::rewardFlag, i)), 1) << i;
    // Seven flags set by hand plus the one from this win.
    EXPECT_EQ(s.judge->area8OpenCount, 8);
    // Two areas were flagged by this win, yet it counts as one area won.
    EXPECT_EQ(s.Counter(K::areasWonKeyTexts, 3), 1);
}

TEST(EventResultBoard, FirstWinAtAreaNineCountsOnceAndOpensNoFurtherArea) {
    BoardScene s({.mode = 5, .area = 9});
    // A checkpoint race takes its place from the duel ranking, so WinRace would not do here.
    s.duelRanking->playerPlace = 1;
    s.controller().elapsedTime = 55;
    s.End();
    EXPECT_EQ(s.Event(5, 9, K::eventOpenSuffix), 1);
    // Areas run from 0 to 9; a key for area 10 would be a record that belongs to no area.
    EXPECT_FALSE(s.store().has_key(K::EventKey(5, 10, 0, K::areaUnlockedSuffix)));
    EXPECT_EQ(s.Counter(K::areasWonKeyTexts, 5), 1);
    // The sound goes with the first win itself, so it plays even though no area opens.
    EXPECT_EQ(s.Played("newLevel"), 1);
    EXPECT_FALSE(s.judge->unlockNotice->active_self());  // there is no area after the last
}

TEST(EventResultBoard, GrandUnlockAfterARaceOpensEveryRowAndShowsItself) {
    BoardScene s({.mode = 4, .area = 9, .difficulty = 1});
    // Seven of the eight race and duel modes are open at area 9 of difficulty 1; the win in mode 4
    // completes them and sets off the grand unlock.
    for (int mode : {3, 5, 6, 7, 8, 9, 10})
        s.store().set_int(K::EventKey(mode, 9, 1, K::eventOpenSuffix), 1);
    WinRace(s);
    EXPECT_EQ(s.Int(K::GrandUnlockFlagKey()), 1);
    EXPECT_TRUE(s.judge->grandUnlockObject->active_self());
    // Pairs of mode and difficulty, all at area 0: modes 2 and 11 open at each difficulty, modes 3
    // to 10 only at difficulty 2.
    const std::pair<int, int> rows[] = {{2, 0}, {2, 1}, {2, 2}, {3, 2},  {4, 2},  {5, 2},  {6, 2},
                                        {7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 0}, {11, 1}, {11, 2}};
    for (auto [mode, d] : rows)
        EXPECT_EQ(s.Event(mode, 0, K::eventOpenSuffix, d), 1) << mode << "/" << d;
    // Guards against opening too much: the lower difficulties of a race mode stay closed.
    EXPECT_EQ(s.Event(3, 0, K::eventOpenSuffix, 0), 0);
}

TEST(EventResultBoard, GrandUnlockAfterADuelOpensOnlyTheTopDifficulty) {
    BoardScene s({.mode = 6, .area = 9});
    for (int mode : {3, 4, 5, 7, 8, 9, 10})
        s.store().set_int(K::EventKey(mode, 9, 0, K::eventOpenSuffix), 1);
    // Five against two wins the duel, and mode 6 is the one missing from the flags set above.
    s.body().repCount = 5;
    s.rival().repCount = 2;
    s.End();
    EXPECT_EQ(s.Int(K::GrandUnlockFlagKey()), 1);
    EXPECT_FALSE(s.judge->grandUnlockObject->active_self());  // not touched
    for (int mode = 2; mode <= 11; ++mode)
        EXPECT_EQ(s.Event(mode, 0, K::eventOpenSuffix, 2), 1) << mode;
    // This is where the duel differs from the race: modes 2 and 11 open at difficulty 2 alone.
    EXPECT_EQ(s.Event(2, 0, K::eventOpenSuffix, 0), 0);
    EXPECT_EQ(s.Event(11, 0, K::eventOpenSuffix, 1), 0);
    // A duel writes no reward flags and plays no new-level sound.
    EXPECT_FALSE(s.store().has_key(K::IndexFlagKey(K::rewardFlag, 3)));
    EXPECT_EQ(s.Played("newLevel"), 0);
    EXPECT_EQ(s.Counter(K::areasWonKeyTexts, 6), 1);
}

TEST(EventResultBoard, DuelTieOrNoRepetitionStoresNoUnlock) {
    {
        BoardScene s({.mode = 9, .area = 2});
        // Equal scores count as a loss, but not as an empty run: the play is counted and the 8
        // points are added while the event stays closed.
        s.body().repCount = 8;
        s.rival().repCount = 8;
        s.End();
        EXPECT_EQ(s.Event(9, 2, K::eventOpenSuffix), 0);
        EXPECT_EQ(s.Counter(K::playCountKeyTexts, 9), 1);
        EXPECT_EQ(s.Counter(K::duelPointsKeyTexts, 9), 8);
        // The two flags exclude each other, so both are read: a tie must set the won flag on the
        // rival's animator and leave the lost flag clear.
        EXPECT_TRUE(s.AnimatorOf(*s.characters[6]).get_bool(ResultTexts::rivalWonTrigger));
        EXPECT_FALSE(s.AnimatorOf(*s.characters[6]).get_bool(ResultTexts::rivalLostTrigger));
    }
    {
        BoardScene s({.mode = 10, .area = 2});
        s.rival().repCount = 0;
        s.End();
        // Without a repetition the run is no play and creates no points key, yet it still leaves a
        // row of zeros in the table.
        EXPECT_EQ(s.Counter(K::playCountKeyTexts, 10), 0);
        EXPECT_FALSE(s.store().has_key(K::ModeCounterKey(K::duelPointsKeyTexts, 10, 0)));
        EXPECT_TRUE(s.judge->newRecordObject->active_self() == false);
        // Still recorded.
        EXPECT_EQ(s.Table(10, 2), "0,0,0,0,0,0,");
    }
}

TEST(EventResultBoard, FlightsOpenTheirNextAreaUnderModeElevenUpToAreaEight) {
    {
        BoardScene s({.mode = 2, .area = 8});
        s.controller().timeLeft = 3;
        s.End();
        // Mode 2 keeps its progress under mode 11, so the unlock, the win and the play are all
        // looked up there.
        EXPECT_EQ(s.Event(11, 9, K::areaUnlockedSuffix), 1);
        EXPECT_EQ(s.Counter(K::areasWonKeyTexts, 11), 1);
        EXPECT_EQ(s.Played("newLevel"), 1);
        EXPECT_EQ(s.hud->resets, 1);
        EXPECT_EQ(s.Counter(K::playCountKeyTexts, 11), 1);
        // A key under mode 2 would split the progress between two modes.
        EXPECT_FALSE(s.store().has_key(K::EventKey(2, 9, 0, K::areaUnlockedSuffix)));
    }
    {
        // Area 9 has no next area: every win there counts, none sounds.
        BoardScene s({.mode = 11, .area = 9});
        s.controller().timeLeft = 3;
        s.End();
        s.Hide();
        s.End();
        EXPECT_EQ(s.Counter(K::areasWonKeyTexts, 11), 2);
        EXPECT_FALSE(s.store().has_key(K::EventKey(11, 10, 0, K::areaUnlockedSuffix)));
        EXPECT_EQ(s.Played("newLevel"), 0);
    }
}

// Mode 12 keeps its unlocks by stage: a new best on stage 0 opens stage 1 and nothing else.
TEST(EventResultBoard, PlatformStagesOpenOnlyTheirNextStage) {
    BoardScene s({.mode = 12, .area = 1, .stage = 0});
    s.controller().timeLeft = 7;
    s.End();
    EXPECT_EQ(s.Event(12, 1, K::areaUnlockedSuffix), 1);
    // Area is 1 and stage is 0 on purpose: an unlock that went by the area would open number 2
    // here.
    EXPECT_FALSE(s.store().has_key(K::EventKey(12, 2, 0, K::areaUnlockedSuffix)));
    EXPECT_EQ(s.Counter(K::areasWonKeyTexts, 12), 1);
    EXPECT_EQ(s.Counter(K::playCountKeyTexts, 12), 1);
    // Rows are triples with the time in third place, and a triple of zeros closes the table, so a
    // first run leaves two triples.
    EXPECT_EQ(s.Table(12, 0), "0,0,7,0,0,0,");
    EXPECT_EQ(s.judge->area, 0);  // the board's area is the stage from the judgement on

    // Not a new best: no unlock.
    s.store().set_int(K::EventKey(12, 1, 0, K::areaUnlockedSuffix), 0);
    s.Hide();
    // 5 s is less than the 7 s in the table, so this is no best, and the flag cleared by hand has
    // to stay 0.
    s.controller().timeLeft = 5;
    s.End();
    EXPECT_EQ(s.Event(12, 1, K::areaUnlockedSuffix), 0);
}

TEST(EventResultBoard, PlatformChallengeOpensItsNextAreaOnANewBest) {
    BoardScene s({.mode = 14, .area = 6});
    s.controller().timeLeft = 7;
    s.End();
    EXPECT_EQ(s.Event(14, 7, K::areaUnlockedSuffix), 1);
    EXPECT_EQ(s.Counter(K::areasWonKeyTexts, 14), 1);
    // The play is counted under mode 12 while the win goes to mode 14, so the two counters are
    // read from different modes.
    EXPECT_EQ(s.Counter(K::playCountKeyTexts, 12), 1);
    EXPECT_EQ(s.Played("newLevel"), 0);
}

// Races and count-down runs bank their steps and repetitions themselves; duels leave theirs to
// the event controller.
TEST(EventResultBoard, BanksStepsAndRepetitionsIntoTheDifficultysTotals) {
    const struct {
        int mode;
        bool banks;
    } cases[] = {{4, true}, {20, true}, {2, true}, {12, true}, {7, false}};
    for (const auto& c : cases) {
        BoardScene s({.mode = c.mode, .area = 1, .difficulty = 2});
        s.store().set_int(K::DifficultyKey(K::stepsTotal, 2), 1000);
        s.store().set_int(K::DifficultyKey(K::repsTotal, 2), 50);
        s.body().stepCount = 120;
        s.body().repCount = 7;
        // Both times are set because the table mixes races, which are judged by elapsed time, with
        // count-down runs, which are judged by time left.
        s.controller().timeLeft = 4;
        s.controller().elapsedTime = 40;
        s.End();
        EXPECT_EQ(s.Int(K::DifficultyKey(K::stepsTotal, 2)), c.banks ? 1120 : 1000) << c.mode;
        // Banking has to empty the body's counter, otherwise the same 120 steps could be added to
        // the total a second time.
        EXPECT_EQ(s.body().stepCount, c.banks ? 0 : 120) << c.mode;
        // Repetitions are left out for the duel, because a duel can add its score to the lifetime
        // total by itself, as mode 6 does in the next test.
        if (c.banks) {
            EXPECT_EQ(s.Int(K::DifficultyKey(K::repsTotal, 2)), 57) << c.mode;
            EXPECT_EQ(s.body().repCount, 0) << c.mode;
        }
        // Difficulty 0 is where a banking step that ignored the stored difficulty would write.
        EXPECT_FALSE(s.store().has_key(K::DifficultyKey(K::stepsTotal, 0))) << c.mode;
    }
}

TEST(EventResultBoard, JumpDuelPointsAddToTheLifetimeRepetitions) {
    BoardScene s({.mode = 6, .area = 0, .difficulty = 1});
    s.store().set_int(K::DifficultyKey(K::repsTotal, 1), 50);
    s.body().repCount = 9;
    s.rival().repCount = 3;
    s.End();
    // 50 stored plus the player's 9; the rival's 3 are not added.
    EXPECT_EQ(s.Int(K::DifficultyKey(K::repsTotal, 1)), 59);
    EXPECT_EQ(s.Counter(K::playCountKeyTexts, 6), 1);
}

TEST(EventResultBoard, ReversedRacesCountPlaysAndFirstWinsInOneCounter) {
    BoardScene s({.mode = 20, .area = 2});
    WinRace(s);
    EXPECT_EQ(s.Counter(K::playCountKeyTexts, 20), 2);  // the play and the first win
    s.Hide();
    s.raceRanking->playerPlace = 3;
    s.End();
    // Both key texts lead to the same counter for mode 20, so it can be read through either: 2
    // after the won race, and the lost one adds only its play.
    EXPECT_EQ(s.Counter(K::areasWonKeyTexts, 20), 3);
}

// A run ended before its finish (the checkpoint rival first, a hazard, the lost-contact watch)
// is lost whatever its place: no unlock, no new best, no trophy, no leaderboard row.
TEST(EventResultBoard, UnfinishedRaceIsJudgedLost) {
    BoardScene s({.mode = 5, .area = 3});
    StandardThresholds(s);
    // 20 s in first place would win with tier 1 if the run were finished, so each negative check
    // below rests on the argument of End.
    s.controller().elapsedTime = 20;
    s.duelRanking->playerPlace = 1;
    s.body().stepCount = 80;
    s.End(false);
    EXPECT_EQ(s.Text(s.judge->titleText), ResultTexts::loseTitle);
    EXPECT_EQ(s.Played("lose"), 1);
    EXPECT_EQ(s.Played("win"), 0);
    EXPECT_EQ(s.Event(5, 3, K::eventOpenSuffix), 0);
    EXPECT_FALSE(s.judge->newRecordObject->active_self());
    EXPECT_FALSE(s.judge->trophyObject->active_self());
    EXPECT_EQ(s.Tier(1, 5, 3), 0);
    EXPECT_EQ(s.Table(5, 3), "<none>");
    // The steps were taken all the same.
    EXPECT_EQ(s.Int(K::DifficultyKey(K::stepsTotal, 0)), 80);
    EXPECT_EQ(s.Counter(K::playCountKeyTexts, 5), 1);
}

TEST(EventResultBoard, UnfinishedDuelEarnsNoTrophyAndNoRow) {
    BoardScene s({.mode = 7, .area = 3});
    StandardThresholds(s);
    // 35 repetitions pass the tier 1 bound of 30 and beat the rival, so only the unfinished end
    // can make this a loss.
    s.body().repCount = 35;
    s.rival().repCount = 2;
    s.End(false);
    EXPECT_EQ(s.Text(s.judge->titleText), ResultTexts::loseTitle);
    EXPECT_EQ(s.Tier(1, 7, 3), 0);
    EXPECT_EQ(s.Table(7, 3), "<none>");
    EXPECT_EQ(s.Event(7, 3, K::eventOpenSuffix), 0);
}

// Showing the board again (a scene step that shows it after the player left) judges nothing;
// the next event's end judges again.
TEST(EventResultBoard, JudgesOncePerEventEnd) {
    BoardScene s({.mode = 4, .area = 1});
    s.body().stepCount = 100;
    WinRace(s, 45);
    EXPECT_EQ(s.Counter(K::playCountKeyTexts, 4), 1);
    // Judging uses up the event's end, which is why the board can be shown again below without a
    // second judgement.
    EXPECT_FALSE(s.judge->JudgementDue());
    s.Hide();
    s.body().stepCount = 30;
    s.board->set_active(true);  // shown again without an end
    s.Hide();
    // The second way to reach the judgement: the component is switched on while the board is
    // already showing. It must stay idle as well.
    s.judge->set_enabled(false);
    s.board->set_active(true);
    s.judge->set_enabled(true);
    EXPECT_EQ(s.Counter(K::playCountKeyTexts, 4), 1);
    EXPECT_EQ(s.Int(K::DifficultyKey(K::stepsTotal, 0)), 100);
    EXPECT_EQ(LeaderBoard::ReadTriples(s.Table(4, 1)).size(), 2u);
    EXPECT_EQ(s.Played("win"), 1);

    s.Hide();
    WinRace(s, 50);
    EXPECT_EQ(s.Counter(K::playCountKeyTexts, 4), 2);
    // Two judged runs and the closing zeros, so the two showings in between added no row.
    EXPECT_EQ(LeaderBoard::ReadTriples(s.Table(4, 1)).size(), 3u);
}

TEST(EventResultBoard, ArmedBoardJudgesWhenTheComponentIsEnabledOnAShownBoard) {
    BoardScene s({.mode = 4, .area = 1});
    s.judge->set_enabled(false);
    // Nothing happens yet: the component is off and no event has ended.
    s.board->set_active(true);  // an end gate shows the board at once
    s.judge->EventEnded(true);
    // Place and time arrive after EventEnded, so the judgement has to read them when it runs, not
    // when it is armed.
    s.raceRanking->playerPlace = 1;
    s.controller().elapsedTime = 30;
    s.judge->set_enabled(true);  // the controller enables it 0.9 s later
    EXPECT_EQ(s.Text(s.judge->titleText), ResultTexts::winTitle);
}

TEST(EventResultBoard, RaceTimesAndNewBests) {
    const struct {
        float time;
        const char* stored;  // table before the run (nullptr: none)
        const char* shown;
        bool newBest;
    } cases[] = {
        {3600.0f, nullptr, "00:00.00", true},  // hours are dropped in the short form
        {3600.01f, nullptr, "1:00:00.01", true},
        {61.5f, "0,0,50,0,0,0,", "01:01.50", false},
        {45.25f, "0,0,50,0,0,0,", "00:45.25", true},
        {70.0f, "0,0,0,", "01:10.00", true},  // a best of 0 is no best yet
        {70.0f, "0,0,abc,", "01:10.00", true},
    };
    for (const auto& c : cases) {
        BoardScene s({.mode = 3, .area = 4});
        // The best is taken from the third number of a row, and lower wins: against a stored 50,
        // 45.25 is a new best and 61.5 is not. Text that is no number counts as no best, just like
        // 0.
        if (c.stored)
            s.store().set_string(K::EventKey(3, 4, 0, K::leaderboardTableSuffix), c.stored);
        s.controller().elapsedTime = c.time;
        // Second place loses the race, which shows that a new best does not depend on winning.
        s.raceRanking->playerPlace = 2;
        s.End();
        EXPECT_EQ(s.Text(s.judge->secondValueText), c.shown) << c.time;
        EXPECT_EQ(s.Text(s.judge->firstValueText), "2");
        EXPECT_EQ(s.Text(s.judge->firstLabelText), ResultTexts::placeLabel);
        EXPECT_EQ(s.judge->newRecordObject->active_self(), c.newBest) << c.time;
        EXPECT_EQ(s.Played("newTime"), c.newBest ? 1 : 0) << c.time;
        if (c.newBest) {
            // The record text uses the short format even where the board shows hours, so 3600.01 s
            // reads 1:00:00.01 on the board and 00:00.01 in the record.
            const TimeText::Parts t = TimeText::Split(c.time);
            EXPECT_EQ(s.ChildText(s.judge->newRecordObject),
                      std::string(ResultTexts::newBestTimePrefix) +
                          TimeText::Format(ResultTexts::shortTimeFormat,
                                           {t.minutes, t.seconds, t.hundredths}));
        }
    }
}

TEST(EventResultBoard, DuelValuesAndBestScore) {
    BoardScene s({.mode = 8, .area = 1});
    s.store().set_string(K::EventKey(8, 1, 0, K::leaderboardTableSuffix), "14,3,20,0,0,0,");
    s.body().repCount = 15;
    s.rival().repCount = 11;
    s.controller().elapsedTime = 20;
    s.End();
    EXPECT_EQ(s.Text(s.judge->firstValueText), "15");
    EXPECT_EQ(s.Text(s.judge->secondValueText), "11");
    EXPECT_EQ(s.judge->playerScore, 15);
    EXPECT_EQ(s.judge->rivalScore, 11);
    EXPECT_EQ(s.ChildText(s.judge->newRecordObject),
              std::string(ResultTexts::newBestScorePrefix) + "15");
    // A duel row holds the player's score, the rival's score and the time. The new row goes in
    // front because 15 beats 14, and the old rows keep their order.
    EXPECT_EQ(s.Table(8, 1), "15,11,20,14,3,20,0,0,0,");
    EXPECT_EQ(s.AnimatorOf(*s.characters[5]).state_name(), ResultTexts::restStateName);
    EXPECT_TRUE(s.AnimatorOf(*s.characters[5]).get_bool(ResultTexts::rivalLostTrigger));
}

TEST(EventResultBoard, CountDownRunsNeverHideTheNewBestAndHideTwoPartsWhenLost) {
    BoardScene s({.mode = 11, .area = 2});
    s.store().set_string(K::EventKey(11, 2, 0, K::leaderboardTableSuffix), "0,0,9,0,0,0,");
    // Shown by hand before the run: a count-down run that is no best must leave the object as it
    // found it, neither hiding it nor playing the sound.
    s.judge->newRecordObject->set_active(true);
    s.controller().timeLeft = 4;  // not a best
    s.End();
    EXPECT_TRUE(s.judge->newRecordObject->active_self());
    EXPECT_EQ(s.Played("newTime"), 0);
    EXPECT_EQ(s.Text(s.judge->secondValueText), "00:04.00");
    // Count-down runs have no place or score to show, so the first value is empty.
    EXPECT_EQ(s.Text(s.judge->firstValueText), "");

    s.Hide();
    s.controller().timeLeft = 0;
    s.End();
    EXPECT_EQ(s.Text(s.judge->titleText), ResultTexts::loseTitle);
    EXPECT_FALSE(s.board->find_child(ResultTexts::lossHiddenChildA)->active_self());
    EXPECT_FALSE(s.board->find_child(ResultTexts::lossHiddenChildB)->active_self());
    // Rows are ordered by time left, longest first: 9 from before, then 4 and 0 from the two runs,
    // then the closing zeros. The lost run is recorded too.
    EXPECT_EQ(s.Table(11, 2), "0,0,9,0,0,4,0,0,0,0,0,0,");
}

// The courses keep no records, but their board tells the run as their host judges it, not with
// the title and values an earlier event left; free flight is not judged at all.
TEST(EventResultBoard, CoursesAreJudgedAsTheirHostJudgesThemAndKeepNoRecord) {
    const struct {
        int mode;
        bool finished;
        float elapsed, timeLeft;
        const char* title;  // nullptr: left as it was
        const char* time;
    } cases[] = {
        {13, true, 95, 0, "You won!", "01:35.00"},
        {13, true, 85, 0, "Not this time", "01:25.00"},
        {13, false, 120, 0, "Not this time", "02:00.00"},  // hit before its end
        {15, true, 40, 0, "You won!", "00:40.00"},         // off the last platform
        {15, false, 40, 0, "Not this time", "00:40.00"},
        {16, true, 20, 5, "You won!", "00:05.00"},
        {16, true, 30, 0, "Not this time", "00:00.00"},
        {17, true, 30, 0, nullptr, "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        BoardScene s({.mode = c.mode, .area = 3});
        // Marker texts, so that a mode which is not judged can be told from one that writes the
        // same words again.
        s.judge->titleText->set_text("before");
        s.judge->secondValueText->set_text("before");
        s.body().stepCount = 10;
        s.controller().elapsedTime = c.elapsed;
        s.controller().timeLeft = c.timeLeft;
        s.End(c.finished);
        EXPECT_EQ(s.Text(s.judge->titleText), c.title ? c.title : "before");
        // Modes 13 and 15 show the elapsed time, 95 s as 01:35.00, while mode 16 shows the time
        // left, so 20 s elapsed with 5 s left reads 00:05.00.
        EXPECT_EQ(s.Text(s.judge->secondValueText), c.time);
        if (c.title) EXPECT_EQ(s.Played(c.title == std::string("You won!") ? "win" : "lose"), 1);
        else EXPECT_TRUE(s.sounds().empty());
        // Judged courses do not bank either: the steps stay on the body.
        EXPECT_EQ(s.body().stepCount, 10);
        EXPECT_EQ(s.Table(c.mode, 3), "<none>");
        EXPECT_FALSE(s.judge->trophyObject->active_self());
        EXPECT_FALSE(s.body().enabled());  // the last steps still run
    }
}

// A run shows the trophy it earned and no other: none when it earned none, none when the tier
// it reached is owned already.
TEST(EventResultBoard, ARunShowsOnlyTheTrophyItEarned) {
    BoardScene s({.mode = 4, .area = 3});
    StandardThresholds(s);
    const struct {
        float time;
        const char* trophy;  // nullptr: no trophy shown
    } runs[] = {{50, "Gold trophy"}, {48, nullptr}, {500, nullptr}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.time);
        s.Hide();
        // 50 s is within the tier 1 bound of 60 and earns gold. 48 s reaches tier 1 again, which
        // is owned by then, and 500 s is beyond the last bound of 90; both must hide the trophy
        // left by the run before.
        WinRace(s, r.time);
        EXPECT_EQ(s.judge->trophyObject->active_self(), r.trophy != nullptr);
        if (r.trophy) EXPECT_EQ(s.ChildText(s.judge->trophyObject), r.trophy);
    }
    // Counts over all three runs, so the later two added no trophy sound.
    EXPECT_EQ(s.Played("trophy"), 1);
}

// A difficulty stored outside 0..2 is judged as the nearest one: its thresholds, its keys.
TEST(EventResultBoard, AStoredDifficultyOutsideItsRangeIsJudgedAsTheNearest) {
    const struct {
        int stored, used, tier;
    } cases[] = {{3, 2, 2}, {-4, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        BoardScene s({.mode = 4, .area = 3, .difficulty = c.stored});
        StandardThresholds(s);
        s.body().stepCount = 30;
        // The same 50 s tells the difficulties apart: stored 3 is judged as 2, where 40 < 50 <= 55
        // gives tier 2, and stored -4 is judged as 0, where 50 is within 60 and gives tier 1.
        WinRace(s, 50);
        EXPECT_EQ(s.judge->difficulty, c.used);
        EXPECT_EQ(s.Int(K::TrophyTierKey(c.tier, 4, 3, c.used)), 1);
        // Nothing may be filed under the raw difficulty, where a lookup with the corrected one
        // would not find it.
        EXPECT_EQ(s.Int(K::TrophyTierKey(c.tier, 4, 3, c.stored)), 0);
        EXPECT_EQ(s.Int(K::DifficultyKey(K::stepsTotal, c.used)), 30);
    }
}

// What the board stores is handed to the saving thread as soon as it has judged, before the next
// frame (settling only waits for what was handed over). So is what a judgement that ended early
// had stored.
TEST(EventResultBoard, TheJudgedRunIsSavedBeforeTheNextFrame) {
    for (const bool missingPart : {false, true}) {
        SCOPED_TRACE(missingPart ? "judging ends on a missing part" : "judged to the end");
        // Declared before the scene, so it is destroyed after it and the directory object outlives
        // the store that has a file open in it.
        testsupport::TempDir dir;
        const auto file = dir.path() / "settings.db";
        BoardScene s({.mode = 4, .area = 3});
        // Opened before the thresholds and the run, so that what they store belongs to this file.
        ASSERT_TRUE(s.store().open(file));
        StandardThresholds(s);
        s.body().stepCount = 30;
        // Emptying this handle makes the judgement stop partway: the steps and the open flag are
        // stored before that point, the leaderboard row and the trophy tier after it.
        if (missingPart) s.judge->newRecordObject = {};
        WinRace(s, 50);
        ASSERT_TRUE(s.store().settle());

        // A second store on the same file reads what was really written, not the values the
        // scene's store holds in memory.
        engine::Store disk;
        ASSERT_TRUE(disk.open(file));
        EXPECT_EQ(disk.get_int(K::DifficultyKey(K::stepsTotal, 0), 0), 30);
        EXPECT_EQ(disk.get_int(K::EventKey(4, 3, 0, K::eventOpenSuffix), 0), 1);
        EXPECT_EQ(disk.get_string(K::EventKey(4, 3, 0, K::leaderboardTableSuffix), "<none>"), s.Table(4, 3));
        // With the part missing, the run's row is absent from the scene's store as well, so disk
        // and memory agree in both passes.
        EXPECT_EQ(s.Table(4, 3).starts_with("0,0,50,"), !missingPart);
        EXPECT_EQ(disk.get_int(K::TrophyTierKey(1, 4, 3, 0), 0), missingPart ? 0 : 1);
        EXPECT_TRUE(s.store().saved());
        if (missingPart) s.world.log().clear();
    }
}

TEST(EventResultBoard, TheBirdFinishesItsFlightOnTheBoard) {
    BoardScene s({.mode = 2, .area = 0, .bird = true});
    s.controller().timeLeft = 2;
    // Leftover text from the flight, so that the clearing checked below is visible.
    s.controller().minutesText->set_text("01");
    s.End();
    EXPECT_EQ(s.judge->activeAvatar.get(), s.bird);
    EXPECT_FALSE(s.bird->get_component<BirdFlight>()->enabled());
    EXPECT_FALSE(s.bird->get_component<BodyMotionController>()->enabled());
    const engine::RigidBody& body = *s.bird->get_component<engine::RigidBody>();
    // Gravity off and kinematic together keep the bird in place while the board shows; a body left
    // to the simulation would fall.
    EXPECT_FALSE(body.use_gravity());
    EXPECT_TRUE(body.is_kinematic());
    // The bird and the runner use different children of the board: 4 and 6 here, 3 and 5 for the
    // runner in the next test.
    for (int i : {4, 6}) EXPECT_TRUE(s.board->child(i).active_self());
    for (int i : {3, 5}) EXPECT_FALSE(s.board->child(i).active_self());
    EXPECT_EQ(s.controller().minutesText->text(), "");
    EXPECT_EQ(s.judge->timeLeft, 2.0f);
}

TEST(EventResultBoard, TheRunnerRestsOnTheBoard) {
    BoardScene s({.mode = 4, .area = 0});
    engine::Animator& animator = s.AnimatorOf(*s.runner);
    // Both parameters get values other than those at rest, so the test sees them being reset.
    animator.set_bool(ResultTexts::avatarBoolA, true);
    animator.set_float(ResultTexts::avatarFloatParam, 3);
    WinRace(s);
    EXPECT_FALSE(animator.get_bool(ResultTexts::avatarBoolA));
    EXPECT_EQ(animator.get_float(ResultTexts::avatarFloatParam), 0.0f);
    EXPECT_EQ(animator.state_name(), ResultTexts::restStateName);
    for (int i : {3, 5}) EXPECT_TRUE(s.board->child(i).active_self());
    // Compares the whole list, so the order and the absence of other sounds count. This run is a
    // first win and a first time, which brings both newLevel and newTime; no thresholds are set
    // here, and no trophy sounds.
    EXPECT_EQ(s.sounds(), (std::vector<std::string>{"clap", "win", "newLevel", "newTime"}));
}

// Totals and counters at the largest stored number stay there.
TEST(EventResultBoard, FullCountersStopInsteadOfWrapping) {
    BoardScene s({.mode = 4, .area = 3});
    StandardThresholds(s);
    const int most = std::numeric_limits<int>::max();
    // Only 5 below the limit while the run brings 100 steps: a plain addition would overflow a
    // signed int, which is undefined in C++.
    s.store().set_int(K::DifficultyKey(K::stepsTotal, 0), most - 5);
    s.store().set_int(K::TrophyTotalKey(1, 0), most);
    s.store().set_int(K::ModeCounterKey(K::playCountKeyTexts, 4, 0), most);
    s.body().stepCount = 100;
    // 30 s is within the tier 1 bound, so the full tier 1 total is really asked to grow.
    WinRace(s, 30);
    EXPECT_EQ(s.Int(K::DifficultyKey(K::stepsTotal, 0)), most);
    EXPECT_EQ(s.Total(1), most);
    EXPECT_EQ(s.Counter(K::playCountKeyTexts, 4), most);
}

}  // namespace
