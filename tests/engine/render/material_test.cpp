/*
 * Checks where shader values live and who shares them: in materials, in a renderer's property
 * block and in the world's shader globals. Shaders come from a registry that holds one per name,
 * and materials refer to them. A renderer starts on a shared material, and asking for its own puts
 * a private copy in the slot, so later edits touch that renderer alone. Property blocks are stored
 * by value and replaced whole, and global arrays keep the length they were first given.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/property_block.h"
#include "engine/render/shader_globals.h"
#include "engine/render/shader_registry.h"

namespace {

using namespace engine;

TEST(Shaders, OneNameOneShaderAndAnUnknownNameNone) {
    World world;
    auto& shaders = world.service<ShaderRegistry>();
    ShaderRef lit = shaders.add("World/Lit");
    EXPECT_EQ(shaders.add("World/Lit"), lit);
    EXPECT_EQ(shaders.find("World/Lit"), lit);
    EXPECT_NE(shaders.add("World/Unlit"), lit);
    EXPECT_EQ(shaders.find("World/Missing"), nullptr);
    EXPECT_EQ(lit->name(), "World/Lit");
    // The repeated add leaves a single entry, and the failed find leaves none.
    EXPECT_EQ(shaders.names(), (std::vector<std::string>{"World/Lit", "World/Unlit"}));
}

TEST(Materials, ValuesKeywordsAndTexturePlacement) {
    World world;
    auto m = Material::make(world.service<ShaderRegistry>().add("Blend"), "stone");
    m->set_color("tint", {0.5f, 0.25f, 1.0f, 1.0f});
    m->set_float("gloss", 0.7f);
    m->set_vector("wind", {1, 2, 3, 4});
    auto sky = Texture::cube(64);
    m->set_texture("sky", sky);
    m->set_texture("detail", nullptr);
    EXPECT_EQ(m->get_color("tint"), (Color{0.5f, 0.25f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(m->get_float("gloss"), 0.7f);
    EXPECT_EQ(m->get_vector("wind"), Vec4(1, 2, 3, 4));
    EXPECT_EQ(m->get_texture("sky"), sky);
    // A texture set to null still counts as set, so has_texture has to be asked to tell it from a
    // name that was never set.
    EXPECT_TRUE(m->has_texture("detail"));
    EXPECT_EQ(m->get_texture("detail"), nullptr);
    // The second argument is what the caller gets back for a name without a value.
    EXPECT_FLOAT_EQ(m->get_float("unset", -1.0f), -1.0f);
    EXPECT_EQ(m->main_color(), Color{});

    m->enable_keyword("OVERLAY_A");
    m->enable_keyword("MODE_B");
    m->disable_keyword("MODE_B");
    // Disabling a keyword that was never enabled does nothing, and the list below holds enabled
    // ones only.
    m->disable_keyword("NEVER_SET");
    EXPECT_TRUE(m->is_keyword_enabled("OVERLAY_A"));
    EXPECT_FALSE(m->is_keyword_enabled("MODE_B"));
    EXPECT_EQ(m->keywords(), std::vector<std::string>{"OVERLAY_A"});

    // A name whose placement was never set reads as offset 0 and scale 1, which leaves the texture
    // where it is.
    EXPECT_EQ(m->texture_offset("face"), Vec2(0.0f));
    EXPECT_EQ(m->texture_scale("face"), Vec2(1.0f));
    m->set_texture_offset("face", {0.25f, 0.75f});
    m->set_texture_scale("face", {0.25f, 0.25f});
    EXPECT_EQ(m->texture_offset("face"), Vec2(0.25f, 0.75f));
    EXPECT_EQ(m->texture_scale("face"), Vec2(0.25f, 0.25f));

    auto copy = Material::copy_of(*m);
    EXPECT_EQ(copy->name(), "stone");
    // The copy refers to the same shader object, while its values, keywords and placements are its
    // own.
    EXPECT_EQ(copy->shader(), m->shader());
    EXPECT_TRUE(copy->is_keyword_enabled("OVERLAY_A"));
    EXPECT_EQ(copy->texture_offset("face"), Vec2(0.25f, 0.75f));
}

class RendererMaterials : public ::testing::Test {
protected:
    World world;
    // Members are initialised in this order: the shader registry needs world, and both renderers
    // take shared in their initialisers.
    MaterialRef shared = Material::make(world.service<ShaderRegistry>().add("Lit"), "shared");
    MeshRenderer& a = world.create("a").add<MeshRenderer>([&](MeshRenderer& r) { r.set_shared_material(shared); });
    MeshRenderer& b = world.create("b").add<MeshRenderer>([&](MeshRenderer& r) { r.set_shared_material(shared); });
};

TEST_F(RendererMaterials, OwnCopyOnFirstAccessLeavesTheSharedOneAlone) {
    shared->set_main_color({1, 0, 0, 1});
    MaterialRef own = a.material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(a.material(), own) << "the copy is made once";
    // After material() the shared getter no longer returns the shared material, so code that wants
    // the original must keep its own reference to it.
    EXPECT_EQ(a.shared_material(), own) << "the copy takes the slot";
    EXPECT_TRUE(a.owns_material());
    EXPECT_EQ(own->main_color(), (Color{1, 0, 0, 1})) << "the copy starts with the shared values";

    own->set_main_color({0, 1, 0, 1});
    EXPECT_EQ(shared->main_color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(b.shared_material(), shared);

    // The copy was taken earlier and has no link back, so this change reaches b but not own.
    shared->set_float("wet", 1.0f);
    EXPECT_TRUE(b.shared_material()->has_float("wet")) << "every sharer sees a change of the shared material";
    EXPECT_FALSE(own->has_float("wet"));

    a.set_shared_material(shared);
    EXPECT_FALSE(a.owns_material());
    // The local own keeps the old copy alive, so a new copy cannot land at the same address and
    // the comparison holds.
    EXPECT_NE(a.material(), own) << "a new shared material is copied afresh";
}

TEST_F(RendererMaterials, SlotsAndCopiesOfTheObject) {
    MaterialRef second = Material::make(nullptr, "second");
    // Replaces the whole slot list, growing it from one to two. materials() then copies every
    // slot, not just the first.
    a.set_shared_materials({shared, second});
    const auto& own = a.materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], shared);
    EXPECT_NE(own[1], second);
    EXPECT_EQ(own[1]->name(), "second");

    MaterialRef made = Material::make(nullptr, "made");
    b.set_material(made);
    EXPECT_EQ(b.material(), made) << "a material given as own is not copied again";

    Object& copy = world.instantiate(b.object());
    auto r = copy.get_component<MeshRenderer>();
    // Instantiating hands over the material pointer but not the ownership. Otherwise both
    // renderers would take made for their own, and an edit through one would show on the other.
    EXPECT_EQ(r->shared_material(), made);
    EXPECT_FALSE(r->owns_material()) << "the object's copy makes its own on first access";
    EXPECT_NE(r->material(), made);
    // An index past the two slots answers false and does not throw.
    EXPECT_FALSE(a.owns_material(7));
}

TEST_F(RendererMaterials, PropertyBlockReplacesEveryEarlierOverride) {
    EXPECT_FALSE(a.has_property_block());
    PropertyBlock first;
    first.set_float("eye", 0.4f);
    first.set_vector("cell", {0.25f, 0.25f, 0.0f, 0.5f});
    a.set_property_block(first);
    first.set_float("eye", 0.9f);
    EXPECT_FLOAT_EQ(a.get_property_block().get_float("eye"), 0.4f) << "the renderer keeps its own copy";

    PropertyBlock second;
    second.set_texture("face", std::make_shared<Texture>(256, 256));
    a.set_property_block(second);
    PropertyBlock now = a.get_property_block();
    // Setting a block does not merge it with the earlier one, so both values of the first are
    // gone.
    EXPECT_FALSE(now.has_float("eye"));
    EXPECT_FALSE(now.has_vector("cell"));
    EXPECT_TRUE(now.has_texture("face"));
    EXPECT_FALSE(b.has_property_block());

    // An empty block counts as none, which is how an override is taken off.
    a.set_property_block(PropertyBlock{});
    EXPECT_FALSE(a.has_property_block());
}

TEST(ShaderGlobalValues, AnArrayKeepsItsFirstLengthAndIsReplacedWhole) {
    World world;
    auto& globals = world.service<ShaderGlobals>();
    globals.set_float_array("lightRange", {1, 2, 3, 4, 5});
    globals.set_float_array("lightRange", {9, 8});
    // The length stays 5, and the places past the new values become 0 instead of keeping the old
    // 3, 4, 5. A short array logs nothing.
    EXPECT_EQ(globals.get_float_array("lightRange"), (std::vector<float>{9, 8, 0, 0, 0}));
    EXPECT_FALSE(world.log().contains("lightRange"));

    // Seven values for five places: the last two are cut off and, unlike the short case, a warning
    // names the array.
    globals.set_float_array("lightRange", {1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(globals.get_float_array("lightRange"), (std::vector<float>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(world.log().contains(LogLevel::Warning, "lightRange"));

    globals.set_vector_array("lightColor", std::vector<Vec4>(3, Vec4(1.0f)));
    globals.set_vector_array("lightColor", {Vec4(2.0f)});
    EXPECT_EQ(globals.get_vector_array("lightColor"), (std::vector<Vec4>{Vec4(2.0f), Vec4(0.0f), Vec4(0.0f)}));

    // A diagonal of 3 tells this matrix apart from the identity ones stored before it.
    Mat4 m = Mat4(3.0f);
    globals.set_matrix_array("shadowMatrix", {Mat4(1.0f), Mat4(1.0f)});
    globals.set_matrix_array("shadowMatrix", {m});
    ASSERT_EQ(globals.get_matrix_array("shadowMatrix").size(), 2u);
    EXPECT_EQ(globals.get_matrix_array("shadowMatrix")[0], m);
    // The filler is the zero matrix, not the identity.
    EXPECT_EQ(globals.get_matrix_array("shadowMatrix")[1], Mat4(0.0f));

    globals.set_int("lightCount", 3);
    globals.set_texture("shadowMap0", std::make_shared<Texture>(8, 8));
    EXPECT_EQ(globals.get_int("lightCount"), 3);
    EXPECT_NE(globals.get_texture("shadowMap0"), nullptr);
    EXPECT_TRUE(globals.get_float_array("never").empty());
    // The world keeps one instance per service type, so a global set through one reference is seen
    // through all of them.
    EXPECT_EQ(&world.service<ShaderGlobals>(), &globals);
}

}  // namespace
