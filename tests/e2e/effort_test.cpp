// What the player puts in decides what the event gives: played from the menu, the head steered
// where the course goes, each motion in a fresh game.

#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"
#include "game/data/level_data_tables.h"
#include "game/state/game_mode.h"

namespace {

using e2e::Game;

/// From the menu into the first area's event that `panel`'s control `event` chooses (the ring
/// flight's panel has none), steered, the motion from the start.
std::string Script(const std::string& mainControl, const std::string& panel, const std::string& event,
                   const std::string& motion) {
    const bool flight = event.empty();
    return "0.5  click \"Splash: Continue\"\n"
           "2.5  click \"MainPanel: " + mainControl + "\"\n" +
           (flight ? "" : "4.0  click \"" + panel + ": " + event + "\"\n") +
           "5.5  click \"" + (flight ? panel : std::string("EventPanel")) + ": Play\"\n"
           "10.5 click \"Intro: Start" + (flight ? " flight" : "") + "\"\n"
           "10.5 steer on\n"
           "14.0 motion " + motion + "\n";
}

/// The board's time in seconds ("Time: 00:45.11"), or a negative number when there is none.
double BoardSeconds(const e2e::Run& r) {
    const std::string line = r.Line("  Time: ");
    if (line.size() < 13) return -1.0;
    return std::stoi(line.substr(8, 2)) * 60.0 + std::stod(line.substr(11));
}

TEST(Effort, ASteadyJogWinsTheFirstRaceInAGoldTimeALightOneFinishesLaterAndRestNever) {
    const double gold = LevelDataTables::SheetThreshold(0, 1, GameMode::Race, 0);
    Game steadyGame, lightGame, restGame;
    const e2e::Run steady = steadyGame.PlayScript(Script("Events", "EventsPanel", "Race", "jog:cadence=2.5"), {"--seconds", "120"});
    const e2e::Run light =
        lightGame.PlayScript(Script("Events", "EventsPanel", "Race", "jog:cadence=2.5,effort=light"), {"--seconds", "120"});
    const e2e::Run rest = restGame.PlayScript(Script("Events", "EventsPanel", "Race", "rest"), {"--seconds", "120"});
    for (const e2e::Run* r : {&steady, &light, &rest}) {
        ASSERT_EQ(r->code, 0) << r->err;
        EXPECT_EQ(r->err, "");
    }

    EXPECT_TRUE(steady.Says("results board: You won!")) << steady.out;
    EXPECT_EQ(steady.Line("  trophy: "), "  trophy: Gold trophy");
    for (const e2e::Run* r : {&steady, &light}) {
        // The place shown last while running is the place the board tells.
        const std::size_t board = r->out.find("results board:");
        const std::size_t shown = r->out.rfind(", place ", board);
        ASSERT_NE(shown, std::string::npos) << r->out;
        EXPECT_EQ(r->out.substr(shown + 8, 1), r->Line("  Place: ").substr(9, 1)) << r->out;
    }
    EXPECT_GT(BoardSeconds(steady), 0.0);
    EXPECT_LE(BoardSeconds(steady), gold);

    // Clearly later: more than a second and a half on a Gold time of under a minute.
    EXPECT_GT(BoardSeconds(light), BoardSeconds(steady) + 1.5) << light.out;

    EXPECT_FALSE(rest.Says("results board:")) << rest.out;
    EXPECT_FALSE(rest.Says("banner: FINISH"));
    EXPECT_EQ(restGame.BoardRows(GameMode::Race, 0), 0u);
}

TEST(Effort, TheFlightAndThePlatformChallengeGiveASteadyEffortGoldAndASlowOneLess) {
    // Both are judged by the time left: the more the better.
    const struct {
        const char* main;
        const char* panel;
        const char* event;
        int mode, area;
    } events[] = {{"Ring flight", "RingFlightPanel", "", GameMode::RingFlight, 0},
                  {"Challenges", "ChallengesPanel", "Platform challenge", GameMode::PlatformChallenge, 6}};
    for (const auto& e : events) {
        SCOPED_TRACE(e.mode);
        Game steadyGame, slowGame, restGame;
        for (const Game* g : {&steadyGame, &slowGame, &restGame}) g->FindEveryItem();
        const e2e::Run steady = steadyGame.PlayScript(Script(e.main, e.panel, e.event, "jog:cadence=2.5"), {"--seconds", "80"});
        const e2e::Run slow =
            slowGame.PlayScript(Script(e.main, e.panel, e.event, "jog:cadence=1.5,effort=light"), {"--seconds", "80"});
        const e2e::Run rest = restGame.PlayScript(Script(e.main, e.panel, e.event, "rest"), {"--seconds", "80"});
        EXPECT_TRUE(steady.Says("results board: You won!")) << steady.out;
        EXPECT_EQ(steady.Line("  trophy: "), "  trophy: Gold trophy") << steady.out;
        EXPECT_GE(BoardSeconds(steady), LevelDataTables::SheetThreshold(0, 1, e.mode, e.area));
        EXPECT_LT(BoardSeconds(slow), BoardSeconds(steady) - 1.0) << slow.out;
        EXPECT_NE(slow.Line("  trophy: "), "  trophy: Gold trophy") << slow.out;
        EXPECT_TRUE(rest.Says("results board: Not this time")) << rest.out;
        EXPECT_EQ(rest.Line("  trophy: "), "  trophy: none");
    }
}

}  // namespace
