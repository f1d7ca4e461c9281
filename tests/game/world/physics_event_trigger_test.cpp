/*
 * Drives a trigger component's event hooks and checks which callback lists answer. Entries built
 * here write a tagged line into a shared list of strings, so each check compares the exact lines
 * and their order. The first two tests call the hooks directly with hand-made or borrowed
 * arguments; the last runs physics frames and a simulated click, so the calls come from the
 * engine. Since that list is shared by every entry of a test, it has to be cleared between steps.
 */
#include "game/world/physics_event_trigger.h"

#include <string>
#include <vector>

#include "engine/ui/click.h"
#include "engine/ui/event_system.h"
#include "tests/game/world/ambient_fixture.h"

namespace {

using ambienttest::Scene;
using engine::Object;
using engine::Vec3;
using T = PhysicsEventType;
using Heard = std::vector<std::string>;

// Twelve kinds, matched one to one by the twelve cases of the first test. A kind dropped here
// would have no entry, so its case would hear nothing and fail.
constexpr T kEveryKind[] = {T::CollisionEnter,  T::CollisionExit, T::CollisionStay, T::MouseDown,
                            T::MouseDrag,       T::MouseEnter,    T::MouseExit,     T::MouseUp,
                            T::MouseUpAsButton, T::TriggerEnter,  T::TriggerExit,   T::TriggerStay};

/// An entry for `kind` whose three lists each write "<tag> <list>" when called.
PhysicsEventTrigger::Entry Listening(T kind, const std::string& tag, Heard& heard) {
    PhysicsEventTrigger::Entry e;
    e.eventID = kind;
    // The tag is captured by value because the parameter is gone by the time the callback runs;
    // the list is captured by reference, so it must still exist at every call. Filling all three
    // lists makes a call to the wrong one show up as a line.
    e.genericCallback.add(
        [&heard, tag](engine::PointerEventData&) { heard.push_back(tag + " pointer"); });
    e.colliderCallback.add(
        [&heard, tag](engine::Collider&) { heard.push_back(tag + " collider"); });
    e.collisionCallback.add(
        [&heard, tag](const engine::Collision&) { heard.push_back(tag + " collision"); });
    return e;
}

// The enum's number serves as the tag, which tells entries apart as long as no two kinds share a
// value.
std::string Tag(T kind) {
    return std::to_string(static_cast<int>(kind));
}

// Every hook reaches only the entries of its own kind, and of those only the list that takes its
// argument; a trigger without entries ignores everything.
TEST(PhysicsEventTrigger, EachEventReachesOnlyItsOwnKindsListForItsArgument) {
    Scene s;
    Object& o = s.Box("Trigger", Vec3(0.0f), Vec3(1.0f), true);
    Object& other = s.Box("Other", {5.0f, 0.0f, 0.0f}, Vec3(1.0f));
    auto& trigger = o.add<PhysicsEventTrigger>();
    auto& silent = s.Make("Silent").add<PhysicsEventTrigger>();
    Heard heard;
    // All kinds sit on one trigger, so a hook that ignored the kind would write up to twelve lines
    // instead of one.
    for (T kind : kEveryKind) trigger.triggers().push_back(Listening(kind, Tag(kind), heard));

    engine::Collider& collider = *other.get_component<engine::Collider>();
    engine::Collision collision;
    collision.collider = &collider;
    collision.object = &other;
    engine::PointerEventData data;
    // The hook takes its trigger as a parameter, so one case can run against both the filled
    // trigger and the one without entries.
    struct Case {
        const char* hook;
        std::function<void(PhysicsEventTrigger&)> fire;
        std::string heard;
    };
    const Case cases[] = {
        {"collision enter", [&](PhysicsEventTrigger& t) { t.on_collision_enter(collision); },
         Tag(T::CollisionEnter) + " collision"},
        {"collision stay", [&](PhysicsEventTrigger& t) { t.on_collision_stay(collision); },
         Tag(T::CollisionStay) + " collision"},
        {"collision exit", [&](PhysicsEventTrigger& t) { t.on_collision_exit(collision); },
         Tag(T::CollisionExit) + " collision"},
        {"trigger enter", [&](PhysicsEventTrigger& t) { t.on_trigger_enter(collider); },
         Tag(T::TriggerEnter) + " collider"},
        {"trigger stay", [&](PhysicsEventTrigger& t) { t.on_trigger_stay(collider); },
         Tag(T::TriggerStay) + " collider"},
        {"trigger exit", [&](PhysicsEventTrigger& t) { t.on_trigger_exit(collider); },
         Tag(T::TriggerExit) + " collider"},
        {"pointer down", [&](PhysicsEventTrigger& t) { t.on_pointer_down(data); },
         Tag(T::MouseDown) + " pointer"},
        {"drag", [&](PhysicsEventTrigger& t) { t.on_drag(data); }, Tag(T::MouseDrag) + " pointer"},
        {"pointer enter", [&](PhysicsEventTrigger& t) { t.on_pointer_enter(data); },
         Tag(T::MouseEnter) + " pointer"},
        {"pointer exit", [&](PhysicsEventTrigger& t) { t.on_pointer_exit(data); },
         Tag(T::MouseExit) + " pointer"},
        {"pointer up", [&](PhysicsEventTrigger& t) { t.on_pointer_up(data); },
         Tag(T::MouseUp) + " pointer"},
        {"click", [&](PhysicsEventTrigger& t) { t.on_pointer_click(data); },
         Tag(T::MouseUpAsButton) + " pointer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        heard.clear();
        c.fire(trigger);
        // Compares the whole list, not just its content at one place: on_trigger_enter must leave
        // exactly the TriggerEnter tag with " collider", and a second line from another list or
        // kind fails the case.
        EXPECT_EQ(heard, Heard{c.heard});
        // Without this the line just heard would make the check on the silent trigger fail.
        heard.clear();
        c.fire(silent);
        EXPECT_TRUE(heard.empty());
    }
    // A press reaches the pointer list only: listeners in a press entry's collider list hear
    // nothing of it.
    auto& colliderOnly = s.Make("Collider only").add<PhysicsEventTrigger>();
    PhysicsEventTrigger::Entry press;
    press.eventID = T::MouseDown;
    press.colliderCallback.add([&](engine::Collider&) { heard.push_back("press collider"); });
    colliderOnly.triggers().push_back(std::move(press));
    heard.clear();
    colliderOnly.on_pointer_down(data);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(s.Problems(), 0u);
}

// Entries of one kind run in list order, and an entry added by a callback during the walk is
// reached in the same walk.
TEST(PhysicsEventTrigger, EntriesRunInOrderAndOnesAddedDuringTheWalkAreReached) {
    Scene s;
    Object& o = s.Make("Trigger");
    auto& trigger = o.add<PhysicsEventTrigger>();
    Heard heard;
    trigger.triggers().push_back(Listening(T::TriggerEnter, "first", heard));
    PhysicsEventTrigger::Entry adder;
    adder.eventID = T::TriggerEnter;
    // The callback grows the very list being walked, so the walk can neither fix its length
    // beforehand nor rely on iterators that an insertion may invalidate. Each call appends one
    // more entry: a second on_trigger_enter would write "added collider" twice.
    adder.colliderCallback.add([&](engine::Collider&) {
        heard.push_back("second collider");
        trigger.triggers().push_back(Listening(T::TriggerEnter, "added", heard));
    });
    trigger.triggers().push_back(std::move(adder));
    // Stands between the adder and the entry it appends, so the walk has to pass over a kind that
    // doesn't match and still go on to the new end.
    trigger.triggers().push_back(Listening(T::TriggerExit, "exit", heard));

    engine::Collider& c =
        *s.Box("Walker", Vec3(0.0f), Vec3(1.0f)).get_component<engine::Collider>();
    trigger.on_trigger_enter(c);
    EXPECT_EQ(heard, (Heard{"first collider", "second collider", "added collider"}));
}

// Real messages: a body that falls through a trigger volume and onto a box, and a click on the
// volume by the event system's pointer.
TEST(PhysicsEventTrigger, PhysicsAndThePointerReachTheEntries) {
    Scene s;
    Heard heard;
    Object& zone = s.Box("Zone", {0.0f, 2.0f, 0.0f}, {2.0f, 1.0f, 2.0f}, true);
    auto& zoneTrigger = zone.add<PhysicsEventTrigger>();
    // TriggerStay has no entry, so the frames the ball spends inside the zone add no lines and the
    // expected list doesn't depend on their number.
    for (T kind : {T::TriggerEnter, T::TriggerExit, T::MouseDown, T::MouseUp, T::MouseUpAsButton,
                   T::MouseEnter})
        zoneTrigger.triggers().push_back(Listening(kind, Tag(kind), heard));
    Object& floor = s.Box("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    floor.add<PhysicsEventTrigger>().triggers().push_back(
        Listening(T::CollisionEnter, "floor", heard));

    Object& ball = s.Sphere("Ball", {0.0f, 4.0f, 0.0f}, 0.25f);
    s.Body(ball, true);
    // At 0.02 s a frame this is 2 s; a fall of 4 units under earth gravity takes about 0.9 s,
    // which leaves time to land.
    s.Frames(100);
    const Heard fell = heard;
    // The order follows the ball's path down: into the zone, out of it, then onto the floor. A
    // second landing within these frames would add another floor line.
    EXPECT_EQ(fell, (Heard{Tag(T::TriggerEnter) + " collider", Tag(T::TriggerExit) + " collider",
                           "floor collision"}));

    heard.clear();
    s.Make("Event system").add<engine::EventSystem>();
    ASSERT_TRUE(engine::click(s.world, "Zone"));
    // One click yields four messages, with the button kind last, after the release. The ball has
    // already left the zone, so no collider lines mix in.
    EXPECT_EQ(heard, (Heard{Tag(T::MouseEnter) + " pointer", Tag(T::MouseDown) + " pointer",
                            Tag(T::MouseUp) + " pointer", Tag(T::MouseUpAsButton) + " pointer"}));
}

}  // namespace
