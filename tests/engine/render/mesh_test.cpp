/*
 * Checks mesh data, the components that hold it, and the functions that build or join meshes.
 * combine_meshes takes pieces made of a mesh, a sub-mesh index and a transform, and gives one mesh
 * with shifted indices and filled-in attribute lists. Setters refuse lists that do not fit the
 * vertices by throwing Missing, and the same error answers bad sub-mesh and blend shape indices. A
 * MeshFilter shares its mesh until its own is asked for, then holds a private copy. The primitive
 * tests check sizes, counts and that each triangle's winding agrees with its normals.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "near.h"
#include "engine/math/rotation.h"
#include "engine/render/combine_meshes.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace {

using namespace engine;

// A unit triangle in sub-mesh 0 and a second triangle in sub-mesh 1 over four vertices.
std::shared_ptr<Mesh> two_part_mesh(const Color& color) {
    auto m = std::make_shared<Mesh>("part");
    m->set_positions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    m->set_normals(std::vector<Vec3>(4, kBack));
    m->set_colors(std::vector<Color>(4, color));
    // Vertex 3 is left to sub-mesh 1, which lets the combine test tell whether unused vertices are
    // copied too.
    m->set_triangles({0, 1, 2}, 0);
    m->set_triangles({2, 1, 3}, 1);
    return m;
}

TEST(CombineMeshes, EveryVertexMovedByItsPieceAndOneSubMesh) {
    auto a = two_part_mesh({1, 0, 0, 1});
    auto b = std::make_shared<Mesh>("b");
    b->set_positions({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    b->set_triangles({0, 1, 2});
    b->set_uvs({{0, 0}, {0, 1}, {1, 0}});

    const Mat4 move = glm::translate(Mat4(1.0f), Vec3(10, 0, 0));
    // The rightmost matrix acts first: scale, then turn, then move. So (0, 0, 1) becomes (0, 0,
    // 2), then (2, 0, 0), then (2, 5, 0).
    const Mat4 turn_and_grow =
        glm::translate(Mat4(1.0f), Vec3(0, 5, 0)) * glm::mat4_cast(euler(0, 90, 0)) * glm::scale(Mat4(1.0f), Vec3(2.0f));
    Mesh out = combine_meshes({{a, 0, move}, {b, 0, turn_and_grow}});

    ASSERT_EQ(out.vertex_count(), 7) << "all four vertices of the first piece, not only sub-mesh 0's";
    expect_near(out.positions()[0], {10, 0, 0});
    expect_near(out.positions()[3], {11, 1, 0});
    expect_near(out.positions()[4], {0, 5, 0});
    // Yaw 90 turns forward to right, scaled by 2.
    expect_near(out.positions()[5], {2, 5, 0});
    expect_near(out.positions()[6], {0, 5, -2});
    ASSERT_EQ(out.sub_mesh_count(), 1);
    // The second piece's indices 0, 1, 2 are shifted by the four vertices before them.
    EXPECT_EQ(out.triangles(0), (std::vector<int>{0, 1, 2, 4, 5, 6}));

    ASSERT_EQ(out.normals().size(), 7u);
    expect_near(out.normals()[0], kBack);
    expect_near(out.normals()[4], Vec3(0.0f));  // a piece without normals adds zero ones
    // One piece having colours is enough for the result to have them. The vertices of b get the
    // default Color, and in the same way a gets filler uvs so that those of b start at index 4.
    ASSERT_EQ(out.colors().size(), 7u);
    EXPECT_EQ(out.colors()[1], (Color{1, 0, 0, 1}));
    EXPECT_EQ(out.colors()[5], Color{});
    ASSERT_EQ(out.uvs().size(), 7u);
    EXPECT_EQ(out.uvs()[5], Vec2(0, 1));
    // The bounds cover moved vertices of both pieces: x reaches 11 through vertex 3 of a, y
    // reaches 5 and z reaches -2 through b.
    expect_near(out.bounds().min(), {0, 0, -2});
    expect_near(out.bounds().max(), {11, 5, 0});

    // With false each piece keeps a sub-mesh of its own. The indices 2, 1, 3 stay valid because
    // all of a's vertices are copied whichever sub-mesh is asked for.
    Mesh split = combine_meshes({{a, 1, move}, {b, 0, move}}, false);
    ASSERT_EQ(split.sub_mesh_count(), 2);
    EXPECT_EQ(split.triangles(0), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(split.triangles(1), (std::vector<int>{4, 5, 6}));
}

TEST(CombineMeshes, NormalsTurnWithoutBeingBentByScale) {
    auto m = std::make_shared<Mesh>();
    m->set_positions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m->set_normals({glm::normalize(Vec3(1, 1, 0)), kUp, kForward});
    m->set_triangles({0, 1, 2});
    Mat4 squash = glm::mat4_cast(euler(0, 90, 0)) * glm::scale(Mat4(1.0f), Vec3(1, 4, 1));
    Mesh out = combine_meshes({{m, 0, squash}});
    expect_near(out.normals()[1], kUp);
    expect_near(out.normals()[2], kRight);
    // A squashed slope's normal leans away from the stretched axis and stays unit length.
    EXPECT_NEAR(glm::length(out.normals()[0]), 1.0f, 1e-5f);
    // Normals need the inverse scale: (1, 1, 0) turns into (1, 0.25, 0), whose y is about 0.24 at
    // unit length. Scaling it like a position would give (1, 4, 0) and a y of about 0.97. The turn
    // about y does not change this.
    EXPECT_LT(out.normals()[0].y, 0.3f);
}

TEST(CombineMeshes, AMissingMeshOrSubMeshEndsTheCall) {
    auto a = two_part_mesh({});
    EXPECT_THROW(combine_meshes({{nullptr, 0, Mat4(1.0f)}}), Missing);
    // The mesh has sub-meshes 0 and 1, so 2 is the first index out of range.
    EXPECT_THROW(combine_meshes({{a, 2, Mat4(1.0f)}}), Missing);
}

TEST(Meshes, ListsMustMatchTheVertices) {
    Mesh m;
    m.set_positions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_THROW(m.set_colors(std::vector<Color>(2)), Missing);
    // Three vertices allow indices 0 to 2, and the next line fails because two indices do not make
    // a triangle.
    EXPECT_THROW(m.set_triangles({0, 1, 3}), Missing);
    EXPECT_THROW(m.set_triangles({0, 1}), Missing);
    EXPECT_THROW((void)m.triangles(0), Missing);
    m.set_colors(std::vector<Color>(3));
    m.set_triangles({0, 1, 2});
    m.set_positions({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(m.colors().empty()) << "lists that no longer fit are dropped";
    // Index 2 no longer has a vertex, so the triangles go too. The sub-mesh itself stays, which is
    // why this reads empty where the call before any triangles were set threw.
    EXPECT_TRUE(m.triangles(0).empty());
}

TEST(MeshFilters, OwnCopyOnFirstAccessVersusTheSharedMesh) {
    World world;
    auto shared = two_part_mesh({1, 1, 1, 1});
    MeshFilter& a = world.create("a").add<MeshFilter>([&](MeshFilter& f) { f.set_shared_mesh(shared); });
    MeshFilter& b = world.create("b").add<MeshFilter>([&](MeshFilter& f) { f.set_shared_mesh(shared); });

    // The first call copies the shared mesh and puts the copy in the filter's slot. Later calls
    // return that same copy.
    MeshRef own = a.mesh();
    ASSERT_NE(own, shared);
    EXPECT_EQ(a.mesh(), own);
    EXPECT_EQ(a.shared_mesh(), own);
    own->set_colors(std::vector<Color>(4, Color{0, 0, 1, 1}));
    EXPECT_EQ(shared->colors()[0], (Color{1, 1, 1, 1})) << "painting the own copy leaves the shared mesh";

    b.shared_mesh()->set_colors(std::vector<Color>(4, Color{1, 0, 0, 1}));
    EXPECT_EQ(shared->colors()[2], (Color{1, 0, 0, 1})) << "painting the shared mesh recolours every user";
    EXPECT_EQ(own->colors()[2], (Color{0, 0, 1, 1}));

    Object& copy = world.instantiate(a.object());
    auto f = copy.get_component<MeshFilter>();
    // The new object points at the same mesh without owning it, so its first mesh() call copies
    // again and cannot change the one held by a.
    EXPECT_FALSE(f->owns_mesh());
    EXPECT_NE(f->mesh(), own);

    MeshFilter& empty = world.create("empty").add<MeshFilter>();
    // A filter with no mesh makes an empty one on first access and does not return null.
    EXPECT_EQ(empty.mesh()->vertex_count(), 0);
}

TEST(SkinnedMeshRenderers, BlendShapeWeightsAreCheckedByIndex) {
    World world;
    auto mesh = two_part_mesh({});
    mesh->add_blend_shape("smile", std::vector<Vec3>(4, Vec3(0, 0.1f, 0)));
    mesh->add_blend_shape("blink", std::vector<Vec3>(4, Vec3(0.0f)));
    // A blend shape needs one offset per vertex, here 4. The refused shape is not added, since
    // index 2 is still out of range below.
    EXPECT_THROW(mesh->add_blend_shape("bad", std::vector<Vec3>(3)), Missing);

    Object& root = world.create("root");
    Object& bone = world.create("bone", &root);
    auto& r = root.add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& s) {
        s.shared_mesh = mesh;
        s.bones = {Ref<Object>(root), Ref<Object>(bone)};
        s.root_bone = root;
    });
    // A weight that was never set reads as 0.
    EXPECT_EQ(r.blend_shape_weight(1), 0.0f);
    r.set_blend_shape_weight(1, 40.0f);
    r.set_blend_shape_weight(0, 250.0f);
    EXPECT_EQ(r.blend_shape_weight(1), 40.0f);
    EXPECT_EQ(r.blend_shape_weight(0), 100.0f) << "weights stay within 0..100";
    EXPECT_THROW(r.set_blend_shape_weight(2, 10.0f), Missing);
    EXPECT_THROW(r.set_blend_shape_weight(-1, 10.0f), Missing);
    EXPECT_THROW((void)r.blend_shape_weight(2), Missing);
    EXPECT_EQ(mesh->blend_shape_index("blink"), 1);

    world.destroy(bone);
    // destroy is followed by a step before the bone is checked, so the test does not count on it
    // vanishing at once.
    world.step(0.02, 1);
    EXPECT_FALSE(r.bones[1]) << "a destroyed bone reads as missing";
    r.shared_mesh.reset();
    // The valid indices come from the mesh, so without one even index 0 is refused.
    EXPECT_THROW(r.set_blend_shape_weight(0, 1.0f), Missing);
}

TEST(Primitives, ShapesFaceOutwardWithTheirSizes) {
    struct Case {
        PrimitiveShape shape;
        int vertices;
        Vec3 size;
    };
    // Vertices are repeated where normals differ: a cube has 8 corners but 6 * 4 = 24 vertices.
    // Plane and quad are flat, so one of their sizes is 0.
    const Case cases[] = {
        {PrimitiveShape::Cube, 24, {1, 1, 1}},   {PrimitiveShape::Sphere, 17 * 25, {1, 1, 1}},
        {PrimitiveShape::Capsule, 18 * 25, {1, 2, 1}}, {PrimitiveShape::Cylinder, 2 * 25 + 2 * 26, {1, 2, 1}},
        {PrimitiveShape::Plane, 121, {10, 0, 10}}, {PrimitiveShape::Quad, 4, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(primitive_name(c.shape)));
        Mesh m = make_primitive_mesh(c.shape);
        EXPECT_EQ(m.name(), primitive_name(c.shape));
        EXPECT_EQ(m.vertex_count(), c.vertices);
        EXPECT_EQ(m.normals().size(), m.positions().size());
        EXPECT_EQ(m.uvs().size(), m.positions().size());
        expect_near(m.bounds().size(), c.size, 1e-4f);
        expect_near(m.bounds().center, Vec3(0.0f), 1e-4f);
        const auto& t = m.triangles(0);
        ASSERT_FALSE(t.empty());
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const auto& p = m.positions();
            // The cross product of two edges follows the winding, and its length is zero for a
            // triangle without area. A positive dot product therefore proves that the triangle
            // faces outward with its normal and that it is not degenerate.
            Vec3 face = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
            ASSERT_GT(glm::dot(face, m.normals()[t[i]]), 0.0f) << "triangle " << i / 3;
        }
    }
    World world;
    Object& quad = create_primitive(world, PrimitiveShape::Quad);
    EXPECT_EQ(quad.name(), "Quad");
    EXPECT_TRUE(quad.get_component<MeshRenderer>());
    EXPECT_EQ(quad.get_component<MeshFilter>()->shared_mesh()->vertex_count(), 4);
    expect_near(make_primitive_mesh(PrimitiveShape::Quad).normals()[0], kBack);
}

}  // namespace
