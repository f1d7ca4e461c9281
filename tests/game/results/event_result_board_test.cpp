#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game/results/result_rules.h"

namespace {

using resultstest::BoardOptions;
using resultstest::BoardScene;
using K = StoreKeys;

// Race thresholds per difficulty (lower is better), duel and count-down thresholds (higher).
void StandardThresholds(BoardScene& s) {
    for (int area = 0; area < 10; ++area) {
        for (int mode : {3, 4, 5, 19, 20, 21}) {
            s.SetThresholds(mode, area, 60, 75, 90, 0);
            s.SetThresholds(mode, area, 50, 65, 80, 1);
            s.SetThresholds(mode, area, 40, 55, 70, 2);
        }
        for (int mode : {6, 7, 8, 9, 10, 2, 11, 12, 14})
            for (int d = 0; d < 3; ++d) s.SetThresholds(mode, area, 30, 20, 10, d);
    }
}

struct RunValues {
    float elapsed = 0, timeLeft = 0;
    int place = 0, checkpointPlace = 0;
    int reps = 0, rivalReps = 0;
    int ownedUpTo = 4;  // tiers owned before the run: this tier and every lower one (4: none)
};

struct Judgement {
    const char* title;
    int tier;  // 0: none
};

// The judgement table: race place and time against the three tiers of each difficulty, duel
// scores with a tie, and the time left of count-down runs.
TEST(EventResultBoard, JudgesEachGroupByItsValueAndTheStoredDifficulty) {
    const std::string win(ResultTexts::winTitle), lose(ResultTexts::loseTitle);
    const struct {
        const char* what;
        BoardOptions options;
        RunValues run;
        Judgement expected;
    } cases[] = {
        {"race d0, first, under tier 1", {4, 3, 0, 0}, {.elapsed = 55, .place = 1}, {win.c_str(), 1}},
        {"race d0, tier 1 bound", {4, 3, 0, 0}, {.elapsed = 60, .place = 1}, {win.c_str(), 1}},
        {"race d0, tier 2", {3, 3, 0, 0}, {.elapsed = 70, .place = 1}, {win.c_str(), 2}},
        {"race d0, second place still earns its tier", {4, 3, 0, 0}, {.elapsed = 80, .place = 2},
         {lose.c_str(), 3}},
        {"race d0, beyond tier 3", {4, 3, 0, 0}, {.elapsed = 95, .place = 1}, {win.c_str(), 0}},
        {"race d1, tier 3", {4, 3, 0, 1}, {.elapsed = 70, .place = 1}, {win.c_str(), 3}},
        {"race d2, tier 2", {20, 3, 0, 2}, {.elapsed = 50, .place = 1}, {win.c_str(), 2}},
        {"race d2, tier 1", {19, 3, 0, 2}, {.elapsed = 39, .place = 1}, {win.c_str(), 1}},
        {"race, no ranking yet wins", {4, 3, 0, 0}, {.elapsed = 55, .place = 0}, {win.c_str(), 1}},
        {"checkpoint race takes the duel ranking", {5, 3, 0, 0},
         {.elapsed = 55, .place = 3, .checkpointPlace = 1}, {win.c_str(), 1}},
        {"reversed checkpoint race lost", {21, 3, 0, 0},
         {.elapsed = 55, .place = 1, .checkpointPlace = 2}, {lose.c_str(), 1}},
        {"race, tier 1 owned earns nothing", {4, 3, 0, 0}, {.elapsed = 55, .place = 1, .ownedUpTo = 1},
         {win.c_str(), 0}},
        {"race, tier 1 over an owned tier 2", {4, 3, 0, 0}, {.elapsed = 55, .place = 1, .ownedUpTo = 2},
         {win.c_str(), 1}},
        {"duel won, tier 2", {7, 3, 0, 0}, {.reps = 25, .rivalReps = 10}, {win.c_str(), 2}},
        {"duel tie loses, still earns tier 3", {8, 3, 0, 1}, {.reps = 12, .rivalReps = 12},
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
        const int index = mode == 12 ? c.options.stage : c.options.area;
        for (int k = c.run.ownedUpTo; k <= 3; ++k)
            s.store().set_int(K::TrophyTierKey(k, mode, index, c.options.difficulty), 1);
        s.controller().elapsedTime = c.run.elapsed;
        s.controller().timeLeft = c.run.timeLeft;
        s.raceRanking->playerPlace = c.run.place;
        s.duelRanking->playerPlace = c.run.checkpointPlace;
        s.body().repCount = c.run.reps;
        if (ResultRules::GroupOf(mode) == ResultRules::Group::Duel) s.rival().repCount = c.run.rivalReps;

        s.End();

        EXPECT_EQ(s.Text(s.judge->titleText), c.expected.title) << c.what;
        const int tier = c.expected.tier;
        EXPECT_EQ(s.judge->trophyObject->active_self(), tier != 0) << c.what;
        EXPECT_EQ(s.Played("trophy"), tier != 0 ? 1 : 0) << c.what;
        for (int k = 1; k <= 3; ++k) {
            const bool ownedBefore = k >= c.run.ownedUpTo;
            const bool owned = ownedBefore || (tier != 0 && k >= tier);
            EXPECT_EQ(s.Tier(k, mode, index), owned ? 1 : 0) << c.what << " tier " << k;
            // Each total counts the tiers gained by this run.
            EXPECT_EQ(s.Total(k), owned && !ownedBefore ? 1 : 0) << c.what << " total " << k;
        }
        if (tier != 0) {
            const std::string* labels[3] = {&s.judge->tier1Label, &s.judge->tier2Label,
                                            &s.judge->tier3Label};
            EXPECT_EQ(s.ChildText(s.judge->trophyObject), *labels[tier - 1]) << c.what;
            EXPECT_EQ(s.judge->trophyImage->get_component<Image>()->color,
                      s.judge->tierColors[static_cast<std::size_t>(tier - 1)])
                << c.what;
        }
        // Every judged run is one row of its event's leaderboard.
        EXPECT_EQ(LeaderBoard::ReadTriples(s.Table(mode, index)).size(), 2u) << c.what;
    }
}

}  // namespace
