#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"

namespace {

using e2e::Game;

// A race of the first area from the menu, jogged in place with no head turns of its own.
std::string JoggedRace(const std::string& event, bool steer) {
    return std::string("0.5 click \"Splash: Continue\"\n"
                       "2.5 click \"MainPanel: Events\"\n"
                       "4.0 click \"EventsPanel: ") +
           event +
           "\"\n"
           "5.5 click \"EventPanel: Play\"\n"
           "10.5 click \"Intro: Start\"\n" +
           (steer ? "10.5 steer on\n" : "") +
           "15.0 motion jog:cadence=2.5\n"
           "75.0 quit\n";
}

// The head follows the loop's nodes round both ways; without it the runner jogs straight on
// and never comes round.
TEST(Steering, ASteeredRaceComesRoundItsLoopBothWays) {
    for (const char* event : {"Race", "Race reversed"}) {
        SCOPED_TRACE(event);
        Game steered;
        const e2e::Run r = steered.PlayScript(JoggedRace(event, true));
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(r.Says("banner: FINISH")) << r.out;
        EXPECT_NE(r.Line("  Time: 00:"), "") << r.out;
        EXPECT_NE(r.Line("  trophy: "), "  trophy: none") << r.out;

        Game straight;
        const e2e::Run s = straight.PlayScript(JoggedRace(event, false));
        ASSERT_EQ(s.code, 0) << s.err;
        EXPECT_FALSE(s.Says("banner: FINISH")) << s.out;
    }
}

}  // namespace
