#include "game/player/character_combiner.h"

#include <gtest/gtest.h>

#include "engine/render/combine_meshes.h"
#include "game/player/face_sheet.h"
#include "tests/support/look_scene.h"

namespace {

using testsupport::LookScene;

bool Inside(const engine::Mesh::Bounds& b, const engine::Vec3& p) {
    const engine::Vec3 lo = b.min() - engine::Vec3(1e-5f), hi = b.max() + engine::Vec3(1e-5f);
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

TEST(CharacterCombiner, ABuildMergesTheShownSkinnedPartsIntoOneMeshOnTheRoot) {
    LookScene s;
    s.Run(0.05);
    ASSERT_EQ(s.Merged().size(), 1u);
    const engine::SkinnedMeshRenderer& merged = *s.Merged().front();
    const engine::Mesh& mesh = *merged.shared_mesh;
    const CharacterCombiner& c = *s.combiner;

    // Every vertex of the body, the top and the bottom, in that order, each part in its colour.
    const int n[3] = {LookScene::bodyVertices, LookScene::topVertices, LookScene::bottomVertices};
    ASSERT_EQ(mesh.vertex_count(), n[0] + n[1] + n[2]);
    const engine::Color colors[3] = {c.skinColor, c.topClothColor, c.bottomClothColor};
    const int bone[3] = {0, 1, 0};
    int v = 0;
    for (int part = 0; part < 3; ++part)
        for (int i = 0; i < n[part]; ++i, ++v) {
            EXPECT_EQ(mesh.colors()[static_cast<std::size_t>(v)], colors[part]) << v;
            EXPECT_EQ(mesh.bone_weights()[static_cast<std::size_t>(v)].bone[0], bone[part]) << v;
            EXPECT_EQ(mesh.bone_weights()[static_cast<std::size_t>(v)].weight[0], 1.0f) << v;
            EXPECT_TRUE(Inside(mesh.bounds(), mesh.positions()[static_cast<std::size_t>(v)])) << v;
        }
    EXPECT_EQ(c.skinColor, c.skinPalette[static_cast<std::size_t>(c.headIndex)]);
    // One sub-mesh of the parts' first sub-meshes (their second ones left out).
    ASSERT_EQ(mesh.sub_mesh_count(), 1);
    EXPECT_EQ(mesh.triangles(0).size(), 3u * ((n[0] - 2) + (n[1] - 2) + (n[2] - 2)));
    // The merge is made at the origin: the root's own place is not in the vertices.
    EXPECT_EQ(mesh.positions()[static_cast<std::size_t>(n[0])], engine::Vec3(0.0f, 1.5f, 0.2f));

    // The skeleton as it stood becomes the rest pose; the root is back where it was.
    ASSERT_EQ(merged.bones.size(), 2u);
    EXPECT_EQ(merged.root_bone.get(), s.bones[0].get());
    ASSERT_EQ(mesh.bind_poses().size(), 2u);
    EXPECT_EQ(mesh.bind_poses()[1] * engine::Vec4(0.0f, 1.4f, 0.0f, 1.0f), engine::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(s.root->transform().position(), engine::Vec3(5.0f, 0.0f, -3.0f));
    EXPECT_EQ(merged.shared_materials(), c.mergedMaterials);
    EXPECT_EQ(c.faceRenderer.get(), &merged);
    EXPECT_EQ(c.buildsDone, 1);

    // The merged parts are hidden; the merge keeps its own colours when a part is painted again.
    const bool second = c.bodyVariant != 0;
    EXPECT_FALSE((second ? c.variant1Body : c.variant0Body)->child(0).active_self());
    (second ? c.variant1Body : c.variant0Body)->child(0).get_component<VertexColorPainter>()->SetzColor({0, 0, 1, 1});
    EXPECT_EQ(mesh.colors()[0], c.skinColor);
    EXPECT_EQ(s.world.log().missing_counts().size(), 0u);
}

TEST(CharacterCombiner, ADrawnFaceShowsItsHeadsTextureAndTheNeutralRowOfItsVariant) {
    for (int start = 1; start <= 8; ++start) {
        LookScene s;
        s.world.random().reset(static_cast<std::uint64_t>(start));
        s.Run(0.05);
        const CharacterCombiner& c = *s.combiner;
        const engine::PropertyBlock block = s.Merged().front()->get_property_block();
        EXPECT_EQ(block.get_texture(c.faceTextureProperty), c.faceTextures[static_cast<std::size_t>(c.headIndex)]);
        EXPECT_GE(c.eyeValue, 0.0f);
        EXPECT_LE(c.eyeValue, 0.9f);
        EXPECT_EQ(block.get_float(c.eyeShapeProperty), c.eyeValue);
        // The build ends by closing the eyes of the neutral face.
        EXPECT_EQ(block.get_vector(c.atlasRectProperty), FaceSheet::Rect(c.bodyVariant == 0 ? 5 : 13));
        const auto& heads = c.bodyVariant == 0 ? c.variant0Heads : c.variant1Heads;
        const engine::Material& face = *heads[static_cast<std::size_t>(c.headIndex)]->child(0)
                                            .get_component<engine::Renderer>()
                                            ->shared_material();
        EXPECT_EQ(face.get_texture(c.variantTextureProperty), c.variantTextures[static_cast<std::size_t>(c.bodyVariant)]);
        EXPECT_EQ(face.get_float(c.eyeShapeProperty), c.eyeValue);
        EXPECT_TRUE(heads[static_cast<std::size_t>(c.headIndex)]->child(0).active_self());
    }
}

TEST(CharacterCombiner, ARebuildPosesTheSkeletonFirstAndBuildsOnceHoweverOftenItIsAsked) {
    LookScene s;
    s.Run(0.1);
    ASSERT_EQ(s.combiner->buildsDone, 1);
    s.root->transform().set_euler_angles({0.0f, 90.0f, 0.0f});
    s.combiner->Recombine();
    EXPECT_TRUE(s.animator->is_state(LookAnimNames::tposeState));
    s.Run(0.4);
    EXPECT_TRUE(s.Merged().empty());  // taken down until the rebuild
    s.combiner->Recombine();          // asked again before the first rebuild came
    s.Run(0.7);
    EXPECT_EQ(s.combiner->buildsDone, 1);  // the first request was replaced, not built
    s.Run(0.3);
    EXPECT_EQ(s.combiner->buildsDone, 2);
    ASSERT_EQ(s.Merged().size(), 1u);
    EXPECT_TRUE(s.combiner->lastBuildRebuilt);
    EXPECT_EQ(s.Merged().front()->shared_mesh->vertex_count(), 12);
    EXPECT_TRUE(s.root->active_self());
    // The rebuild faces the way the character faced when it began, and idles half a second on.
    EXPECT_NEAR(s.root->transform().euler_angles().y, 0.0f, 1e-3f);
    EXPECT_TRUE(s.animator->is_state(LookAnimNames::tposeState));
    s.Run(0.55);
    EXPECT_TRUE(s.animator->is_state(testsupport::LookStates::idle));
    s.Run(2.0);
    EXPECT_EQ(s.combiner->buildsDone, 2);
}

TEST(CharacterCombiner, TwoBuildsInOneFrameLeaveOneMergedRendererThatNeverHoldsTheOldOne) {
    LookScene s;
    s.Run(0.05);
    s.combiner->Combinetoday();
    s.combiner->Combinetoday();
    EXPECT_EQ(s.Merged().size(), 1u);  // the earlier ones wait for the end of the frame
    s.Run(1.0 / 60.0);
    ASSERT_EQ(s.root->get_components<engine::SkinnedMeshRenderer>().size(), 1u);
    EXPECT_EQ(s.Merged().front()->shared_mesh->vertex_count(), 12);
    EXPECT_TRUE(s.root->active_self());
    EXPECT_EQ(s.combiner->buildsDone, 3);
    EXPECT_FALSE(s.combiner->lastBuildRebuilt);
}

TEST(CharacterCombiner, ARebuildOnEnablingTurnsToTheEnablingRotationWhenAsked) {
    LookScene s(false);
    s.combiner->rebuildOnEnable = true;
    s.combiner->restoreEnableRotation = true;
    s.root->transform().set_euler_angles({0.0f, 45.0f, 0.0f});
    s.combiner->set_enabled(true);
    EXPECT_FALSE(s.combiner->rebuildOnEnable);
    s.Run(1.0);
    // The start built at once (a drawn character); the enabling's request gave way to it.
    EXPECT_EQ(s.combiner->buildsDone, 1);
    EXPECT_NEAR(s.root->transform().euler_angles().y, 0.0f, 1e-3f);
    EXPECT_EQ(s.Merged().size(), 1u);
}

TEST(CharacterCombiner, ResetPosPutsTheMergedBonesBackAtTheirStoredPlaces) {
    LookScene s;
    s.combiner->ResetPos();  // nothing merged yet: nothing to do
    s.Run(0.05);
    s.combiner->bonePositions = {{1.0f, 2.0f, 3.0f}, {1.0f, 3.0f, 3.0f}};
    s.combiner->boneRotations = {engine::identity_rotation(), engine::identity_rotation()};
    s.combiner->ResetPos();
    EXPECT_EQ(s.bones[0]->transform().position(), engine::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(s.bones[1]->transform().position(), engine::Vec3(1.0f, 3.0f, 3.0f));
}

}  // namespace
