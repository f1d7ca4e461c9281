// Finding objects by tag (and by name) answers as a look over every object would, in making order, while
// objects change tag, go inactive and back, are copied and are destroyed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

using engine::Object;
using engine::World;

// What a look over every object finds: the live, active ones with the tag, in making order.
std::vector<Object*> Looked(const World& world, const std::string& tag) {
    std::vector<Object*> out;
    for (Object* o : world.all_objects())
        if (o->active_in_hierarchy() && o->compare_tag(tag)) out.push_back(o);
    return out;
}

TEST(FindByTag, AnswersAsALookOverEveryObject) {
    World world;
    Object& a = world.create("a");
    Object& b = world.create("b");
    Object& c = world.create("c", &b);
    Object& d = world.create("d");
    Object* copy = nullptr;
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"tagged out of making order", [&] { d.set_tag("Runner"); b.set_tag("Runner"); c.set_tag("Runner"); }},
        {"the first one retagged", [&] { b.set_tag("Finish"); }},
        {"tagged back", [&] { b.set_tag("Runner"); a.set_tag("Runner"); }},
        {"a parent goes inactive", [&] { b.set_active(false); }},
        {"it comes back", [&] { b.set_active(true); }},
        {"copied", [&] { copy = &world.instantiate(b); }},
        {"the copy retagged", [&] { copy->set_tag("Finish"); }},
        {"destroyed, waiting for the frame's end", [&] { world.destroy(a); }},
        {"the frame ends", [&] { world.step(0.02, 0); }},
        {"a tree destroyed", [&] { world.destroy(b); world.step(0.02, 0); }},
        {"tagged as it was made", [&] { world.create("e").set_tag("Runner"); }},
    };
    for (const auto& [what, move] : moves) {
        move();
        for (const std::string tag : {"Runner", "Finish", "Untagged", "Nobody"}) {
            const auto looked = Looked(world, tag);
            EXPECT_EQ(world.find_all_with_tag(tag), looked) << what << ", " << tag;
            EXPECT_EQ(world.find_with_tag(tag).get(), looked.empty() ? nullptr : looked.front()) << what << ", " << tag;
        }
    }
    // d, the copy's child (only the copy itself was retagged) and e.
    EXPECT_EQ(world.find_all_with_tag("Runner").size(), 3u);
}

// The first live, active object of a name in making order, as a look over every object finds it.
Object* LookedByName(const World& world, const std::string& name) {
    for (Object* o : world.all_objects())
        if (o->active_in_hierarchy() && o->name() == name) return o;
    return nullptr;
}

TEST(FindByName, AnswersAsALookOverEveryObject) {
    World world;
    Object& a = world.create("Runner");
    Object& b = world.create("Board");
    Object& c = world.create("Runner", &b);
    Object* copy = nullptr;
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"two of a name", [] {}},
        {"the first one hidden", [&] { a.set_active(false); }},
        {"the first one renamed while hidden", [&] { a.set_name("Finish"); }},
        {"shown again", [&] { a.set_active(true); }},
        {"renamed back, before the other in making order", [&] { a.set_name("Runner"); }},
        {"a parent goes inactive", [&] { b.set_active(false); a.set_name("Finish"); }},
        {"it comes back", [&] { b.set_active(true); }},
        {"copied", [&] { copy = &world.instantiate(b); }},
        {"the copy renamed", [&] { copy->set_name("Finish"); }},
        {"destroyed, waiting for the frame's end", [&] { world.destroy(a); }},
        {"the frame ends", [&] { world.step(0.02, 0); }},
        {"a tree destroyed", [&] { world.destroy(b); world.step(0.02, 0); }},
        {"named as it was made", [&] { world.create("Runner"); }},
    };
    for (const auto& [what, move] : moves) {
        move();
        for (const std::string name : {"Runner", "Board", "Finish", "Nobody", ""})
            EXPECT_EQ(world.find(name).get(), LookedByName(world, name)) << what << ", " << name;
    }
}

}  // namespace
