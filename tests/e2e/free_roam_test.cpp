// The free-roam example played whole: the dog's catch, the gems and the butterfly of the way
// north, and the lift, closed to a new player and ridden up to the summit by one who has won
// every series.

#include <gtest/gtest.h>

#include "e2e_fixture.h"
#include "engine/store/store.h"

namespace {

using e2e::Game;

/// Item numbers: each area's gems are 24 along the trail, then 11 up the way north; the summit's
/// three rows of four come after the ten areas'.
constexpr int kGemsPerArea = 35;
constexpr int kTrailGems = 24;
constexpr int kSummitFirst = 10 * kGemsPerArea;
constexpr int kSummitGems = 12;
/// The second area's first butterfly: each area has two.
constexpr int kAreaOneButterfly = 2;

int Flag(const Game& g, std::string_view prefix, int n) { return g.StoredInt(StoreKeys::ItemKey(prefix, n)); }

void ExpectTheWayNorth(const Game& g, const e2e::Run& r) {
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char* told : {"caught: Caught! Back you go.", "taken back to where you entered the area (Chasing dog",
                             "pop-up: 1 gems found", "pop-up: 11 gems found", "butterfly caught (Butterfly 2)",
                             "pop-up: 1 butterflies caught", "banner: Old Mill (area 3)", "dialog: Lift"})
        EXPECT_TRUE(r.Says(told)) << told << "\n" << r.out;
    // The caught player is taken back before the jog begins.
    EXPECT_LT(r.out.find("taken back"), r.out.find("pop-up: 1 gems found"));
    // Every gem of the second area's way north, none of its trail's.
    const int first = kGemsPerArea + kTrailGems;
    for (int n = first; n < first + 11; ++n) EXPECT_EQ(Flag(g, StoreKeys::collectibleFound, n), 1) << n;
    EXPECT_EQ(Flag(g, StoreKeys::collectibleFound, first - 1), 0);
    EXPECT_EQ(Flag(g, StoreKeys::butterflyCaught, kAreaOneButterfly), 1);
    EXPECT_EQ(g.StoredInt(std::string(StoreKeys::butterfliesCaughtCount)), 1);
}

TEST(FreeRoamExample, ANewPlayerIsCaughtTakesGemsAndAButterflyAndFindsTheLiftClosed) {
    Game g;
    const e2e::Run r = g.Play("free_roam.script");
    ExpectTheWayNorth(g, r);
    EXPECT_TRUE(r.Says("The lift isn't ready yet.")) << r.out;
    EXPECT_FALSE(r.Says("lift: going up"));
    EXPECT_EQ(g.StoredInt(std::string(StoreKeys::collectiblesFoundCount)), 11);
}

TEST(FreeRoamExample, APlayerWhoWonEverySeriesRidesTheLiftToTheSummit) {
    Game g;
    {
        engine::Store store;
        store.open(g.dir.path() / "settings.db");
        for (int mode = 3; mode <= 10; ++mode)
            store.set_int(StoreKeys::ModeCounterKey(StoreKeys::areasWonKeyTexts, mode, 0), 10);
        store.flush();
    }
    const e2e::Run r = g.Play("free_roam.script");
    ExpectTheWayNorth(g, r);
    for (const char* told : {"lift: going up", "banner: Summit Tower (area 10)", "lift: arrived at the top",
                             "pop-up: 15 gems found"})
        EXPECT_TRUE(r.Says(told)) << told << "\n" << r.out;
    EXPECT_LT(r.out.find("lift: going up"), r.out.find("banner: Summit Tower"));
    EXPECT_LT(r.out.find("banner: Summit Tower"), r.out.find("lift: arrived at the top"));
    // The row of four the rider walks through, off the lift.
    int summit = 0;
    for (int n = kSummitFirst; n < kSummitFirst + kSummitGems; ++n) summit += Flag(g, StoreKeys::collectibleFound, n);
    EXPECT_EQ(summit, 4);
    EXPECT_EQ(g.StoredInt(std::string(StoreKeys::collectiblesFoundCount)), 15);
}

}  // namespace
