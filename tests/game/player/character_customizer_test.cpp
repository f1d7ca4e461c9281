/*
 * Drives the avatar customiser through its public steps and checks three things against each
 * other: the chosen indexes, the parts shown and painted, and what the store gives back. Each test
 * builds its own avatar scene, changes the look through steppers or writes raw values to the
 * store, and then reads the result from the renderers. Stepping takes effect on the avatar at
 * once, while stored values reach it only through Loadpparts, so tests of saved looks must save,
 * or write the store, before loading.
 */
#include "game/player/character_customizer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/store/store.h"
#include "game/player/face_sheet.h"
#include "game/player/vertex_color_painter.h"
#include "game/state/store_keys.h"
#include "scenes/avatar_parts.h"
#include "tests/support/temp_dir.h"

namespace {

using C = CharacterCustomizer;

// The avatar as the scenes build it, with its customiser, over a store in a file of its own.
struct AvatarScene {
    // Declared first so that it is destroyed last: members go in reverse order, and the kit is
    // released while the world still exists.
    engine::World world;
    std::shared_ptr<scenes::LookKit> kit;
    C* look = nullptr;

    explicit AvatarScene(const std::filesystem::path& file = {}) {
        // The store is opened before the avatar is built. Without a path this step is skipped, and
        // the scene starts with nothing stored.
        if (!file.empty()) world.store().open(file);
        kit = scenes::MakeLookKit(world);
        world.build([&] {
            engine::Object& avatar = world.create("Avatar");
            look = &avatar.add<C>();
            scenes::AddAvatarLook(world, avatar, *kit, *look, nullptr);
        });
        world.step(0.02);
    }
    /// The colour of a part's painted mesh.
    static engine::Color Painted(const C::ObjectRef& part) {
        // The first vertex stands for the whole mesh, since a part is painted in one colour; at()
        // throws if the mesh has no colours.
        return part->child(0).get_component<engine::SkinnedMeshRenderer>()->shared_mesh->colors().at(0);
    }
    static engine::SkinnedMeshRenderer& Face(const C::ObjectRef& head) {
        return *head->child(0).get_component<engine::SkinnedMeshRenderer>();
    }
    // Gives the index of the single active object. Any other count becomes negative, so it can't
    // pass for an index: none active gives -1, two active give -3.
    static int Shown(const C::Objects& list) {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->active_self()) {
                shown = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? shown : -1 - count;
    }
};

TEST(CharacterCustomizer, ASavedLookComesBackWhenTheStoreIsOpenedAgain) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "settings.db";
    {
        // The inner scope destroys the first world before the second opens the same file, so the
        // values can only come back through the file.
        AvatarScene s(file);
        C& c = *s.look;
        c.Chbody();
        c.Chhairtype(1);
        c.Chhairtype(1);
        for (int i = 0; i < 3; ++i) c.Eyencl(1);
        // One step is enough to reach 2 here because the scene starts the skin colour at 1; the
        // top colour starts at 0 and takes two.
        c.Skincl(1);
        c.Topcl(1);
        c.Topcl(1);
        c.Haircl(1);
        c.characterExtra9 = 7;
        c.Savepparts();
        ASSERT_TRUE(s.world.store().flush());
    }
    AvatarScene s(file);
    C& c = *s.look;
    EXPECT_EQ(c.bodyType, 0);  // the scene's look until it is loaded
    c.Loadpparts();
    EXPECT_EQ(c.bodyType, 1);
    EXPECT_EQ(c.hairType, 2);
    EXPECT_EQ(c.eyeShape, 3.0f);
    EXPECT_EQ(c.skinColorIndex, 2);
    EXPECT_EQ(c.topColorIndex, 2);
    EXPECT_EQ(c.hairColorIndex, 2);
    EXPECT_EQ(c.characterExtra9, 7);

    // Body type 1 shows, painted in the stored colours; body type 0 is hidden.
    EXPECT_EQ(AvatarScene::Shown(c.headsBody1), 2);
    // The hair index also picks the head, so both lists show entry 2.
    EXPECT_EQ(AvatarScene::Shown(c.hairsBody1), 2);
    EXPECT_EQ(AvatarScene::Shown(c.headsBody0), -1);
    EXPECT_EQ(AvatarScene::Shown(c.hairsBody0), -1);
    EXPECT_FALSE(c.skinPartBody0->active_self());
    EXPECT_TRUE(c.skinPartBody1->active_self());
    EXPECT_TRUE(c.onlyBody1->active_self());
    EXPECT_FALSE(c.onlyBody0->active_self());
    EXPECT_EQ(AvatarScene::Painted(c.skinPartBody1), c.skinColors[2]);
    EXPECT_EQ(AvatarScene::Painted(c.topPartBody1), c.topColors[2]);
    EXPECT_EQ(AvatarScene::Painted(c.hairsBody1[2]), c.hairColors[2]);
    EXPECT_EQ(AvatarScene::Painted(c.bottomPartBody1), c.bottomColors[static_cast<std::size_t>(c.bottomColorIndex)]);
    engine::SkinnedMeshRenderer& face = AvatarScene::Face(c.headsBody1[2]);
    EXPECT_EQ(face.get_property_block().get_texture(c.skinTextureProperty), c.skinTextures[2]);
    // The neutral open face of body type 1 is cell 12, eight after the cell 4 that body type 0
    // uses.
    EXPECT_EQ(face.get_property_block().get_vector(c.faceCellProperty), FaceSheet::Rect(12));
    // The material takes a tenth of the eye step: 3 becomes 0.3, and the limit of 10 becomes 1.0.
    EXPECT_FLOAT_EQ(face.material()->get_float(c.eyeShapeProperty), 0.3f);
    EXPECT_EQ(s.world.log().missing_counts().size(), 0u);
}

TEST(CharacterCustomizer, WithNothingStoredTheScenesLookIsApplied) {
    AvatarScene s;
    C& c = *s.look;
    c.Loadpparts();
    EXPECT_EQ(c.bodyType, 0);
    EXPECT_EQ(AvatarScene::Shown(c.headsBody0), 0);
    EXPECT_EQ(AvatarScene::Painted(c.skinPartBody0), c.skinColors[static_cast<std::size_t>(c.skinColorIndex)]);
    EXPECT_EQ(AvatarScene::Face(c.headsBody0[0]).get_property_block().get_vector(c.faceCellProperty), FaceSheet::Rect(4));
    EXPECT_FALSE(c.skinPartBody1->active_self());
}

TEST(CharacterCustomizer, AStoredIndexOutsideItsListKeepsTheScenesValue) {
    AvatarScene s;
    C& c = *s.look;
    engine::Store& store = s.world.store();
    // Each value is judged on its own: hair 9, top colour -2, body 3 and eyes 55 (beyond the limit
    // of 10) are refused, and the valid shoe colour beside them is still taken.
    store.set_int(StoreKeys::hairType, 9);
    store.set_int(StoreKeys::topColorIndex, -2);
    store.set_int(StoreKeys::bodyType, 3);
    store.set_float(StoreKeys::eyeShape, 55.0f);
    store.set_int(StoreKeys::shoeColorIndex, 2);
    c.Loadpparts();
    EXPECT_EQ(c.hairType, 0);
    EXPECT_EQ(c.topColorIndex, 0);
    EXPECT_EQ(c.bodyType, 0);
    EXPECT_EQ(c.eyeShape, 0.0f);
    EXPECT_EQ(c.shoeColorIndex, 2);  // the good ones still load
    EXPECT_EQ(s.world.log().missing_counts().size(), 0u);
}

TEST(CharacterCustomizer, ColourSteppersStayInTheirPaletteAndRepaintEveryTime) {
    using Stepper = void (C::*)(int);
    // Pointers to members let one loop body test five steppers. The parts are those of body type
    // 0, which is the body shown when nothing is stored.
    const struct {
        Stepper step;
        int C::* index;
        C::Palette C::* palette;
        C::ObjectRef C::* part;
    } steppers[] = {
        {&C::Skincl, &C::skinColorIndex, &C::skinColors, &C::skinPartBody0},
        {&C::Topcl, &C::topColorIndex, &C::topColors, &C::topPartBody0},
        {&C::Botcl, &C::bottomColorIndex, &C::bottomColors, &C::bottomPartBody0},
        {&C::Shoecl, &C::shoeColorIndex, &C::shoeColors, &C::shoePartBody0},
        {&C::Colcl, &C::extraColorIndex, &C::extraColors, &C::extraPartBody0},
    };
    for (const auto& k : steppers) {
        AvatarScene s;
        C& c = *s.look;
        c.Loadpparts();
        const int last = static_cast<int>((c.*k.palette).size()) - 1;
        // Painted straight onto the part, behind the customiser's back, so that a repaint shows
        // even when the index doesn't move.
        const engine::Color stale{0.5f, 0.5f, 0.5f, 1.0f};
        c.*k.index = 0;
        ((c.*k.part)->child(0).get_component<VertexColorPainter>())->SetzColor(stale);
        (c.*k.step)(0);  // previous at 0: stays, repainted in the current colour
        EXPECT_EQ(c.*k.index, 0);
        EXPECT_NE(AvatarScene::Painted(c.*k.part), stale);
        (c.*k.step)(1);
        EXPECT_EQ(c.*k.index, 1);
        EXPECT_EQ(AvatarScene::Painted(c.*k.part), (c.*k.palette)[1]);
        // At the end of the palette a further step holds the last index and doesn't wrap to 0.
        c.*k.index = last;
        (c.*k.step)(1);
        EXPECT_EQ(c.*k.index, last);
    }
}

TEST(CharacterCustomizer, HairEyesAndBodyStepWithinTheirBounds) {
    AvatarScene s;
    C& c = *s.look;
    c.Loadpparts();
    c.Chhairtype(0);
    EXPECT_EQ(c.hairType, 0);
    for (int i = 0; i < 6; ++i) c.Chhairtype(1);
    EXPECT_EQ(c.hairType, 3);
    EXPECT_EQ(AvatarScene::Shown(c.hairsBody0), 3);
    EXPECT_EQ(AvatarScene::Shown(c.headsBody0), 3);
    // Body type 0 has no colour for its fourth hair: the index steps, nothing is painted.
    const engine::Color before = AvatarScene::Painted(c.hairsBody0[3]);
    c.Haircl(1);
    // The chosen colour is still recorded in hairColor, even though this hair keeps its old paint.
    EXPECT_EQ(c.hairColor, c.hairColors[static_cast<std::size_t>(c.hairColorIndex)]);
    EXPECT_EQ(AvatarScene::Painted(c.hairsBody0[3]), before);

    // Eyes move one whole step at a time from 0, so ten calls reach 10 and the other fifteen
    // change nothing; going down, twenty calls reach -10 and five are ignored.
    for (int i = 0; i < 25; ++i) c.Eyencl(1);
    EXPECT_EQ(c.eyeShape, 10.0f);
    EXPECT_FLOAT_EQ(AvatarScene::Face(c.headsBody0[3]).material()->get_float(c.eyeShapeProperty), 1.0f);
    for (int i = 0; i < 25; ++i) c.Eyencl(0);
    EXPECT_EQ(c.eyeShape, -10.0f);

    // Chbody toggles between the two bodies and swaps the visible parts itself, with no load
    // needed.
    c.Chbody();
    EXPECT_EQ(c.bodyType, 1);
    EXPECT_TRUE(c.skinPartBody1->active_self());
    c.Chbody();
    EXPECT_EQ(c.bodyType, 0);
    EXPECT_TRUE(c.skinPartBody0->active_self());
    EXPECT_FALSE(c.skinPartBody1->active_self());
}

TEST(CharacterCustomizer, ResetThenLoadGivesTheFirstBodyHairAndEyesWithTheStoredColours) {
    AvatarScene s;
    C& c = *s.look;
    c.Chbody();
    c.Chhairtype(1);
    c.Eyencl(1);
    c.Topcl(1);
    // Saving first matters: it puts non-zero values in the store, so the zeros after the load must
    // come from Resetparts, and the top colour of 1 shows that colours are left alone.
    c.Savepparts();
    c.Resetparts();
    EXPECT_EQ(c.bodyType, 1);  // the look shown stays until it is loaded
    c.Loadpparts();
    EXPECT_EQ(c.bodyType, 0);
    EXPECT_EQ(c.hairType, 0);
    EXPECT_EQ(c.eyeShape, 0.0f);
    EXPECT_EQ(c.topColorIndex, 1);
}

}  // namespace
