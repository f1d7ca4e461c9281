#include <gtest/gtest.h>

#include <string>

#include "e2e_fixture.h"

namespace {

using e2e::Game;

// The challenges played on moving props, each from its example: the board is won, and the
// transcript tells what a player notices on the way, in order: the ride on the ferry of the
// platform courses, the pendulum's bob at the bottom of its swing. Each starts from a fresh data
// folder, as a new user would run it.
TEST(CourseProps, ThePlatformAndPendulumExamplesAreWonAndTellTheirProps) {
    const struct {
        const char* example;
        const char* first;  // the first prop line
        const char* last;   // a later one
    } cases[] = {
        {"platform_stages.script", "platform: carried by Ferry 1", "platform: off Ferry 1"},
        {"countdown_challenge.script", "platform: carried by Ferry 6", "platform: off Ferry 6"},
        {"pendulum_challenge.script", "pendulum: Area 2 challenge prop 0 swings through its lowest point",
         "pendulum: Area 2 challenge prop 2 swings through its lowest point"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        Game g;  // a fresh data folder: the example says how many items were found
        const e2e::Run r = g.Play(c.example);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(r.Says("results board: You won!")) << r.out;
        EXPECT_TRUE(r.Says("results board closed")) << r.out;
        const std::size_t first = r.out.find(c.first), last = r.out.find(c.last);
        ASSERT_NE(first, std::string::npos) << r.out;
        ASSERT_NE(last, std::string::npos) << r.out;
        EXPECT_LT(r.out.find("countdown: go!"), first);
        EXPECT_LT(first, last);
        EXPECT_LT(last, r.out.find("results board:"));
    }
}

}  // namespace
