// The areas' colour grading: a row of its tables into the effect's eight parameters, the
// current area's row 1.5 s after the start, and nothing without the effect.

#include "game/player/zone_color_grading.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/support/game_state_object.h"

namespace {

struct GradingWorld {
    engine::World world;
    ZoneColorGrading* grading = nullptr;
    engine::ColorGrading* effect = nullptr;

    explicit GradingWorld(int area, bool withEffect = true) {
        world.build([&] {
            testsupport::MakeGameStateObject(world, 1, area);
            engine::Object& camera = world.create("ViewCamera");
            if (withEffect) effect = &camera.add<engine::ColorGrading>();
            grading = &camera.add<ZoneColorGrading>();
            // Parameter p of row r is r + p / 10.
            for (int p = 0; p < 8; ++p) {
                grading->gradingTables.emplace_back();
                for (int r = 0; r <= 10; ++r) grading->gradingTables.back().push_back(static_cast<float>(r) + 0.1f * p);
            }
        });
    }
    void Run(double seconds) { world.run_for(seconds, 0.05); }
};

TEST(ZoneColorGrading, TakesTheCurrentAreasRowOneAndAHalfSecondsAfterItsStart) {
    GradingWorld w(6);
    w.Run(1.4);
    EXPECT_EQ(w.effect->parameter(0), 0.0f);
    w.Run(0.2);
    for (int p = 0; p < 8; ++p) EXPECT_FLOAT_EQ(w.effect->parameter(p), 6.0f + 0.1f * p);
    EXPECT_EQ(w.grading->gradingEffect.get(), w.effect);
}

// An area's row after a switch, the underwater row, and a row outside the tables changing nothing.
TEST(ZoneColorGrading, EachRowSetsAllEightParameters) {
    GradingWorld w(0);
    w.Run(2.0);
    for (int row : {3, 10, 9}) {
        w.grading->SetColCorrection(row);
        for (int p = 0; p < 8; ++p) EXPECT_FLOAT_EQ(w.effect->parameter(p), row + 0.1f * p) << row;
    }
    EXPECT_THROW(w.grading->SetColCorrection(11), engine::Missing);
    for (int p = 0; p < 8; ++p) EXPECT_FLOAT_EQ(w.effect->parameter(p), 9.0f + 0.1f * p);
}

TEST(ZoneColorGrading, WithoutTheEffectNothingHappens) {
    GradingWorld w(4, false);
    w.Run(2.0);
    w.grading->SetColCorrection(2);
    EXPECT_FALSE(w.grading->gradingEffect);
    EXPECT_EQ(w.world.log().missing_counts().size(), 0u);
}

}  // namespace
