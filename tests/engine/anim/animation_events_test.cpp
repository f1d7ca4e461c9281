#include "engine/anim/state_behaviour.h"

#include "anim_fixture.h"

namespace {

using animtest::AnimFixture;
using animtest::EventCounter;
using engine::AnimatorController;

std::shared_ptr<AnimatorController> looping(float clip, float event_at) {
    auto c = std::make_shared<AnimatorController>("reps");
    c->add_float("repSpeedParam", 1.0f);
    c->add_state("Situps").clip_length(clip).loop(true).speed_param("repSpeedParam").event(event_at, "Situp");
    return c;
}

using Events = AnimFixture;

TEST_F(Events, OncePerLoopAtAnyFrameRate) {
    for (double dt : {1.0 / 60.0, 1.0 / 30.0, 0.25}) {
        for (float at : {0.0f, 0.3f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << "frame " << dt << ", event at " << at);
            engine::World w;
            auto& o = w.create("rival");
            auto& counter = o.add<EventCounter>();
            o.add<engine::Animator>([&](engine::Animator& a) { a.set_controller(looping(1.0f, at)); });
            // 3.5 s: passes start at 0, 1, 2 and 3; an event at the very end of a pass (1.0)
            // belongs to that pass, so it has sounded only three times.
            int n = static_cast<int>(std::lround(3.5 / dt));
            for (int i = 0; i < n; ++i) w.step(dt);
            EXPECT_EQ(counter.reps, at == 1.0f ? 3 : 4);
        }
    }
}

TEST_F(Events, ALongFrameOverTwoPassesFiresTwice) {
    make(looping(0.1f, 0.5f));
    world.step(0.25);  // passes 0 and 1 end inside the frame, pass 2 is half-way
    EXPECT_EQ(counter->reps, 2);
    world.step(0.25);
    EXPECT_EQ(counter->reps, 5);
}

TEST_F(Events, AFrameOfExactlyOnePassFiresOnce) {
    make(looping(0.25f, 0.5f));
    for (int i = 1; i <= 6; ++i) {
        world.step(0.25);
        EXPECT_EQ(counter->reps, i);
    }
}

TEST_F(Events, SpeedParameterSetsThePace) {
    auto& a = make(looping(1.0f, 0.5f));
    a.set_float("repSpeedParam", 2.0f);
    frames(155, 0.02);  // 3.1 s at double speed: 6.2 passes
    EXPECT_EQ(counter->reps, 6);
}

TEST_F(Events, EventsInTimeOrderWithArgumentsAndTheOnesAtTheExitTime) {
    auto c = std::make_shared<AnimatorController>();
    c->add_state("Jump").clip_length(1.0f).event(1.0f, "Mark", 3).event(0.2f, "Mark", 1).event(0.55f, "Mark", 2);
    c->add_state("Land").clip_length(1.0f).event(0.0f, "Step");
    c->add_transition("Jump", "Land").exit_time(1.0f);
    make(c);
    frames(2, 0.3);
    EXPECT_EQ(counter->heard, (std::vector<std::string>{"Mark1", "Mark2"}));
    frames(2, 0.3);  // the exit at 1.0 comes inside the second frame
    EXPECT_EQ(counter->heard, (std::vector<std::string>{"Mark1", "Mark2", "Mark3", "Step"}));
    EXPECT_EQ(counter->last_arg, 3);
}

TEST_F(Events, OnePassClipFiresOnlyOnce) {
    auto c = std::make_shared<AnimatorController>();
    c->add_state("Wave").clip_length(0.2f).event(0.5f, "Step").event(1.0f, "Situp");
    make(c);
    frames(50, 0.02);
    EXPECT_EQ(counter->steps, 1);
    EXPECT_EQ(counter->reps, 1);
}

// Reaches a destroyed object in its handler, as a game component might.
struct Careless : engine::Component {
    engine::Ref<engine::Object> gone;
    void Situp() { gone->set_active(false); }
    const engine::HandlerTable* handlers() const override {
        static const auto t = engine::HandlerTable().add("Situp", &Careless::Situp);
        return &t;
    }
};

TEST_F(Events, EachDeliveryIsGuardedAndDisabledComponentsHearToo) {
    make(looping(0.5f, 0.5f));
    hero->add<Careless>();
    auto& after = hero->add<EventCounter>([](EventCounter& c) { c.set_enabled(false); });
    frames(50, 0.02);  // two passes
    EXPECT_EQ(counter->reps, 2);
    EXPECT_EQ(after.reps, 2);  // the failing handler before it ended only its own call
    ASSERT_EQ(world.log().missing_counts().size(), 1u);
    EXPECT_EQ(world.log().missing_counts().begin()->second, 2u);
}

TEST_F(Events, AHandlerWithNoReceiverIsLoggedOnce) {
    auto c = std::make_shared<AnimatorController>();
    c->add_state("Run").clip_length(0.1f).loop(true).event(0.5f, "Footfall");
    make(c);
    frames(20, 0.02);
    EXPECT_EQ(world.log().count("no component has a handler 'Footfall'"), 1u);
}

// A handler returning a delayed step: the event starts it on its component.
struct Delayed : engine::Component {
    int done = 0;
    engine::Routine WaitsFjump() {
        co_await engine::wait(0.1);
        ++done;
    }
    const engine::HandlerTable* handlers() const override {
        static const auto t = engine::HandlerTable().add("WaitsFjump", &Delayed::WaitsFjump);
        return &t;
    }
};

TEST_F(Events, ARoutineHandlerIsStarted) {
    auto c = std::make_shared<AnimatorController>();
    c->add_state("Leap").clip_length(0.1f).event(0.5f, "WaitsFjump");
    make(c);
    auto& d = hero->add<Delayed>();
    frames(20, 0.02);
    EXPECT_EQ(d.done, 1);
}

// Sets an int parameter to the number of times its group has been entered.
struct GroupCounter : engine::StateBehaviour {
    std::vector<std::string> calls;
    void on_group_enter(engine::Animator& a, std::string_view group, int layer) override {
        calls.push_back("group " + std::string(group));
        a.set_integer("entered", a.get_integer("entered") + 1);
    }
    void on_state_enter(engine::Animator& a, const engine::AnimState& s, int layer) override {
        calls.push_back("state " + s.name());
    }
};

TEST_F(Events, GroupBehavioursHearEntriesFromOutside) {
    auto heard = std::make_shared<GroupCounter>();
    auto c = std::make_shared<AnimatorController>();
    c->add_int("entered").add_trigger("next");
    c->add_state("Sit").group("Idles/Seated").loop(true).behaviour(heard);
    c->add_state("Lie").group("Idles").loop(true);
    c->add_state("Run").loop(true);
    c->add_transition("Sit", "Lie").when_trigger("next");
    c->add_transition("Lie", "Run").when_trigger("next");
    c->add_transition("Run", "Sit").when_trigger("next");
    c->add_group_behaviour("Idles", heard).add_group_behaviour("Idles/Seated", heard);
    auto& a = make(c);
    EXPECT_TRUE(heard->calls.empty());  // the entry state is entered at the first advance
    world.step(0.02);
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"group Idles", "group Idles/Seated", "state Sit"}));
    heard->calls.clear();
    for (int i = 0; i < 3; ++i) {
        a.set_trigger("next");
        world.step(0.02);
    }
    // Sit -> Lie stays inside Idles; Run -> Sit enters both groups again.
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"group Idles", "group Idles/Seated", "state Sit"}));
    EXPECT_EQ(a.get_integer("entered"), 4);
}

}  // namespace

namespace {

// Plays another state from inside an animation event, as an end-of-jump handler does.
struct Lander : engine::Component {
    int calls = 0;
    void Endjumper() {
        ++calls;
        get_component<engine::Animator>()->play("Land");
    }
    const engine::HandlerTable* handlers() const override {
        static const auto t = engine::HandlerTable().add("Endjumper", &Lander::Endjumper);
        return &t;
    }
};

TEST_F(Events, AHandlerPlayingAnotherStateEndsTheOldStatesEvents) {
    auto c = std::make_shared<AnimatorController>();
    c->add_state("Hop").clip_length(0.1f).loop(true).event(0.5f, "Endjumper").event(0.6f, "Step");
    c->add_state("Land").loop(true);
    make(c);
    auto& lander = hero->add<Lander>();
    world.step(0.25);  // spans passes with several Endjumper points; only the first one counts
    EXPECT_EQ(lander.calls, 1);
    EXPECT_EQ(counter->steps, 0);
    auto& a = *hero->get_component<engine::Animator>();
    EXPECT_TRUE(a.is_state("Land"));
    EXPECT_NEAR(a.normalised_time(), 0.0, 1e-9);
}

}  // namespace
