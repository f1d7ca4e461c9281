/*
 * Tests the lists of actions that controls run when something happens to them. An entry is either
 * a component plus a handler name, with an optional constant argument, or a plain function.
 * Invoking a list runs its entries in order and passes along the event's value where the list has
 * one. The handlers of Menu and the functions mostly write to one shared Calls vector, so
 * comparing it checks order and arguments together.
 */
#include <gtest/gtest.h>

#include "engine/time/routine.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace uitest;
using Calls = std::vector<std::string>;

/// A scene behaviour with handlers that controls are bound to.
struct Menu : Component {
    // Must be set before a handler runs, since the handlers use it unchecked; the tests do so in
    // the function given to add<Menu>.
    Calls* calls = nullptr;
    void Open() { calls->push_back("Open"); }
    void Pick(int i) { calls->push_back("Pick " + std::to_string(i)); }
    void Step(float f) { calls->push_back("Step " + std::to_string(f)); }
    void Load(const std::string& s) { calls->push_back("Load " + s); }
    // The part before co_await runs during the invoke itself; the rest needs the world to be
    // stepped for half a second.
    Routine FadeOff() {
        calls->push_back("FadeOff starts");
        co_await wait(0.5);
        calls->push_back("FadeOff ends");
    }
    const HandlerTable* handlers() const override {
        static const auto t = HandlerTable()
                                  .add("Open", &Menu::Open)
                                  .add("Pick", &Menu::Pick)
                                  .add("Step", &Menu::Step)
                                  .add("Load", &Menu::Load)
                                  .add("FadeOff", &Menu::FadeOff);
        return &t;
    }
};

TEST(Actions, HandlersRunInOrderWithTheirConstantArguments) {
    World w;
    Calls calls;
    auto& menu = w.create("menu").add<Menu>([&](Menu& m) { m.calls = &calls; });
    Actions list;
    list.add(menu, "Open");
    list.add(menu, "Pick", 3);
    list.add(menu, "Step", 0.5f);
    list.add(menu, "Load", std::string("area 2"));
    int id = list.add([&] { calls.push_back("function"); });
    list.add(menu, "FadeOff");
    list.invoke(w);
    // FadeOff has only started at this point. The six decimals in the Step entry come from
    // std::to_string.
    EXPECT_EQ(calls, (Calls{"Open", "Pick 3", "Step 0.500000", "Load area 2", "function", "FadeOff starts"}));

    // A handler that is a delayed step runs on as one.
    w.run_for(0.6, 0.1);
    EXPECT_EQ(calls.back(), "FadeOff ends");

    EXPECT_TRUE(list.remove(id));
    EXPECT_FALSE(list.remove(id));
    // Six entries were added and one removed. The second remove with the same id finds nothing and
    // leaves the rest alone.
    EXPECT_EQ(list.size(), 5u);
}

TEST(Actions, AMissingTargetOrHandlerEndsOnlyItsEntry) {
    World w;
    Calls calls;
    Object& gone = w.create("gone");
    auto& stale = gone.add<Menu>([&](Menu& m) { m.calls = &calls; });
    auto& menu = w.create("menu").add<Menu>([&](Menu& m) { m.calls = &calls; });
    Actions list;
    list.add(stale, "Open");
    list.add(menu, "Pick", 1);
    list.add(menu, "NoSuchHandler");
    list.add([] { throw Missing("missing label"); });
    list.add(menu, "Pick", 2);
    // Destroyed after its entry was added and before the first run, so the list has to notice the
    // dead target when it is invoked.
    w.destroy_immediate(gone);

    list.invoke(w);
    list.invoke(w);
    // Both Pick entries run on each invoke, although failing entries stand before, between and
    // around them.
    EXPECT_EQ(calls, (Calls{"Pick 1", "Pick 2", "Pick 1", "Pick 2"}));
    EXPECT_TRUE(w.log().contains("call ended at action Open"));
    EXPECT_TRUE(w.log().contains("Menu has no handler 'NoSuchHandler'"));
    EXPECT_TRUE(w.log().contains("call ended at action listener"));
    // Three entries fail in each of two runs: six failures, three log lines.
    EXPECT_EQ(w.log().count("call ended at"), 3u);  // each site once, however often it fails
}

TEST(Actions, AFloatListPassesTheValueUnlessTheSceneFixedOne) {
    World w;
    Calls calls;
    auto& menu = w.create("menu").add<Menu>([&](Menu& m) { m.calls = &calls; });
    FloatActions progress;
    progress.add(menu, "Step");
    progress.add(menu, "Pick", 7);
    progress.add([&](float v) { calls.push_back("seen " + std::to_string(v)); });
    // Step has no constant and so receives 0.25, while Pick keeps its own 7; the function is given
    // the event's value.
    progress.invoke(w, 0.25f);
    EXPECT_EQ(calls, (Calls{"Step 0.250000", "Pick 7", "seen 0.250000"}));
}

// A value no handler can take (here an object) reaches the functions; named handlers get their
// constant, or no argument.
TEST(Actions, AValueNoHandlerTakesReachesOnlyTheFunctions) {
    World w;
    Calls calls;
    auto& menu = w.create("menu").add<Menu>([&](Menu& m) { m.calls = &calls; });
    engine::Object& thing = w.create("thing");
    BasicActions<engine::Object&> entered;
    entered.add([&](engine::Object& o) { calls.push_back("saw " + o.name()); });
    entered.add(menu, "Open");
    entered.add(menu, "Pick", 4);
    entered.invoke(w, thing);
    EXPECT_EQ(calls, (Calls{"saw thing", "Open", "Pick 4"}));
}

TEST(Actions, EntriesAddedDuringARunWaitForTheNext) {
    World w;
    Actions list;
    int late = 0;
    // Each run adds one more entry. The first run executes none of them; the second executes the
    // one added by the first and adds another, which has to wait, so late is 1 and not 2.
    list.add([&] { list.add([&] { ++late; }); });
    list.invoke(w);
    EXPECT_EQ(late, 0);
    list.invoke(w);
    EXPECT_EQ(late, 1);
}

}  // namespace
