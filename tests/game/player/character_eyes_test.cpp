#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/player/character_combiner.h"
#include "game/player/face_sheet.h"
#include "tests/support/look_scene.h"

namespace {

using testsupport::LookScene;
using testsupport::LookStates;

/// The cell the face shows now (-1 when none is shown).
int ShownCell(const CharacterCombiner& c) {
    if (!c.faceRenderer) return -1;
    const engine::Vec4 rect = c.faceRenderer->get_property_block().get_vector(c.atlasRectProperty, engine::Vec4(-1.0f));
    for (int k = 0; k < 16; ++k)
        if (rect == FaceSheet::Rect(k)) return k;
    return -1;
}

TEST(CharacterEyes, EachFaceStateAndVariantHasItsOpenAndClosedCells) {
    const struct {
        const char* state;
        int variant;
        int open, closed;
    } cases[] = {
        {LookStates::cheer, 0, 0, 1},    {LookStates::cheer, 1, 8, 9},     {LookStates::exercise, 0, 2, 3},
        {LookStates::exercise, 1, 10, 11}, {LookStates::run, 0, 6, 7},     {LookStates::run, 1, 14, 15},
        {LookStates::idle, 0, 4, 5},     {LookStates::idle, 1, 12, 13},
    };
    for (const auto& k : cases) {
        LookScene s;
        s.Run(0.05);
        s.combiner->bodyVariant = k.variant;
        s.animator->play(k.state);
        s.combiner->SECL();
        EXPECT_EQ(ShownCell(*s.combiner), k.closed) << k.state << " " << k.variant;
        s.Run(1.0 / 60.0);
        EXPECT_EQ(ShownCell(*s.combiner), k.open) << k.state << " " << k.variant;
        s.Run(1.0 / 60.0);
        EXPECT_EQ(ShownCell(*s.combiner), k.closed) << k.state << " " << k.variant;
    }
}

// The cells shown frame by frame, with how long each lasted.
struct Spell {
    int cell;
    double seconds;
};
std::vector<Spell> Watch(LookScene& s, double seconds) {
    std::vector<Spell> spells;
    const double dt = 1.0 / 60.0;
    for (double t = 0.0; t < seconds; t += dt) {
        const int cell = ShownCell(*s.combiner);
        if (spells.empty() || spells.back().cell != cell) spells.push_back({cell, 0.0});
        spells.back().seconds += dt;
        s.world.step(dt);
    }
    return spells;
}

TEST(CharacterEyes, OneBlinkLoopRunsHoweverOftenBlinkingIsStarted) {
    LookScene s;
    s.Run(0.05);
    s.combiner->bodyVariant = 0;
    // The event's steps and the dialog start blinking again and again: each start replaces the loop.
    s.combiner->SECL();
    s.Run(0.5);
    s.combiner->SECL();
    s.combiner->Reseteyes(0.0f, 0);
    s.combiner->SECL();
    const std::vector<Spell> spells = Watch(s, 60.0);
    ASSERT_GT(spells.size(), 8u);
    // Closed 5 and open 4 take turns: closed for 1 or 2 s, open for up to 9 s (whole seconds),
    // after the first closed and open frame of the start.
    for (std::size_t i = 0; i + 1 < spells.size(); ++i) {
        const Spell& sp = spells[i];
        ASSERT_TRUE(sp.cell == 4 || sp.cell == 5) << i;
        if (i < 2) continue;
        if (sp.cell == 5) {
            EXPECT_GT(sp.seconds, 0.95) << i;
            EXPECT_LT(sp.seconds, 2.05) << i;
        } else {
            EXPECT_LT(sp.seconds, 9.05) << i;
            const double whole = std::round(sp.seconds);
            EXPECT_NEAR(sp.seconds, whole == 0.0 ? 1.0 / 60.0 : whole, 0.05) << i;
        }
    }
}

TEST(CharacterEyes, BlinkingStopsWithTheAnimatorAndStartsAgainOnlyWhenAsked) {
    LookScene s;
    s.Run(0.05);
    s.combiner->SECL();
    s.Run(1.0);
    s.animator->set_enabled(false);  // the pause stops the animators
    s.Run(10.0);
    const int cell = ShownCell(*s.combiner);
    EXPECT_EQ(Watch(s, 20.0).size(), 1u);
    s.animator->set_enabled(true);
    EXPECT_EQ(Watch(s, 20.0).size(), 1u);  // enabling alone does not restart it
    EXPECT_EQ(ShownCell(*s.combiner), cell);
    s.combiner->SECL();
    EXPECT_GT(Watch(s, 20.0).size(), 2u);
}

TEST(CharacterEyes, ResetShowsTheNeutralClosedFaceThenOpensTheCurrentOne) {
    LookScene s;
    s.Run(0.05);
    s.combiner->bodyVariant = 1;
    s.animator->play(LookStates::cheer);
    s.combiner->Reseteyes(0.0f, 0);
    // The neutral closed cell 13 was shown and the open cell of the cheer followed at once.
    EXPECT_EQ(ShownCell(*s.combiner), 8);
}

TEST(CharacterEyes, TheLoopingFaceAlternatesTheRootRendererOnACheer) {
    LookScene s;
    s.Run(0.05);
    s.combiner->bodyVariant = 0;
    s.animator->play(LookStates::cheer);
    s.combiner->ZSECL();
    std::vector<int> cells;
    for (int i = 0; i < 6; ++i) {
        cells.push_back(ShownCell(*s.combiner));
        s.Run(1.0 / 60.0);
    }
    EXPECT_EQ(cells, (std::vector<int>{1, 0, 1, 0, 1, 0}));
}

}  // namespace
