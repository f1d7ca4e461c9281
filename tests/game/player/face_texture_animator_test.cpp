/*
 * Puts a face card on the look scene's character and reads the chosen cell from the texture offset
 * of its material. The cell depends on the animator's state and the combiner's body variant, and
 * is picked either by the running timer or by a direct call. Further tests cover the length of the
 * pauses, resting while the renderer is off, and a face taken away from its character.
 */
#include "game/player/face_texture_animator.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/mesh_renderer.h"
#include "game/player/face_sheet.h"
#include "tests/support/look_scene.h"

namespace {

using testsupport::LookScene;
using testsupport::LookStates;

// A drawn face on the look scene's character (not built, so that nothing hides the face).
struct FaceCardScene : LookScene {
    engine::Object* face = nullptr;
    FaceTextureAnimator* picker = nullptr;
    // Made anew for each scene and read back by Offset(), so a cell left by one case cannot pass
    // for the result of the next.
    engine::MaterialRef sheet = engine::Material::make(nullptr, "face sheet");

    FaceCardScene() : LookScene(false) {
        face = &world.create("Face card", root);
        face->add<engine::MeshRenderer>().set_shared_material(sheet);
        picker = &face->add<FaceTextureAnimator>([](FaceTextureAnimator& f) {
            f.minDelay = 2;
            f.maxDelay = 5;
        });
    }
    engine::Vec2 Offset() const { return sheet->texture_offset(picker->textureProperty); }
};

TEST(FaceTextureAnimator, StartsOnTheFirstCellAndPicksTwoToFiveSecondsLater) {
    FaceCardScene s;
    s.Run(0.02);
    EXPECT_EQ(s.Offset(), FaceSheet::Offset(0));
    // A quarter each way: the sheet is four cells by four.
    EXPECT_EQ(s.sheet->texture_scale(s.picker->textureProperty), engine::Vec2(0.25f));
    // Now at 1.92 s, just short of the shortest delay; the next run ends at 5.12 s, just past the
    // longest, so the first pick must lie between.
    s.Run(1.9);
    EXPECT_EQ(s.Offset(), FaceSheet::Offset(0));
    s.Run(3.2);
    EXPECT_EQ(s.picker->currentCell, 4);  // standing: the neutral face
    EXPECT_EQ(s.Offset(), FaceSheet::Offset(4));
}

TEST(FaceTextureAnimator, PicksTheCellOfTheStateTagAndTheBodyVariant) {
    // Variant 0 gives the base cell, and the other variants, -1 included, give the cell eight
    // further on: cheer 0 or 8, exercise 2 or 10, run 6 or 14, idle 4 or 12.
    const struct {
        const char* state;
        int variant;
        int cell;
    } cases[] = {
        {LookStates::cheer, 0, 0},  {LookStates::cheer, 1, 8},       {LookStates::exercise, 0, 2},
        {LookStates::exercise, 2, 10}, {LookStates::run, 0, 6},     {LookStates::run, -1, 14},
        {LookStates::idle, 0, 4},   {LookStates::idle, 1, 12},
    };
    for (const auto& k : cases) {
        FaceCardScene s;
        s.Run(0.02);
        s.animator->play(k.state);
        s.combiner->bodyVariant = k.variant;
        // Picks at once, so the state and variant set above need no wait.
        s.picker->YourMethod();
        EXPECT_EQ(s.picker->currentCell, k.cell) << k.state << " " << k.variant;
        EXPECT_EQ(s.Offset(), FaceSheet::Offset(k.cell)) << k.state << " " << k.variant;
    }
}

TEST(FaceTextureAnimator, TheRepeatingPickWaitsAWholeNumberOfSecondsBelowItsUpperBound) {
    FaceCardScene s;
    s.Run(0.02);
    std::set<float> pauses;
    for (int i = 0; i < 60; ++i) {
        s.picker->YourMethodCC();
        pauses.insert(s.picker->nextDelay);
    }
    // With bounds 2 and 5 the pause is 2, 3 or 4: the upper bound itself is left out, and sixty
    // draws are ample to meet all three.
    EXPECT_EQ(pauses, (std::set<float>{2.0f, 3.0f, 4.0f}));
}

TEST(FaceTextureAnimator, RestsWhileUnseenAndAFaceWithoutACharacterKeepsItsCell) {
    FaceCardScene s;
    s.Run(0.02);
    s.face->get_component<engine::MeshRenderer>()->set_enabled(false);
    s.Run(0.02);
    // The picker switches itself off and on with the renderer, one frame after the change.
    EXPECT_FALSE(s.picker->enabled());
    s.face->get_component<engine::MeshRenderer>()->set_enabled(true);
    s.Run(0.02);
    EXPECT_TRUE(s.picker->enabled());

    s.face->set_parent(nullptr);  // no longer under a character with a look builder
    // Longer than the longest delay, so a pick has come due and has left the first cell in place.
    s.Run(6.0);
    EXPECT_EQ(s.Offset(), FaceSheet::Offset(0));
}

}  // namespace
