// Objects keep their components by type between asks; these tests change the components after a
// type was asked for and check that every search sees the change, in the right order.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

namespace {

using engine::Object;
using engine::World;

struct Walker : engine::Component {
    int id = 0;
};
// Counts as a Walker too, so a search for Walker has to return it along with the plain ones.
struct Runner : Walker {};
struct Other : engine::Component {};

/// A second base class: found through the interface, the pointer must be the interface's part.
struct Speaker {
    virtual ~Speaker() = default;
    virtual int voice() const = 0;
};
// With two base classes, the Speaker part normally lies at another address than the Component
// part, so a search must convert the pointer and not just reinterpret it.
struct Talker : engine::Component, Speaker {
    int id = 0;
    int voice() const override { return id; }
};

// The id is set by the setup function inside add(), so the component is returned already numbered.
Walker& walker(Object& o, int id) {
    return o.add<Walker>([id](Walker& w) { w.id = id; });
}

// Turns found pointers into ids, so one comparison checks both which components were found and
// their order.
template <class T>
std::vector<int> ids(const std::vector<T*>& found) {
    std::vector<int> out;
    for (const T* t : found) out.push_back(t->id);
    return out;
}

// Calls through the Speaker pointer itself, so a pointer to the wrong part of the object would not
// give the right number.
std::vector<int> voices(const std::vector<Speaker*>& found) {
    std::vector<int> out;
    for (const Speaker* s : found) out.push_back(s->voice());
    return out;
}

class ComponentsByType : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared: the world must come before its
    // objects, and a parent before its child.
    World world;
    Object& root = world.create("root");
    Object& child = world.create("child", &root);
    Object& leaf = world.create("leaf", &child);
};

TEST_F(ComponentsByType, ATypeAskedForBeforeItIsAddedIsFoundAfterwards) {
    // Every search asks first, while nothing is there.
    EXPECT_FALSE(child.get_component<Walker>());
    EXPECT_TRUE(child.get_components<Walker>().empty());
    EXPECT_FALSE(root.get_component_in_children<Walker>());
    EXPECT_FALSE(leaf.get_component_in_parent<Walker>());

    // The empty answers given above must not outlive this call, neither on child itself nor in
    // searches that pass through it from root or leaf.
    Walker& a = walker(child, 1);
    EXPECT_EQ(child.get_component<Walker>().get(), &a);
    EXPECT_EQ(root.get_component_in_children<Walker>().get(), &a);
    EXPECT_EQ(leaf.get_component_in_parent<Walker>().get(), &a);

    walker(child, 2);
    walker(leaf, 3);
    walker(root, 4);
    EXPECT_EQ(ids(child.get_components<Walker>()), (std::vector<int>{1, 2}));
    EXPECT_EQ(child.get_component<Walker>()->id, 1);  // the first added stays first
    EXPECT_EQ(root.get_component_in_children<Walker>()->id, 4);  // self first
    // Searches go by object first, from the top down, and by order of adding within an object:
    // root's 4 leads although it was added last.
    EXPECT_EQ(ids(root.get_components_in_children<Walker>()), (std::vector<int>{4, 1, 2, 3}));
    // The search upwards also starts at the object itself, so leaf's own 3 comes before child's 1.
    EXPECT_EQ(leaf.get_component_in_parent<Walker>()->id, 3);
}

TEST_F(ComponentsByType, ABaseTypeAskedBeforeAndAfterADerivedOneIsAdded) {
    walker(child, 1);
    EXPECT_EQ(ids(child.get_components<Walker>()), (std::vector<int>{1}));
    EXPECT_TRUE(child.get_components<Runner>().empty());
    EXPECT_EQ(child.get_components<engine::Component>().size(), 1u);

    Runner& r = child.add<Runner>([](Runner& x) { x.id = 2; });
    child.add<Other>();
    walker(child, 3);
    // The Runner keeps its place between the two plain Walkers, and Other is passed over.
    EXPECT_EQ(ids(child.get_components<Walker>()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(child.get_component<Runner>().get(), &r);
    EXPECT_EQ(ids(child.get_components<Runner>()), (std::vector<int>{2}));
    // Everything derives from Component: two Walkers, one Runner and one Other.
    EXPECT_EQ(child.get_components<engine::Component>().size(), 4u);
    EXPECT_EQ(leaf.get_component_in_parent<Runner>().get(), &r);

    // A derived type asked first, then its base for the first time.
    Runner& lone = leaf.add<Runner>([](Runner& x) { x.id = 9; });
    EXPECT_EQ(leaf.get_component<Runner>().get(), &lone);
    // The base type needs its own search; the answer kept for Runner must not stand in the way of
    // it.
    EXPECT_EQ(leaf.get_component<Walker>().get(), &lone);
    EXPECT_EQ(ids(root.get_components_in_children<Runner>()), (std::vector<int>{2, 9}));
}

TEST_F(ComponentsByType, ADestroyedComponentIsGoneAtOnceAndAfterTheEndOfTheFrame) {
    Walker& a = walker(child, 1);
    Runner& r = child.add<Runner>([](Runner& x) { x.id = 2; });
    Walker& deep = walker(leaf, 3);
    // Asked before the destruction: these answers are kept by the object.
    ASSERT_EQ(child.get_component<Walker>().get(), &a);
    ASSERT_EQ(ids(root.get_components_in_children<Walker>()), (std::vector<int>{1, 2, 3}));

    world.destroy(a);
    world.destroy(deep);
    // Waiting for the end of the frame, yet no search finds them; Runner is asked only now.
    EXPECT_EQ(child.get_component<Walker>().get(), &r);
    EXPECT_EQ(ids(child.get_components<Walker>()), (std::vector<int>{2}));
    EXPECT_EQ(child.get_component<Runner>().get(), &r);
    EXPECT_FALSE(leaf.get_component<Walker>());
    EXPECT_EQ(root.get_component_in_children<Walker>().get(), &r);
    EXPECT_EQ(ids(root.get_components_in_children<Walker>()), (std::vector<int>{2}));
    // With leaf's own Walker destroyed the search goes on to child, where it must also skip the
    // destroyed one.
    EXPECT_EQ(leaf.get_component_in_parent<Walker>().get(), &r);

    world.step(0.02);
    // After the step the object's own component list has shrunk as well, leaving just the Runner.
    EXPECT_EQ(child.components().size(), 1u);
    EXPECT_EQ(ids(child.get_components<Walker>()), (std::vector<int>{2}));
    EXPECT_EQ(leaf.get_component_in_parent<Walker>().get(), &r);

    // The last Walker goes. The upward and downward searches must now come back empty even though
    // both types were answered before.
    world.destroy(r);
    EXPECT_FALSE(leaf.get_component_in_parent<Walker>());
    EXPECT_FALSE(root.get_component_in_children<Runner>());
    world.step(0.02);
    walker(child, 4);
    EXPECT_EQ(ids(root.get_components_in_children<Walker>()), (std::vector<int>{4}));
    // The new component is a plain Walker; a search for the derived type must not pick it up.
    EXPECT_FALSE(child.get_component<Runner>());
}

TEST_F(ComponentsByType, ASecondBaseClassIsFoundThroughItsOwnPartInOrder) {
    EXPECT_TRUE(child.get_components<Speaker>().empty());
    Talker& t1 = child.add<Talker>([](Talker& t) { t.id = 1; });
    // Stands between the two Talkers in order of adding but is no Speaker, so it must not show up
    // in the results.
    walker(child, 0);
    Talker& t2 = child.add<Talker>([](Talker& t) { t.id = 2; });
    leaf.add<Talker>([](Talker& t) { t.id = 3; });

    const std::vector<Speaker*> found = child.get_components<Speaker>();
    ASSERT_EQ(found.size(), 2u);
    // The cast from Talker to Speaker adjusts the address, which makes it the right value to
    // compare with.
    EXPECT_EQ(found[0], static_cast<Speaker*>(&t1));
    EXPECT_EQ(found[1], static_cast<Speaker*>(&t2));
    EXPECT_EQ(voices(found), (std::vector<int>{1, 2}));
    EXPECT_EQ(voices(root.get_components_in_children<Speaker>()), (std::vector<int>{1, 2, 3}));

    world.destroy(t1);
    EXPECT_EQ(voices(child.get_components<Speaker>()), (std::vector<int>{2}));
    EXPECT_EQ(voices(root.get_components_in_children<Speaker>()), (std::vector<int>{2, 3}));
    world.step(0.02);
    child.add<Talker>([](Talker& t) { t.id = 4; });
    // The new 4 was added after leaf's 3 but comes before it, because child is searched before
    // leaf.
    EXPECT_EQ(voices(root.get_components_in_children<Speaker>()), (std::vector<int>{2, 4, 3}));
    // Of the Talkers left on child, 2 and 4, the one added first is returned.
    EXPECT_EQ(child.get_component<Talker>().get(), &t2);
}

}  // namespace
