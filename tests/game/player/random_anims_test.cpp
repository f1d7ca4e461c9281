/*
 * Checks that entering a state group writes an animator integer taken from the behaviour's list.
 * Each draw fires the trigger, reads the integer one short step later, then lets the clip run out
 * so that the next trigger starts from Stand again. The tests hold the same behaviour object as
 * the controller and change its list between draws.
 */
#include "game/player/random_anims.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"

namespace {

// An animator whose trigger enters a group of states carrying the behaviour.
struct GroupScene {
    engine::World world;
    engine::Animator* animator = nullptr;
    std::shared_ptr<Randomanims> pick = std::make_shared<Randomanims>();

    GroupScene() {
        auto c = std::make_shared<engine::AnimatorController>("picks");
        // The start value 99 lies outside 0..12, so a first entry that wrote nothing would show
        // up.
        c->add_int(pick->paramn, 99).add_trigger("Go");
        c->add_state("Stand").loop(true);
        c->add_state("Pick").clip_length(0.05f).group("Variations");
        c->add_transition("Stand", "Pick").when_trigger("Go");
        c->add_transition("Pick", "Stand").exit_time(1.0f);
        c->add_group_behaviour("Variations", pick);
        animator = &world.create("Dancer").add<engine::Animator>([&](engine::Animator& a) { a.set_controller(c); });
    }
    int Enter() {
        animator->set_trigger("Go");
        world.step(0.02);
        const int value = animator->get_integer(pick->paramn);
        // This step outlasts the 0.05 s clip; Go leads to Pick from Stand alone.
        world.step(0.1);
        return value;
    }
};

TEST(Randomanims, EnteringTheGroupDrawsAnEntryOfTheList) {
    GroupScene s;
    std::map<int, int> drawn;
    for (int i = 0; i < 650; ++i) ++drawn[s.Enter()];
    ASSERT_EQ(drawn.size(), 13u);  // 0..12, each about 50 times
    for (const auto& [value, times] : drawn) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 12);
        EXPECT_GT(times, 20) << value;
    }

    s.pick->paramsa = {5, 5, 7};
    drawn.clear();
    // Two of the three entries are 5, so about 200 fives and 100 sevens are expected.
    for (int i = 0; i < 300; ++i) ++drawn[s.Enter()];
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn[5], drawn[7]);  // listed twice, drawn about twice as often
}

TEST(Randomanims, AnEmptyListSetsZero) {
    GroupScene s;
    s.pick->paramsa.clear();
    EXPECT_EQ(s.Enter(), 0);
}

}  // namespace
