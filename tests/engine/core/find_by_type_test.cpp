// Finding components by type answers as a look over every object would, in making order, while
// components are added and destroyed, objects go inactive and back, are copied and destroyed,
// and components are switched off: for a type, for its base and for an interface.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/world.h"

namespace {

using engine::Component;
using engine::Find;
using engine::Object;
using engine::World;

struct Walker : Component {};
struct Runner : Walker {};
struct Other : Component {};
/// A second base class: found through it, the pointer must be the interface's part.
struct Speaker {
    virtual ~Speaker() = default;
};
struct Talker : Component, Speaker {};
struct TalkingRunner : Runner, Speaker {};
/// Asked for only once every one of its kind is gone, and then made again.
struct Singer {
    virtual ~Singer() = default;
};
struct SingingOther : Other, Singer {};

// What a look over every object finds, in making order.
template <class T>
std::vector<T*> Looked(const World& world, Find which) {
    std::vector<T*> out;
    for (Object* o : world.all_objects()) {
        if (which != Find::IncludeInactive && !o->active_in_hierarchy()) continue;
        for (const auto& c : o->components()) {
            if (c->pending_destroy() || (which == Find::Enabled && !c->enabled())) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    return out;
}

template <class T>
void ExpectAsLooked(const World& world, const std::string& what) {
    for (Find which : {Find::Enabled, Find::IncludeDisabled, Find::IncludeInactive}) {
        const auto looked = Looked<T>(world, which);
        const std::string where = what + ", " + typeid(T).name() + ", search " + std::to_string(int(which));
        EXPECT_EQ(world.find_objects_of_type<T>(which), looked) << where;
        if constexpr (std::is_base_of_v<Component, T>)
            EXPECT_EQ(world.find_object_of_type<T>(which).get(), looked.empty() ? nullptr : looked.front()) << where;
    }
}

TEST(FindByType, AnswersAsALookOverEveryObject) {
    World world;
    Object& a = world.create("a");
    Object& b = world.create("b");
    Object& c = world.create("c", &b);
    Object& d = world.create("d");
    Object* copy = nullptr;
    Component* late = nullptr;
    Component* singer = nullptr;
    bool askSingers = false;
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"nothing yet", [] {}},
        {"added out of making order", [&] { d.add<Runner>(); b.add<Walker>(); a.add<Talker>(); c.add<TalkingRunner>(); }},
        {"a second one on an older object", [&] { late = &a.add<Runner>(); b.add<Other>(); }},
        {"a kind made and gone before anyone asks", [&] {
             singer = &d.add<SingingOther>();
             world.destroy(*singer);
             world.step(0.02, 0);
             askSingers = true;
         }},
        {"made again after the first ask", [&] { d.add<SingingOther>(); }},
        {"switched off", [&] { late->set_enabled(false); }},
        {"a parent goes inactive", [&] { b.set_active(false); }},
        {"it comes back", [&] { b.set_active(true); }},
        {"copied", [&] { copy = &world.instantiate(b); }},
        {"a component destroyed, waiting for the frame's end", [&] { world.destroy(*late); }},
        {"the frame ends", [&] { world.step(0.02, 0); }},
        {"an object destroyed, waiting", [&] { world.destroy(a); }},
        {"a tree destroyed", [&] { world.destroy(*copy); world.step(0.02, 0); }},
        {"every one of a type gone, then one made again", [&] {
             world.destroy(b);
             world.step(0.02, 0);
             world.create("e").add<TalkingRunner>();
         }},
        {"made inside a scene build", [&] { world.build([&] { world.create("f").add<Walker>(); }); }},
    };
    for (const auto& [what, move] : moves) {
        move();
        ExpectAsLooked<Walker>(world, what);
        ExpectAsLooked<Runner>(world, what);
        ExpectAsLooked<Talker>(world, what);
        ExpectAsLooked<Speaker>(world, what);
        ExpectAsLooked<Other>(world, what);
        ExpectAsLooked<Component>(world, what);
        if (askSingers) ExpectAsLooked<Singer>(world, what);
    }
    // d's runner, e's talking runner and f's walker; d's singer.
    EXPECT_EQ(world.find_objects_of_type<Walker>().size(), 3u);
    EXPECT_EQ(world.find_objects_of_type<Singer>().size(), 1u);
}

}  // namespace
