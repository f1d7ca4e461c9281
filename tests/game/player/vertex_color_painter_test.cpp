/*
 * Checks which mesh the painter colours and with what, by mesh kind. A static part gets its own
 * copy, painted in the top colour at start and as a gradient by height when a colour is given. A
 * skinned part paints the shared mesh in one flat colour, and other kinds leave the mesh alone.
 * The shared mesh starts without colours, so an empty colour list proves it untouched.
 */
#include "game/player/vertex_color_painter.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace {

// Alpha is 0 here and 1 in the top colour, so a blended alpha equals the blend weight.
const engine::Color kGiven{0.2f, 0.4f, 0.6f, 0.0f};
const engine::Color kTop{1.0f, 0.0f, 0.2f, 1.0f};

engine::MeshRef Column(std::vector<float> heights) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vec3> p;
    for (float y : heights) p.push_back({0.5f, y, -0.5f});
    mesh->set_positions(std::move(p));
    return mesh;
}

void ExpectColor(const engine::Color& got, const engine::Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

TEST(VertexColorPainter, AStaticPartGetsAGradientOnItsOwnCopyOfTheMesh) {
    engine::World world;
    // The heights lie below 0, at 0, between, at 1 and above 1, to cover both ends of the gradient
    // and its clamping.
    auto shared = Column({-1.0f, 0.0f, 0.25f, 1.0f, 2.0f});
    engine::Object& part = world.create("Sign");
    part.add<engine::MeshFilter>().set_shared_mesh(shared);
    auto& painter = part.add<VertexColorPainter>([](VertexColorPainter& p) {
        p.meshKind = VertexColorPainter::staticMesh;
        p.topColor = kTop;
    });
    world.step(0.02);  // the start paints the whole mesh in the top colour
    // Fetched after the step, because the filter holds the shared mesh until the start has made
    // the copy.
    const engine::Mesh& own = *part.get_component<engine::MeshFilter>()->shared_mesh();
    ASSERT_NE(&own, shared.get());
    ExpectColor(own.colors()[0], kTop);
    EXPECT_TRUE(shared->colors().empty());

    painter.SetzColor(kGiven);
    // At height 0.25 a quarter of the way to the top colour: (0.4, 0.3, 0.5, 0.25).
    const engine::Color quarter{0.2f + 0.8f * 0.25f, 0.4f - 0.4f * 0.25f, 0.6f - 0.4f * 0.25f, 0.25f};
    const engine::Color want[5] = {kGiven, kGiven, quarter, kTop, kTop};
    for (int i = 0; i < 5; ++i) ExpectColor(own.colors()[static_cast<std::size_t>(i)], want[i]);
    EXPECT_TRUE(shared->colors().empty());
}

TEST(VertexColorPainter, ASkinnedPartPaintsItsSharedMeshForEveryoneWearingIt) {
    engine::World world;
    auto shared = Column({0.0f, 0.5f, 3.0f});
    engine::Object& mine = world.create("My shirt");
    engine::Object& theirs = world.create("Their shirt");
    for (engine::Object* o : {&mine, &theirs}) o->add<engine::SkinnedMeshRenderer>().shared_mesh = shared;
    auto& painter = mine.add<VertexColorPainter>();
    world.step(0.02);
    EXPECT_TRUE(shared->colors().empty());  // nothing painted at start
    painter.SetzColor(kGiven);
    // Checked first, since the loop below would pass on an empty list.
    ASSERT_EQ(shared->colors().size(), 3u);
    for (const engine::Color& c : theirs.get_component<engine::SkinnedMeshRenderer>()->shared_mesh->colors())
        ExpectColor(c, kGiven);
}

TEST(VertexColorPainter, AnotherMeshKindPaintsNothing) {
    for (int kind : {2, -1}) {
        engine::World world;
        auto shared = Column({0.0f, 1.0f});
        engine::Object& part = world.create("Part");
        part.add<engine::MeshFilter>().set_shared_mesh(shared);
        // Both mesh holders are present, so it is the kind and not a lacking component that stops
        // the painting.
        part.add<engine::SkinnedMeshRenderer>().shared_mesh = shared;
        auto& painter = part.add<VertexColorPainter>([&](VertexColorPainter& p) { p.meshKind = kind; });
        world.step(0.02);
        painter.SetzColor(kGiven);
        EXPECT_TRUE(shared->colors().empty()) << kind;
        // Not even a private copy of the mesh may be made.
        EXPECT_FALSE(part.get_component<engine::MeshFilter>()->owns_mesh()) << kind;
    }
}

}  // namespace
