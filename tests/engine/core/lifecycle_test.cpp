/*
 * Checks when the world calls a component's methods, by letting components write their calls into
 * a trace and comparing it with the expected list. The Lifecycle fixture points a global at its
 * own vector, Recorder components append "id.call" entries through note, and the tests clear the
 * trace between stages so that a comparison covers one stage. Small components declared inside
 * tests destroy, spawn or fail in the middle of a frame. The last test stands outside the fixture
 * and counts objects instead of calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

using engine::Object;
using engine::World;

// Borrowed from the running fixture, and null outside its tests. A global is used because
// Recorder's calls take no argument through which a trace could be passed.
std::vector<std::string>* g_trace = nullptr;

// With no trace set the entry is dropped, so a Recorder can outlive the fixture's TearDown without
// writing anywhere.
void note(const std::string& s) {
    if (g_trace) g_trace->push_back(s);
}

struct Recorder : engine::Component {
    // Read at the moment of the call, so an id set before on_create shows in the first entry
    // already.
    std::string id = "r";
    void on_create() override { note(id + ".create"); }
    void on_enable() override { note(id + ".enable"); }
    void on_start() override { note(id + ".start"); }
    void physics_step() override { note(id + ".physics"); }
    void frame_step() override { note(id + ".frame"); }
    void late_step() override { note(id + ".late"); }
    void on_disable() override { note(id + ".disable"); }
    void on_destroy() override { note(id + ".destroy"); }
};

// Writes nothing to the trace; it serves as the neighbour that must go on stepping when another
// component's call ends early.
struct FrameOnly : engine::Component {
    int frames = 0;
    void frame_step() override { ++frames; }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    // Runs before the members are destroyed, so calls made while the world goes down are not
    // recorded.
    void TearDown() override { g_trace = nullptr; }
    // Declared before world and therefore destroyed after it.
    std::vector<std::string> trace;
    World world;
};

TEST_F(Lifecycle, OrderOfCallsOverAFrame) {
    world.build([&] {
        world.create("a").add<Recorder>([](Recorder& r) { r.id = "a"; });
        world.create("b").add<Recorder>([](Recorder& r) { r.id = "b"; });
    });
    // Nothing is cleared before this, so it also shows that on_start waits for a step.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable"}));
    trace.clear();
    world.step(0.02, 1);
    // Start runs once, lazily, before the first steps; all frame steps come before any late step.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.start", "b.start", "a.physics", "b.physics", "a.frame", "b.frame",
                                               "a.late", "b.late"}));
    trace.clear();
    world.step(0.02, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.physics", "b.physics", "a.frame", "b.frame", "a.late", "b.late"}));
}

// A build that changes objects made before it: what it adds, enables, shows or hides there takes
// its calls at the build's end, like what the build makes.
TEST_F(Lifecycle, ABuildThatChangesObjectsMadeBeforeItCallsThemAtItsEnd) {
    Object& early = world.create("early");
    Object& shown = world.create("shown");
    Recorder* off = nullptr;
    Recorder* seen = nullptr;
    Recorder* hidden = nullptr;
    world.build([&] {
        off = &world.create("off").add<Recorder>([](Recorder& r) { r.id = "off"; });
        // Switched off before the build ends, so this one gets its create but no enable; the
        // enable is left for the second build.
        off->set_enabled(false);
        seen = &shown.add<Recorder>([](Recorder& r) { r.id = "shown"; });
        hidden = &world.create("hidden").add<Recorder>([](Recorder& r) { r.id = "hidden"; });
    });
    // Drops the first build's calls, leaving the second build's alone to be compared.
    trace.clear();
    Object& later = world.create("later");
    later.set_active(false);
    world.build([&] {
        early.add<Recorder>([](Recorder& r) { r.id = "early"; });
        later.add<Recorder>([](Recorder& r) { r.id = "later"; });
        // The component was added while its object was inactive, so it owes both create and enable
        // once the object is shown.
        later.set_active(true);
        off->set_enabled(true);
        seen->set_enabled(false);
        hidden->object().set_active(false);
        // Checked inside the build: none of the changes above may have called anything yet.
        EXPECT_TRUE(trace.empty());
    });
    std::vector<std::string> expected = {"early.create", "early.enable", "later.create", "later.enable",
                                         "off.enable",   "shown.disable", "hidden.disable"};
    // Both lists are sorted, so the test fixes which calls are made and how often, but not their
    // order.
    std::sort(trace.begin(), trace.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(trace, expected);
}

TEST_F(Lifecycle, CreationSeesFieldsSetInTheBuilder) {
    Recorder* r = nullptr;
    world.build([&] {
        r = &world.create("x").add<Recorder>();
        // Set after add has returned. Outside a build on_create would already have run with the id
        // "r".
        r->id = "late-set";
    });
    EXPECT_EQ(trace.front(), "late-set.create");
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButGetsNoSteps) {
    // The function given to add runs before on_create, so the component is already off when its
    // first calls are decided.
    auto& r = world.create("x").add<Recorder>([](Recorder& c) { c.set_enabled(false); });
    world.step(0.02, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"r.create"}));
    trace.clear();
    r.set_enabled(true);
    // With no physics steps asked for, the start has to come before the frame step instead.
    world.step(0.02, 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"r.enable", "r.start", "r.frame", "r.late"}));
    trace.clear();
    r.set_enabled(false);
    r.set_enabled(true);
    world.step(0.02, 0);
    // Enable runs each time; start only once.
    EXPECT_EQ(trace, (std::vector<std::string>{"r.disable", "r.enable", "r.frame", "r.late"}));
}

TEST_F(Lifecycle, InactiveObjectIsCreatedWhenFirstShown) {
    Object& parent = world.create("parent");
    parent.set_active(false);
    // The child's own active flag is untouched; it is inactive through its parent alone.
    Object& child = world.create("child", &parent);
    child.add<Recorder>();
    world.step(0.02, 1);
    // A whole frame has passed, and even on_create is held back while the object is hidden.
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(child.active_in_hierarchy());
    parent.set_active(true);
    // The calls come inside set_active, without waiting for a step.
    EXPECT_EQ(trace, (std::vector<std::string>{"r.create", "r.enable"}));
    trace.clear();
    // Hide and show in one call runs disable and enable again.
    parent.set_active(false);
    parent.set_active(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"r.disable", "r.enable"}));
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
    struct Destroyer : engine::Component {
        Object* target = nullptr;
        engine::Ref<Object> seen_after;
        bool still_alive_in_frame = false;
        void frame_step() override {
            if (!target) return;
            // Taken before the destroy call, so the same handle can be compared during the frame
            // and after it.
            engine::Ref<Object> h(target);
            world().destroy(*target);
            still_alive_in_frame = h.alive();
            seen_after = h;
            // Keeps later frames from touching an object that has been freed.
            target = nullptr;
        }
    };
    Object& victim = world.create("victim");
    victim.set_tag("Victim");
    victim.add<Recorder>();
    auto& d = world.create("d").add<Destroyer>();
    d.target = &victim;
    world.step(0.02, 0);
    EXPECT_TRUE(d.still_alive_in_frame);
    EXPECT_FALSE(d.seen_after.alive());
    // A Ref to a destroyed object throws Missing when used, rather than reaching freed memory.
    EXPECT_THROW(d.seen_after->name(), engine::Missing);
    EXPECT_FALSE(world.find_with_tag("Victim"));
    // Disable comes before destruction.
    ASSERT_GE(trace.size(), 2u);
    // The last two entries are compared because the frame's ordinary steps come before them in the
    // trace.
    EXPECT_EQ(trace[trace.size() - 2], "r.disable");
    EXPECT_EQ(trace.back(), "r.destroy");
}

TEST_F(Lifecycle, PendingDestructionIsNeverFound) {
    Object& a = world.create("a");
    a.set_tag("T");
    Object& b = world.create("b");
    b.set_tag("T");
    world.destroy(a);
    EXPECT_EQ(world.find_with_tag("T").get(), &b);
    // The object a still exists here, as no step has run since destroy; searches leave it out from
    // the call on.
    EXPECT_EQ(world.find_all_with_tag("T"), std::vector<Object*>{&b});
}

TEST_F(Lifecycle, MissingObjectEndsOnlyTheCurrentCall) {
    struct Reacher : engine::Component {
        int before = 0, after = 0;
        void frame_step() override {
            ++before;
            world().find_with_tag("Nowhere")->set_active(false);  // missing: ends this call
            ++after;
        }
    };
    auto& r = world.create("r").add<Reacher>();
    auto& other = world.create("o").add<FrameOnly>();
    world.step(0.02, 0);
    world.step(0.02, 0);
    EXPECT_EQ(r.before, 2);  // called again next frame
    EXPECT_EQ(r.after, 0);
    EXPECT_EQ(other.frames, 2);  // the frame went on
    // Two frames failed at the same place, but the log line is written once; the count below keeps
    // the real number.
    EXPECT_EQ(world.log().count("call ended at Reacher.frame_step"), 1u);
    ASSERT_EQ(world.log().missing_counts().size(), 1u);
    EXPECT_EQ(world.log().missing_counts().begin()->second, 2u);
}

TEST_F(Lifecycle, ComponentAddedDuringAFrameStartsBeforeItsFirstStep) {
    struct Spawner : engine::Component {
        bool done = false;
        void frame_step() override {
            if (done) return;
            done = true;
            world().create("spawned").add<Recorder>([](Recorder& r) { r.id = "s"; });
        }
    };
    world.create("sp").add<Spawner>();
    world.step(0.02, 0);
    // Created during the frame steps, it gets neither a start nor a late step in that same frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"s.create", "s.enable"}));
    trace.clear();
    world.step(0.02, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"s.start", "s.physics", "s.frame", "s.late"}));
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
    Object& o = world.create("o");
    auto& r = o.add<Recorder>();
    engine::Ref<Recorder> h(r);
    world.destroy(r);
    // The lookup misses it at once, although the component is freed only at the end of the next
    // step.
    EXPECT_FALSE(o.get_component<Recorder>());
    world.step(0.02, 0);
    EXPECT_FALSE(h.alive());
    EXPECT_TRUE(o.alive());
    EXPECT_TRUE(o.components().empty());
}

TEST_F(Lifecycle, StepsKeepMakingOrderThroughDestructionDisablingAndReuse) {
    std::vector<Recorder*> made;
    for (const char* id : {"a", "b", "c", "d"})
        made.push_back(&world.create(id).add<Recorder>([&](Recorder& r) { r.id = id; }));
    // Runs one frame and returns the ids in the order of their frame steps: ".frame" has 6
    // characters, so "a.frame" becomes "a".
    auto frames = [&] {
        trace.clear();
        world.step(0.02, 0);
        std::vector<std::string> out;
        for (const std::string& t : trace)
            if (t.ends_with(".frame")) out.push_back(t.substr(0, t.size() - 6));
        return out;
    };
    EXPECT_EQ(frames(), (std::vector<std::string>{"a", "b", "c", "d"}));
    world.destroy(*made[1]);  // still stepped this frame, gone at its end
    EXPECT_EQ(frames(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(frames(), (std::vector<std::string>{"a", "c", "d"}));
    // b is gone and the lists closed up: d has moved, and switching it off must still reach it;
    // e may take b's freed memory, yet it comes last, as it was made last.
    made[3]->set_enabled(false);
    world.create("e").add<Recorder>([](Recorder& r) { r.id = "e"; });
    EXPECT_EQ(frames(), (std::vector<std::string>{"a", "c", "e"}));
    made[3]->set_enabled(true);
    made[0]->object().set_active(false);
    // d was switched back on after e was made, yet it steps before e: the place follows making
    // order, not enabling order.
    EXPECT_EQ(frames(), (std::vector<std::string>{"c", "d", "e"}));
    made[0]->object().set_active(true);
    EXPECT_EQ(frames(), (std::vector<std::string>{"a", "c", "d", "e"}));
}

}  // namespace

namespace {
TEST(Destruction, DestroyedObjectsAreFreedAtTheEndOfTheFrame) {
    engine::World w;
    engine::Object& bare = w.create("bare");  // no components at all
    engine::Object& parent = w.create("parent");
    w.create("child", &parent);
    w.destroy(bare);
    w.destroy(parent);
    // Still 3 after both destroy calls, since nothing is freed before the step. The child was not
    // named in either call and goes with its parent.
    EXPECT_EQ(w.object_count(), 3u);
    w.step(0.02);
    EXPECT_EQ(w.object_count(), 0u);
}
}  // namespace
