#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"
#include "game/state/game_mode.h"

namespace {

using e2e::Game;

// Events played one after another in one world, as a player goes from one to the next without
// going back to the menu.

// A challenge's end closes its own time gates, not the ring flights' rings: the flight that its
// area's host offers next is still won.
TEST(OneWorld, AfterAChallengeTheAreasRingFlightIsStillWon) {
    Game g;
    g.FindEveryItem();
    // A first flight, from the menu in the first area, opens the flight of the second.
    ASSERT_TRUE(g.Play("ring_flight.script").Says("results board: You won!"));
    const e2e::Run r = g.PlayScript(
        "0.5  click \"Splash: Continue\"\n"
        "2.5  click \"MainPanel: Challenges\"\n"
        "4.0  click \"ChallengesPanel: Platform stages\"\n"
        "5.5  click \"EventPanel: Play\"\n"
        "10.5 click \"Intro: Start\"\n"
        "10.5 steer on\n"
        "15.0 motion jog:cadence=2.5\n"
        "46.0 motion rest\n"
        "48.0 click \"Board: Free roam\"\n"
        "56.0 click \"Dialog: Close\"\n"
        "57.0 click \"Host 9: Talk\"\n"
        "58.5 click \"Dialog: Start\"\n"
        "64.5 click \"Intro: Start flight\"\n"
        "66.0 motion jog:cadence=2.0\n"
        "96.0 quit\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::size_t challenge = r.out.find("results board: You won!");
    ASSERT_NE(challenge, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("results board: You won!", challenge + 1), std::string::npos) << r.out;
    EXPECT_EQ(g.BoardRows(GameMode::RingFlightB, 1), 2u);
}

}  // namespace
