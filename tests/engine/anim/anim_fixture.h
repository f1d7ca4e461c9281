#pragma once
// Small scenes for the animator tests: a world, one animated object and a handler counter.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/missing.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace animtest {

/// Counts the animation events it hears, by handler name, in order.
struct EventCounter : engine::Component {
    std::vector<std::string> heard;
    int steps = 0;
    int reps = 0;
    int last_arg = 0;
    void Step() {
        ++steps;
        heard.push_back("Step");
    }
    void Situp() {
        ++reps;
        heard.push_back("Situp");
    }
    void Mark(int n) {
        last_arg = n;
        heard.push_back("Mark" + std::to_string(n));
    }
    const engine::HandlerTable* handlers() const override {
        static const auto t = engine::HandlerTable()
                                  .add("Step", &EventCounter::Step)
                                  .add("Situp", &EventCounter::Situp)
                                  .add("Mark", &EventCounter::Mark);
        return &t;
    }
};

class AnimFixture : public ::testing::Test {
protected:
    /// Puts an animator running `controller` on a new object "hero".
    engine::Animator& make(std::shared_ptr<engine::AnimatorController> controller) {
        hero = &world.create("hero");
        counter = &hero->add<EventCounter>();
        return hero->add<engine::Animator>([&](engine::Animator& a) { a.set_controller(controller); });
    }
    /// Runs `frames` frames of `dt` seconds.
    void frames(int frames, double dt) {
        for (int i = 0; i < frames; ++i) world.step(dt);
    }

    engine::World world;
    engine::Object* hero = nullptr;
    EventCounter* counter = nullptr;
};

}  // namespace animtest
