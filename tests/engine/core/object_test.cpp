/*
 * Exercises objects through a small world: hierarchy, component and world searches, transforms,
 * copying and layers. Tests build a few named objects, change them and compare the answers at
 * once; none of them runs a step, so everything checked here must hold without one. Marker's value
 * tells which of several equal components a search returned.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "tests/support/expect_near.h"

namespace {

using engine::Object;
using engine::Vec3;
using engine::World;

using testsupport::expect_near;

struct Marker : engine::Component {
    int value = 0;
};
struct Other : engine::Component {};

TEST(Object, HierarchyAndChildLookups) {
    World w;
    Object& root = w.create("root");
    Object& a = w.create("a", &root);
    Object& b = w.create("b", &root);
    Object& deep = w.create("deep", &b);
    EXPECT_EQ(root.child_count(), 2);
    EXPECT_EQ(&root.child(1), &b);
    EXPECT_THROW(root.child(2), engine::Missing);
    // The path is read from root downwards, one child name per part; a name that isn't there gives
    // null instead of throwing.
    EXPECT_EQ(root.find_child("b/deep"), &deep);
    EXPECT_EQ(root.find_child("c"), nullptr);
    EXPECT_EQ(&deep.root(), &root);
    // Moving b to the front pushes a from index 0 to 1.
    b.set_sibling_index(0);
    EXPECT_EQ(&root.child(0), &b);
    EXPECT_EQ(a.sibling_index(), 1);
}

TEST(Object, ComponentSearchesInChildrenAndParents) {
    World w;
    Object& root = w.create("root");
    Object& hidden = w.create("hidden", &root);
    hidden.add<Marker>([](Marker& m) { m.value = 1; });
    hidden.set_active(false);
    Object& shown = w.create("shown", &root);
    shown.add<Marker>([](Marker& m) { m.value = 2; });
    Object& leaf = w.create("leaf", &shown);
    EXPECT_EQ(root.get_component_in_children<Marker>()->value, 2);
    // Passing true lets the search enter inactive objects, so the earlier child, hidden, now wins.
    EXPECT_EQ(root.get_component_in_children<Marker>(true)->value, 1);
    EXPECT_EQ(root.get_components_in_children<Marker>().size(), 1u);
    EXPECT_EQ(leaf.get_component_in_parent<Marker>()->value, 2);
    EXPECT_FALSE(root.get_component<Marker>());
    // A miss gives an empty result that throws on use; the line above shows it can be tested
    // first.
    EXPECT_THROW(root.get_component<Other>()->enabled(), engine::Missing);
}

TEST(Object, FindByTypeNameAndTag) {
    World w;
    Object& a = w.create("a");
    a.add<Marker>([](Marker& m) {
        m.value = 1;
        m.set_enabled(false);
    });
    Object& b = w.create("b");
    b.add<Marker>([](Marker& m) { m.value = 2; });
    Object& c = w.create("c");
    c.add<Marker>([](Marker& m) { m.value = 3; });
    c.set_active(false);
    // The default search skips a's disabled component and c's inactive object, leaving b's.
    EXPECT_EQ(w.find_object_of_type<Marker>()->value, 2);
    // Disabled ones now count, so a, made first, is the answer.
    EXPECT_EQ(w.find_object_of_type<Marker>(engine::Find::IncludeDisabled)->value, 1);
    EXPECT_EQ(w.find_objects_of_type<Marker>(engine::Find::IncludeInactive).size(), 3u);
    EXPECT_EQ(w.find("b").get(), &b);
    EXPECT_FALSE(w.find("c"));  // inactive
}

TEST(Object, ReparentKeepsTheWorldPose) {
    World w;
    Object& p = w.create("p");
    p.transform().set_position({10, 0, 0});
    p.transform().set_rotation(engine::euler(0, 90, 0));
    Object& o = w.create("o");
    o.transform().set_position({10, 0, 5});
    o.set_parent(&p);
    expect_near(o.transform().position(), {10, 0, 5});
    // The offset from p is (0, 0, 5) in the world. Turned by 90 degrees about y, p's own x axis
    // points along world -z, so that offset reads as -5 on x.
    expect_near(o.transform().local_position(), {-5, 0, 0});
    p.transform().translate({0, 0, 1}, engine::Space::World);
    expect_near(o.transform().position(), {10, 0, 6});  // children follow their parent
    // Detaching keeps the world pose by default, just as attaching did.
    o.set_parent(nullptr);
    expect_near(o.transform().position(), {10, 0, 6});
}

TEST(Object, TransformDirectionsAndMoves) {
    World w;
    Object& o = w.create("o");
    o.transform().set_euler_angles({0, 90, 0});
    expect_near(o.transform().forward(), {1, 0, 0});
    o.transform().translate({0, 0, 2});  // along its own forward
    expect_near(o.transform().position(), {2, 0, 0});
    // A quarter turn about y through the origin takes +x to -z, so (2, 0, 0) lands on (0, 0, -2).
    o.transform().rotate_around({0, 0, 0}, {0, 1, 0}, 90);
    expect_near(o.transform().position(), {0, 0, -2});
    o.transform().look_at({0, 0, 0});
    expect_near(o.transform().forward(), {0, 0, 1});
    o.transform().look_at(o.transform().position());  // no change on a zero direction
    expect_near(o.transform().forward(), {0, 0, 1});
}

TEST(Object, CopiesOfATemplate) {
    World w;
    Object& tmpl = w.create("row");
    tmpl.add<Marker>([](Marker& m) { m.value = 7; });
    w.create("label", &tmpl).add<Other>();
    // The template is hidden before copying, so the copy has to be activated below.
    tmpl.set_active(false);
    Object& list = w.create("list");
    Object& copy = w.instantiate(tmpl, &list);
    copy.set_active(true);
    EXPECT_EQ(copy.parent(), &list);
    EXPECT_EQ(copy.get_component<Marker>()->value, 7);
    EXPECT_TRUE(copy.child(0).has_component<Other>());
    // The copy owns a component of its own, with the value carried over.
    EXPECT_NE(copy.get_component<Marker>().get(), tmpl.get_component<Marker>().get());
}

TEST(Object, LayersAreCheckedAndNamed) {
    World w;
    Object& o = w.create("o");
    o.set_layer(12);
    // Out of range: it is logged as an error and the layer stays 12.
    o.set_layer(40);
    EXPECT_EQ(o.layer(), 12);
    EXPECT_TRUE(w.log().contains(engine::LogLevel::Error, "outside 0..31"));
    EXPECT_EQ(w.layers().index("Water"), engine::Layers::kWater);
    EXPECT_EQ(w.layers().index("NoSuchLayer"), -1);
    // -1 is what index gives for an unknown name, so such a layer yields an empty mask.
    EXPECT_EQ(engine::Layers::bit(-1), 0u);
    EXPECT_EQ(engine::Layers::bit(31), 0x80000000u);
}

}  // namespace
