// The world's grounds and lights played from the menu as a player would, read from the
// transcript: the lake's jetty and shallows, and the Night Bazaar's lighting at night.

#include <gtest/gtest.h>

#include "tests/e2e/e2e_fixture.h"

namespace {

TEST(WorldLight, TheLakesideWalkChangesTheFootstepsAndTheWaterTheView) {
    e2e::Game g;
    const e2e::Run r = g.Play("lakeside_walk.script");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.Says("colour grading: area 6")) << r.out;
    EXPECT_TRUE(r.Says("sound: footstep Wood")) << r.out;
    EXPECT_TRUE(r.Says("colour grading: under water")) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(WorldLight, TheNightBazaarsControlsSwitchItsLights) {
    e2e::Game g;
    const e2e::Run r = g.Play("night_bazaar.script");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.Says("banner: Night Bazaar (area 9)")) << r.out;
    // At night the area's three lamps and the bazaar's two; the festival's floodlights in their place.
    const std::string lamplight = "lights: 2 directional, 5 point, 0 spot, 1 shadow camera";
    const std::string festival = "lights: 2 directional, 3 point, 2 spot, 1 shadow camera";
    const std::size_t first = r.out.find(lamplight), switched = r.out.find(festival);
    ASSERT_NE(first, std::string::npos) << r.out;
    ASSERT_NE(switched, std::string::npos) << r.out;
    EXPECT_LT(first, switched);
    EXPECT_NE(r.out.find(lamplight, switched), std::string::npos) << "back to lamplight";
    EXPECT_EQ(r.err, "");
}

}  // namespace
