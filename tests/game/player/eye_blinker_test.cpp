/*
 * Steps a lone face with a blinker and reads the shown cell and texture back from the renderer's
 * property block. With the customiser's starting choices cell 5 is the closed eye and cell 4 the
 * open one. The tests time the pauses between cells, change the customiser's choices between
 * switches, and turn the blinker off and on to restart its cycle.
 */
#include "game/player/eye_blinker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/player/character_customizer.h"
#include "game/player/face_sheet.h"

namespace {

// A face on its own with the customiser whose choices it follows.
struct FaceScene {
    engine::World world;
    CharacterCustomizer* look = nullptr;
    engine::Object* face = nullptr;
    EyeBlinker* blinker = nullptr;
    std::vector<engine::TextureRef> sheets;

    FaceScene() {
        // Three separate textures, indexed by skin colour; comparing pointers tells which one is
        // shown, and index 3 is the first without a sheet.
        for (int i = 0; i < 3; ++i) sheets.push_back(std::make_shared<engine::Texture>(64, 64));
        world.build([&] {
            look = &world.create("Look").add<CharacterCustomizer>();
            face = &world.create("Face");
            face->add<engine::SkinnedMeshRenderer>();
            blinker = &face->add<EyeBlinker>([&](EyeBlinker& b) {
                b.customizer = look;
                b.faceTextures = sheets;
            });
        });
    }
    engine::PropertyBlock Block() const { return face->get_component<engine::SkinnedMeshRenderer>()->get_property_block(); }
    int Cell() const {
        // The default of -1 stands in for a rectangle that was not set, so an untouched block
        // gives -1 rather than some cell.
        const engine::Vec4 rect = Block().get_vector(FaceSheet::atlasRectProperty, engine::Vec4(-1.0f));
        for (int k = 0; k < 16; ++k)
            if (rect == FaceSheet::Rect(k)) return k;
        return -1;
    }
    /// Seconds until the cell changes (or `limit`).
    double UntilChange(double limit) {
        // Steps by 0.01 s, so the result can be late by about a step. If nothing changes it comes
        // back at about `limit`, which callers read as "stopped".
        const int cell = Cell();
        double t = 0.0;
        while (Cell() == cell && t < limit) {
            world.step(0.01);
            t += 0.01;
        }
        return t;
    }
};

TEST(EyeBlinker, ClosesAtOnceThenTakesTurnsWithinItsPauses) {
    FaceScene s;
    // Read before any step: the closed eye is there as soon as the world is built.
    EXPECT_EQ(s.Cell(), 5);
    EXPECT_EQ(s.Block().get_texture(FaceSheet::faceTextureProperty), s.sheets[0]);
    for (int i = 0; i < 10; ++i) {
        const bool closed = s.Cell() == 5;
        const double t = s.UntilChange(10.0);
        if (closed) {
            // The 0.02 is two steps of the timing loop, enough for its coarse reading.
            EXPECT_GE(t, EyeBlinker::closedMin - 0.02);
            EXPECT_LE(t, EyeBlinker::closedMax + 0.02);
        } else {
            EXPECT_GE(t, EyeBlinker::openMin - 0.02);
            EXPECT_LE(t, EyeBlinker::openMax + 0.02);
        }
        EXPECT_EQ(s.Cell(), closed ? 4 : 5);
    }
}

TEST(EyeBlinker, FollowsTheCustomisersBodyTypeAndSkinAtTheNextSwitch) {
    FaceScene s;
    s.look->bodyType = 1;
    s.look->skinColorIndex = 2;
    EXPECT_EQ(s.Cell(), 5);  // not before the next switch
    s.UntilChange(10.0);
    const int cell = s.Cell();
    // Body type 1 uses another pair of cells, 8 and 9; either will do, as just the pair matters
    // here.
    EXPECT_TRUE(cell == 8 || cell == 9) << cell;
    EXPECT_EQ(s.Block().get_texture(FaceSheet::faceTextureProperty), s.sheets[2]);
}

TEST(EyeBlinker, StopsWhenTheSkinHasNoFaceTextureUntilEnabledAgain) {
    FaceScene s;
    s.UntilChange(10.0);
    const int cell = s.Cell();
    s.look->skinColorIndex = 3;  // outside the three sheets: the next switch shows nothing
    // The full 20 s pass without a change, far longer than an open pause, so the cycle has ended
    // and is not merely slow.
    EXPECT_GE(s.UntilChange(20.0), 19.99);
    EXPECT_EQ(s.Cell(), cell);
    // A valid index alone does not revive the cycle; it takes the disable and enable below, which
    // show the closed eye at once.
    s.look->skinColorIndex = 1;
    EXPECT_GE(s.UntilChange(20.0), 19.99);  // nothing is waiting any more
    s.blinker->set_enabled(false);
    s.blinker->set_enabled(true);
    EXPECT_EQ(s.Cell(), 5);
    EXPECT_EQ(s.Block().get_texture(FaceSheet::faceTextureProperty), s.sheets[1]);
    EXPECT_LT(s.UntilChange(20.0), 2.0);
}

TEST(EyeBlinker, EnablingAgainKeepsOneCycle) {
    FaceScene s;
    for (int i = 0; i < 3; ++i) {
        // Leaves the cycle at a different point each time round before restarting it.
        s.world.step(0.3);
        s.blinker->set_enabled(false);
        s.blinker->set_enabled(true);
    }
    // One cycle: each pause stays within its range, as no older step cuts it short.
    for (int i = 0; i < 12; ++i) {
        const bool closed = s.Cell() == 5;
        const double t = s.UntilChange(10.0);
        // Only the lower bound matters: a second cycle still running would switch the cell too
        // early, not too late.
        EXPECT_GE(t, (closed ? EyeBlinker::closedMin : EyeBlinker::openMin) - 0.02) << i;
    }
}

}  // namespace
