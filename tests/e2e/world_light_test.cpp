// The world's grounds and lights played from the menu as a player would, read from the
// transcript: the mill's wooden floor and its pond.

#include <gtest/gtest.h>

#include "tests/e2e/e2e_fixture.h"

namespace {

TEST(WorldLight, TheMillWalkChangesTheFootstepsAndTheWaterTheView) {
    e2e::Game g;
    const e2e::Run r = g.Play("mill_walk.script");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.Says("colour grading: area 3")) << r.out;
    EXPECT_TRUE(r.Says("sound: footstep Wood")) << r.out;
    EXPECT_TRUE(r.Says("colour grading: under water")) << r.out;
    EXPECT_EQ(r.err, "");
}

}  // namespace
