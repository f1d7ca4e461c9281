// Animators skip condition checks while nothing changed; these tests change things after long
// waits and check that the transitions are still taken at the right step.

#include "anim_fixture.h"

namespace {

using animtest::AnimFixture;
using engine::AnimatorController;

// Rest (looping) -> Go when fast > 1, n == 2, on or kick; Go -> Rest on the trigger back.
std::shared_ptr<AnimatorController> waiter() {
    auto c = std::make_shared<AnimatorController>("waiter");
    c->add_float("fast").add_int("n").add_bool("on").add_trigger("kick").add_trigger("back");
    c->add_state("Rest").clip_length(1.0f).loop(true);
    c->add_state("Go").clip_length(1.0f).loop(true);
    c->add_state("Once").clip_length(0.5f);
    c->add_transition("Rest", "Go").when_greater("fast", 1.0f);
    c->add_transition("Rest", "Go").when_equals("n", 2);
    c->add_transition("Rest", "Go").when_true("on");
    c->add_transition("Rest", "Go").when_trigger("kick");
    c->add_transition("Go", "Rest").when_trigger("back");
    c->add_transition("Once", "Rest").exit_time(1.0f);
    return c;
}

using IdleTransitions = AnimFixture;

TEST_F(IdleTransitions, AParameterChangedAfterALongWaitIsTakenInTheNextStep) {
    struct Case {
        const char* name;
        void (*set)(engine::Animator&);
        void (*undo)(engine::Animator&);
    };
    const Case cases[] = {
        {"float", [](engine::Animator& a) { a.set_float("fast", 2.0f); }, [](engine::Animator& a) { a.set_float("fast", 0.0f); }},
        {"int", [](engine::Animator& a) { a.set_integer("n", 2); }, [](engine::Animator& a) { a.set_integer("n", 0); }},
        {"bool", [](engine::Animator& a) { a.set_bool("on", true); }, [](engine::Animator& a) { a.set_bool("on", false); }},
        {"trigger", [](engine::Animator& a) { a.set_trigger("kick"); }, [](engine::Animator&) {}},
    };
    auto& a = make(waiter());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        frames(200, 0.02);
        ASSERT_TRUE(a.is_state("Rest"));
        k.set(a);
        world.step(0.02);
        EXPECT_TRUE(a.is_state("Go"));
        frames(50, 0.02);
        k.undo(a);
        a.set_trigger("back");
        world.step(0.02);
        EXPECT_TRUE(a.is_state("Rest"));
    }
}

TEST_F(IdleTransitions, SettingTheSameValueAgainAndASecondTriggerKeepLaterTransitionsWorking) {
    auto& a = make(waiter());
    frames(20, 0.02);
    a.set_float("fast", 0.0f);  // the values it already has
    a.set_integer("n", 0);
    a.set_bool("on", false);
    frames(20, 0.02);
    EXPECT_TRUE(a.is_state("Rest"));
    a.set_integer("n", 2);
    world.step(0.02);
    EXPECT_TRUE(a.is_state("Go"));
    a.set_integer("n", 0);
    a.set_trigger("back");
    world.step(0.02);
    ASSERT_TRUE(a.is_state("Rest"));

    // The trigger is used up by one transition, then set again much later.
    a.set_trigger("kick");
    world.step(0.02);
    EXPECT_TRUE(a.is_state("Go"));
    EXPECT_FALSE(a.get_bool("kick"));
    a.set_trigger("back");
    world.step(0.02);
    ASSERT_TRUE(a.is_state("Rest"));
    frames(100, 0.02);
    EXPECT_TRUE(a.is_state("Rest"));
    a.set_trigger("kick");
    world.step(0.02);
    EXPECT_TRUE(a.is_state("Go"));
}

TEST_F(IdleTransitions, PlayingAnotherStateAndBackChecksItsTransitionsAgain) {
    auto& a = make(waiter());
    a.set_bool("on", true);
    a.play("Go");  // Go -> Rest waits for its trigger
    frames(20, 0.02);
    ASSERT_TRUE(a.is_state("Go"));
    a.play("Rest");  // its transition to Go holds already
    world.step(0.02);
    EXPECT_TRUE(a.is_state("Go"));
}

TEST_F(IdleTransitions, AnExitTimeInAOnePassStateFiresWhileNoParameterChanges) {
    auto& a = make(waiter());
    frames(20, 0.02);
    a.play("Once");
    int steps = 0;
    while (a.is_state("Once") && steps < 100) {
        world.step(1.0 / 64.0);
        ++steps;
    }
    EXPECT_EQ(steps, 32);  // 0.5 s
    EXPECT_TRUE(a.is_state("Rest"));
}

}  // namespace
