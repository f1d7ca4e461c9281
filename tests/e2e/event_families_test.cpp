#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"
#include "game/state/game_mode.h"

namespace {

using e2e::Game;

// One example per kind of event: each reaches its results board with the outcome the player's
// motions earn, and the store keeps the run in the event's leaderboard.
TEST(EventFamilies, EachExampleReachesItsResultsBoard) {
    const struct {
        const char* example;
        int mode;
        int area;
        const char* valueLine;  // the board's first value line, as the transcript tells it
        const char* after;      // what the player sees after the board
        bool won = true;        // the race's place depends on the opponents' paces
    } cases[] = {
        {"jump_duel.script", GameMode::JumpDuel, 0, "  You: ", "dialog: Jump Duel"},
        {"crouch_duel.script", GameMode::CrouchDuel, 0, "  You: ", "scene loaded: Menu"},
        {"situp_duel.script", GameMode::SitupDuel, 0, "  You: ", "dialog: Sit-up Duel"},
        {"ring_flight.script", GameMode::RingFlight, 0, "  Time: ", "scene loaded: Menu"},
        {"countdown_challenge.script", GameMode::PlatformChallenge, 6, "  Time: ", "results board closed"},
        {"race_at_host.script", GameMode::Race, 0, "  Time: ", "dialog: Race - Area 1", false},
        {"reversed_race.script", GameMode::RaceReversed, 0, "  Place: ", "scene loaded: Menu", false},
        {"obstacle_race.script", GameMode::ObstacleRace, 0, "  Place: ", "scene loaded: Menu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        Game g;
        g.FindEveryItem();
        const e2e::Run r = g.Play(c.example);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_FALSE(r.Says("warning:")) << r.out;
        EXPECT_TRUE(r.Says(c.won ? "results board: You won!" : "results board: ")) << r.out;
        EXPECT_NE(r.Line(c.valueLine), "") << r.out;
        if (c.won) {
            EXPECT_NE(r.Line("  trophy: "), "") << r.out;
        }
        EXPECT_TRUE(r.Says("results board closed")) << r.out;
        EXPECT_GE(r.out.rfind(c.after), r.out.find("results board:")) << r.out;
        EXPECT_EQ(g.BoardRows(c.mode, c.area), 2u);
        if (c.won) {
            EXPECT_EQ(g.StoredInt(StoreKeys::TrophyTierKey(3, c.mode, c.area, 0)), 1);
        }
    }
}

TEST(EventFamilies, TheRaceAtItsHostStartsFromTheHostsDialogAfterAWalk) {
    Game g;
    const e2e::Run r = g.Play("race_at_host.script");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::size_t offer = r.out.find("dialog: Race - Area 1");
    ASSERT_NE(offer, std::string::npos) << r.out;
    EXPECT_LT(offer, r.out.find("intro: Race - Area 1, ready?"));
    EXPECT_LT(r.out.find("intro: Race - Area 1, ready?"), r.out.find("results board:"));
    // The walk and the race both banked their steps.
    EXPECT_GT(g.Steps(), 120);
}

TEST(EventFamilies, DuelsCountTheRepetitionsOnTheBoardAndInTheTable) {
    Game g;
    const e2e::Run r = g.Play("situp_duel.script");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string you = r.Line("  You: ");
    ASSERT_NE(you, "");
    const int reps = std::stoi(you.substr(you.find(':') + 1));
    EXPECT_GE(reps, 6);
    // The leaderboard's best row holds the player's repetitions.
    EXPECT_EQ(g.StoredText(StoreKeys::EventKey(GameMode::SitupDuel, 0, 0, StoreKeys::leaderboardTableSuffix))
                  .rfind(std::to_string(reps) + ",", 0),
              0u);
}

}  // namespace
