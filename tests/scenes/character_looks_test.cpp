/*
 * Plays the real menu and world scenes through a WorldPlay harness and checks how characters end
 * up being drawn: which renderers are shown, what was merged into them, and which colours,
 * textures and face cells they carry. Each test starts its own game, moves it by button clicks and
 * stretches of simulated time, then looks up scene objects by name and reads their components. The
 * clicks depend on order, since a panel has to be open before its buttons are pressed, and the
 * runs between them give panels and scenes time to change. The helpers gather the visible
 * renderers, count a part's vertices, and apply one set of readiness checks to both line-ups.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/store/store.h"
#include "game/menus/game_manager.h"
#include "game/menus/main_menu.h"
#include "game/player/character_combiner.h"
#include "game/player/character_customizer.h"
#include "game/player/character_lineup.h"
#include "game/player/eye_blinker.h"
#include "game/player/face_sheet.h"
#include "game/player/ground_zone_tracker.h"
#include "game/state/store_keys.h"
#include "scenes/menu_looks.h"
#include "tests/support/world_play.h"

namespace {

using Game = testsupport::WorldPlay;
using C = CharacterCustomizer;

/// The skinned renderers that draw the character: on shown objects under its root.
std::vector<engine::SkinnedMeshRenderer*> Drawn(const engine::Object& root) {
    // The root's own renderer is part of the result and comes first, which the race test relies on
    // when it compares drawn[0] with the merged mesh.
    return root.get_components_in_children<engine::SkinnedMeshRenderer>();
}

// Reads the source mesh on the part's first child, so it still gives the count after merging has
// hidden that child. The part must have a child with a renderer and a mesh, as nothing here tests
// for null.
int Vertices(const C::ObjectRef& part) {
    return part->child(0).get_component<engine::SkinnedMeshRenderer>()->shared_mesh->vertex_count();
}

TEST(CharacterLooks, TheAvatarAndTheRaceOpponentsAreEachOneMergedMesh) {
    Game g;
    g.IntoEvent("EventsPanel", "Race");
    engine::Object& runner = g.Runner();
    const CharacterCombiner& combiner = *runner.get_component<CharacterCombiner>();
    const C& look = *g.world.find("GameManager")->get_component<C>();
    // Exactly 1: a look built twice on the way into the race would fail here even if the final
    // mesh were right.
    ASSERT_EQ(combiner.buildsDone, 1);

    // The runner: one merged mesh of the shown parts of its body type, its hair and head apart.
    ASSERT_EQ(runner.get_components<engine::SkinnedMeshRenderer>().size(), 1u);
    const engine::SkinnedMeshRenderer& merged = *runner.get_component<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(combiner.mergedRenderer.get(), &merged);
    // An exact sum over the six merged parts, so a part left out or merged twice shows up as a
    // wrong total. Hair and head are missing from the sum because they stay separate renderers.
    EXPECT_EQ(merged.shared_mesh->vertex_count(), Vertices(look.skinPartBody0) + Vertices(look.topPartBody0) +
                                                      Vertices(look.bottomPartBody0) + Vertices(look.shoePartBody0) +
                                                      Vertices(look.extraPartBody0) + Vertices(look.onlyBody0));
    EXPECT_EQ(merged.bones.size(), 12u);
    EXPECT_EQ(merged.shared_mesh->sub_mesh_count(), 1);
    const auto drawn = Drawn(runner);
    // Asserted rather than expected, because drawn[0] is read next.
    ASSERT_EQ(drawn.size(), 3u);  // the merged mesh, the hair and the face
    EXPECT_EQ(drawn[0], &merged);
    EXPECT_TRUE(look.headsBody0[0]->active_in_hierarchy());
    EXPECT_TRUE(look.hairsBody0[0]->active_in_hierarchy());
    EXPECT_EQ(combiner.faceRenderer.get(), look.headsBody0[0]->child(0).get_component<engine::SkinnedMeshRenderer>().get());
    // The runner's face keeps its own renderer, and its cell of the face sheet is set through that
    // renderer's property block.
    EXPECT_TRUE(combiner.faceRenderer->get_property_block().has_vector(FaceSheet::atlasRectProperty));

    // The four opponents: each one merged mesh, every part of it hidden, its face on the merge.
    for (int slot = 1; slot <= 4; ++slot) {
        engine::Object& c = *g.world.find("Character " + std::to_string(slot));
        const auto shown = Drawn(c);
        // One shown renderer in the whole tree means that hair and head are merged here too,
        // unlike the runner's three. The next check places it on the character's root and not on a
        // leftover part.
        ASSERT_EQ(shown.size(), 1u) << slot;
        EXPECT_EQ(&shown[0]->object(), &c) << slot;
        EXPECT_GT(shown[0]->shared_mesh->vertex_count(), 1000) << slot;
        EXPECT_TRUE(shown[0]->get_property_block().has_texture(FaceSheet::faceTextureProperty)) << slot;
        EXPECT_EQ(c.get_component<CharacterCombiner>()->buildsDone, 1) << slot;
    }
    EXPECT_EQ(g.Problems(), 0u);
}

// Shared by the menu and world line-ups. The character must carry a GroundZoneTracker, which is
// dereferenced before any check. A failed ASSERT leaves only this helper, so the calling loop
// still goes on to the next character.
void ExpectReadyLineupCharacter(const engine::Object& c) {
    const GroundZoneTracker& probe = *c.get_component<GroundZoneTracker>();
    EXPECT_TRUE(c.get_component<engine::Animator>()) << c.name();
    EXPECT_TRUE(c.get_component<CharacterCombiner>()) << c.name();
    auto merged = c.get_component<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(merged) << c.name();
    EXPECT_GT(merged->shared_mesh->vertex_count(), 0) << c.name();
    // The probe found the ground and shaded the merged mesh.
    EXPECT_FALSE(probe.retintPending) << c.name();
    EXPECT_FALSE(probe.surfaceName.empty()) << c.name();
    // The tint must sit on a material this renderer owns; on a shared one, shading one character
    // would recolour the others using it.
    EXPECT_TRUE(merged->owns_material()) << c.name();
}

// Takes one game from the menu line-up to the world line-up and runs the daytime work on both.
// After that work the only check is the problem count at the end, which covers both scenes.
TEST(CharacterLooks, TheLineupStandsWhereTheDaytimeSetUpsLookForIt) {
    Game g;
    g.ToMenu();
    g.Run(3.0);
    // In the menu: on the menu controller's object, ten characters on a wooden stage, dressed
    // by the line-up's set-up as the menu opens; its stage lights take their colours.
    CharacterLineup& menu = *g.world.find("MainMenu")->get_component<CharacterLineup>();
    ASSERT_EQ(menu.characters.size(), 10u);
    // The same index is used for characters and variantRenderers, so the two lists have to run in
    // parallel.
    for (std::size_t i = 0; i < menu.characters.size(); ++i) {
        engine::Object& c = *menu.characters[i];
        ExpectReadyLineupCharacter(c);
        EXPECT_EQ(c.get_component<GroundZoneTracker>()->surfaceName, "Wood");
        ASSERT_TRUE(menu.variantRenderers[i]) << i;
        EXPECT_TRUE(menu.variantRenderers[i]->object().active_in_hierarchy()) << i;
    }
    EXPECT_EQ(menu.flashColor0, menu.variantRenderers[0]->shared_material()->main_color());
    // What the menu's daytime set-up does to them.
    for (const auto& c : menu.characters) {
        GroundZoneTracker& probe = *c->get_component<GroundZoneTracker>();
        // The flag was already cleared by the first pass, as the helper checked, so it is raised
        // again to have the probe repeat its work on a character that is already shaded.
        probe.retintPending = true;
        probe.DoshNow();
    }
    g.Run(0.5);

    // In the world: on the game manager, the nine event characters.
    ASSERT_TRUE(g.Click("MainPanel: Free roam"));
    g.Run(1.2);
    ASSERT_TRUE(g.Click("FreeRoamPanel: Play"));
    g.Run(4.0);
    engine::Object& manager = *g.world.find("GameManager");
    const CharacterLineup& world = *manager.get_component<CharacterLineup>();
    ASSERT_EQ(world.characters.size(), 9u);
    // Readiness is checked before SetupDaytime is called by hand, so it shows what loading the
    // world achieved by itself.
    for (const auto& c : world.characters) ExpectReadyLineupCharacter(*c);
    manager.get_component<GameManager>()->SetupDaytime();
    g.Run(3.0);
    EXPECT_EQ(g.Problems(), 0u);
}

// Follows one look through three places: the menu model, the store, and the avatar built in the
// world. Save has to come before Back, and the world is entered only afterwards.
TEST(CharacterLooks, TheAvatarScreenDressesTheModelAndTheWorldBuildsTheAvatarSo) {
    Game g;
    g.ToMenu();
    ASSERT_TRUE(g.Click("MainPanel: Avatar"));
    g.Run(1.2);
    ASSERT_TRUE(g.Shown("AvatarPanel"));
    // The presses add up: one on Hair and one on Top end at index 1, two on Skin end at index 3,
    // and Body switches to body type 1.
    for (const char* control : {"AvatarPanel: Hair >", "AvatarPanel: Skin >", "AvatarPanel: Skin >", "AvatarPanel: Top >",
                                "AvatarPanel: Body", "AvatarPanel: Save"})
        ASSERT_TRUE(g.Click(control)) << control;
    const C& model = *g.world.find(scenes::MenuLookNames::avatarModel)->get_component<C>();
    EXPECT_EQ(model.hairType, 1);
    EXPECT_EQ(model.skinColorIndex, 3);
    EXPECT_EQ(model.topColorIndex, 1);
    EXPECT_EQ(model.bodyType, 1);
    EXPECT_TRUE(model.headsBody1[1]->active_in_hierarchy());
    // The same index in the other body's list must stay hidden, otherwise two heads would show at
    // once.
    EXPECT_FALSE(model.headsBody0[1]->active_in_hierarchy());
    // The fallback of -1 matches no expected value, so a key that was never written fails instead
    // of passing as a default.
    EXPECT_EQ(g.world.store().get_int(StoreKeys::hairType, -1), 1);
    EXPECT_EQ(g.world.store().get_int(StoreKeys::skinColorIndex, -1), 3);
    // The shown face blinks in the new skin and the second body's row.
    g.Run(6.0);
    const engine::Object& face = model.headsBody1[1]->child(0);
    const engine::PropertyBlock block = face.get_component<engine::SkinnedMeshRenderer>()->get_property_block();
    EXPECT_EQ(block.get_texture(FaceSheet::faceTextureProperty), model.skinTextures[3]);
    const engine::Vec4 cell = block.get_vector(FaceSheet::atlasRectProperty);
    // Either cell passes, because the test does not fix which moment of the blink the six seconds
    // end on.
    EXPECT_TRUE(cell == FaceSheet::Rect(8) || cell == FaceSheet::Rect(9));

    // Into the world: the avatar is built in that look.
    ASSERT_TRUE(g.Click("AvatarPanel: Back"));
    g.Run(1.2);
    ASSERT_TRUE(g.Click("MainPanel: Free roam"));
    g.Run(1.2);
    ASSERT_TRUE(g.Click("FreeRoamPanel: Play"));
    g.Run(4.0);
    // This is the world's own customizer, not the menu model checked above, so matching values
    // mean the choice survived the change of scene.
    const C& look = *g.world.find("GameManager")->get_component<C>();
    EXPECT_EQ(look.bodyType, 1);
    EXPECT_EQ(look.hairType, 1);
    EXPECT_TRUE(look.headsBody1[1]->active_in_hierarchy());
    EXPECT_TRUE(look.hairsBody1[1]->active_in_hierarchy());
    // Asks for the child's own switch and not its state in the hierarchy, so a hidden parent
    // cannot make this pass.
    EXPECT_FALSE(look.skinPartBody1->child(0).active_self());  // merged
    const CharacterCombiner& runner = *g.Runner().get_component<CharacterCombiner>();
    const engine::Mesh& merged = *runner.mergedRenderer->shared_mesh;
    // The skin colour is carried in the merged mesh's vertex colours. Looking only at the first
    // vertex relies on the skin part being merged ahead of the others.
    EXPECT_EQ(merged.colors().front(), look.skinColors[3]);
    const engine::Material& faceMaterial = *runner.faceRenderer->shared_material();
    // In the world the face texture is read from the material, whereas the menu model above has it
    // in the property block.
    EXPECT_EQ(faceMaterial.get_texture(FaceSheet::faceTextureProperty), look.skinTextures[3]);
    EXPECT_EQ(g.Problems(), 0u);
}

}  // namespace
