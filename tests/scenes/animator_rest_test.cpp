// Animators left out of the frames while they could only move their clocks: the game's own
// controllers, played with the changes the game makes to them, give the same states, normalised
// times, event calls and root moves as when every animator is advanced every frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/player/animator_names.h"
#include "game/state/anim_names.h"
#include "game/state/game_mode.h"
#include "game/state/racer_anim_names.h"
#include "scenes/animators/animal_animator.h"
#include "scenes/animators/character_animator.h"
#include "scenes/animators/player_animators.h"
#include "scenes/animators/racer_animator.h"

namespace {

using engine::Animator;
using Log = std::vector<std::string>;

/// Writes each animation event the game's controllers call into a log, with the frame it came in.
struct Heard : engine::Component {
    Log* log = nullptr;
    const int* frame = nullptr;
    std::string who;

    template <int N>
    void Hear() {
        log->push_back(std::to_string(*frame) + " " + who + " " + std::string(names()[N]));
    }
    static const std::vector<std::string_view>& names() {
        using E = AnimationEventNames;
        static const std::vector<std::string_view> n = {E::situp,       E::situpB,    E::waits3,       E::waitsFjump,
                                                        E::waitsFjumpR, E::jumpc,     E::endjumper,    E::flapdrag,
                                                        E::flapdrag0,   E::flapSound, E::playStepSound, E::enfallSound,
                                                        E::colff,       "Heard"};
        return n;
    }
    const engine::HandlerTable* handlers() const override {
        static const engine::HandlerTable t = [] {
            engine::HandlerTable h;
            add<0>(h);
            return h;
        }();
        return &t;
    }
    template <int N>
    static void add(engine::HandlerTable& h) {
        h.add(std::string(names()[N]), &Heard::Hear<N>);
        if constexpr (N < 13) add<N + 1>(h);
    }
};

/// Frame lengths a window gives: mostly steady, now and then a long one.
double FrameLength(int frame) {
    static const double lengths[] = {0.02, 0.02, 0.0166, 0.02, 0.035, 0.02, 0.0167, 0.02, 0.02, 0.05};
    return lengths[frame % 10];
}

/// One world in which animators may rest, and one in which every animator advances each frame.
struct Twins {
    struct Side {
        engine::World world;
        Log log;
        int frame = 0;
        std::vector<Animator*> animators;
    } resting, stepped;

    Twins() { stepped.world.service<engine::AnimationSystem>().let_rest(false); }

    /// An animated object running `controller` in both worlds.
    void add(const std::string& name, std::shared_ptr<const engine::AnimatorController> controller,
             bool root_motion = false) {
        for (Side* s : {&resting, &stepped}) {
            engine::Object& o = s->world.create(name);
            Heard& h = o.add<Heard>();
            h.log = &s->log;
            h.frame = &s->frame;
            h.who = name;
            s->animators.push_back(&o.add<Animator>([&](Animator& a) {
                a.set_controller(controller);
                a.set_apply_root_motion(root_motion);
            }));
        }
    }
    void frame() {
        for (Side* s : {&resting, &stepped}) {
            s->world.step(FrameLength(s->frame), 0);
            ++s->frame;
        }
    }
    /// Everything the game can read of the animators, equal on both sides.
    void compare(int frame) const {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (std::size_t i = 0; i < resting.animators.size(); ++i) {
            const Animator& r = *resting.animators[i];
            const Animator& s = *stepped.animators[i];
            for (int layer = 0; layer < r.layer_count(); ++layer) {
                EXPECT_EQ(r.state_name(layer), s.state_name(layer));
                EXPECT_EQ(r.normalised_time(layer), s.normalised_time(layer)) << r.state_name(layer);
            }
            EXPECT_EQ(r.transform().position(), s.transform().position());
        }
        EXPECT_EQ(resting.log, stepped.log);
    }
};

struct Change {
    int frame;
    std::function<void(Animator&)> make;
};

struct Case {
    const char* name;
    std::function<std::shared_ptr<const engine::AnimatorController>()> controller;
    bool root_motion;
    std::vector<Change> changes;
};

TEST(AnimatorRest, TheGamesControllersAnswerAsWhenAdvancedEveryFrame) {
    using A = AnimNames;
    using V = AvatarAnimatorNames;
    using B = BirdAnimatorNames;
    using Q = RacerAnimNames;
    auto set_int = [](std::string_view p, int v) { return [=](Animator& a) { a.set_integer(p, v); }; };
    auto set_bool = [](std::string_view p, bool v) { return [=](Animator& a) { a.set_bool(p, v); }; };
    auto set_float = [](std::string_view p, float v) { return [=](Animator& a) { a.set_float(p, v); }; };
    const Case cases[] = {
        {"host: idle, cheering, running and a duel's exercise",
         [] { return scenes::CharacterAnimator(); },
         true,
         {{90, set_bool(A::cheerFlag, true)},
          {150, set_bool(A::cheerFlag, false)},
          {260, set_int(A::runnerIntA, 1)},
          {300, set_float(Q::speedParam, 1.3f)},
          {340, set_int(A::runnerIntA, 0)},
          {420, set_int(A::runnerIntA, GameMode::JumpDuel - 2)},
          {480, set_float(RivalAnimatorNames::repSpeedParam, 0.5f)},
          {520, set_int(A::runnerIntA, 0)}}},
        {"wandering animal: standing, walking, grazing",
         [] { return scenes::WanderingAnimalAnimator(); },
         false,
         {{70, set_bool(A::animalWalk, true)},
          {130, set_bool(A::animalWalk, false)},
          {300, set_bool(A::animalIdleAction, true)},
          {301, set_bool(A::animalIdleAction, false)}}},
        {"avatar: idle, running, a leap played, a sit-up",
         [] { return scenes::AvatarAnimatorController(); },
         false,
         {{60, set_float(V::speedParam, 1.0f)},
          {140, set_float(V::speedParam, 0.0f)},
          {250, [](Animator& a) { a.play(V::forwardLeapState); }},
          {400, set_bool(V::situpParam, true)},
          {402, set_bool(V::situpParam, false)},
          {470, [](Animator& a) { a.play_from(V::busyStateA, 0.5f); }}}},
        {"bird: gliding, flapping, perched",
         [] { return scenes::BirdAnimatorController(); },
         false,
         {{80, [](Animator& a) { a.set_trigger(B::flapTriggerParam); }},
          {200, set_bool(B::landedParam, true)},
          {260, set_bool(B::landedParam, false)},
          {420, [](Animator& a) { a.set_trigger(B::flapTriggerParam); }}}},
        {"racer: idle at the line, off and back",
         [] { return scenes::RacerAnimator(); },
         false,
         {{100, set_int(A::runnerIntA, 1)}, {200, set_int(A::runnerIntA, 0)}, {330, [](Animator& a) { a.reset(); }}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Twins t;
        t.add("one", k.controller(), k.root_motion);
        int rested = 0;
        std::size_t next = 0;
        for (int f = 0; f < 700; ++f) {
            for (; next < k.changes.size() && k.changes[next].frame == f; ++next) {
                k.changes[next].make(*t.resting.animators[0]);
                k.changes[next].make(*t.stepped.animators[0]);
            }
            t.frame();
            if (t.resting.animators[0]->resting()) ++rested;
            // Read now and then, so that some catch-ups span many frames of several lengths.
            if (f % 97 == 0 || f == 699) t.compare(f);
        }
        EXPECT_GT(rested, 200) << "the animator rested where nothing could change";
        EXPECT_EQ(t.stepped.world.service<engine::AnimationSystem>().resting(), 0u);
    }
}

TEST(AnimatorRest, LongRestsOverManyFrameLengthsCatchUpExactly) {
    // More frames of changing length than the system keeps before catching every resting
    // animator up.
    Twins t;
    t.add("host", scenes::CharacterAnimator());
    for (int f = 0; f < 3000; ++f) t.frame();
    EXPECT_TRUE(t.resting.animators[0]->resting());
    t.compare(3000);
}

// A pinger calls "Poke" at the middle of each pass; the handler sets the trigger of two resting
// listeners, one made before it and one after. The one made after is advanced later in the same
// frame, the one made before only in the next: their "Heard" events say when.
struct Poker : engine::Component {
    std::vector<Animator*> targets;
    void Poke() {
        for (Animator* a : targets) a->set_trigger("go");
    }
    const engine::HandlerTable* handlers() const override {
        static const auto t = engine::HandlerTable().add("Poke", &Poker::Poke);
        return &t;
    }
};

std::shared_ptr<engine::AnimatorController> Pinger() {
    auto c = std::make_shared<engine::AnimatorController>("pinger");
    c->add_state("Ping").clip_length(1.3f).loop(true).event(0.5f, "Poke");
    return c;
}

std::shared_ptr<engine::AnimatorController> Listener() {
    auto c = std::make_shared<engine::AnimatorController>("listener");
    c->add_trigger("go");
    c->add_state("Wait").clip_length(1.0f).loop(true);
    c->add_state("Went").clip_length(0.3f).event(0.0f, "Heard");
    c->add_transition("Wait", "Went").when_trigger("go");
    c->add_transition("Went", "Wait").exit_time(1.0f);
    return c;
}

TEST(AnimatorRest, AnAnimatorWokenDuringThePassKeepsItsPlaceInTheOrder) {
    Twins t;
    t.add("before", Listener());
    for (Twins::Side* s : {&t.resting, &t.stepped}) {
        engine::Object& o = s->world.create("pinger");
        o.add<Poker>();
        o.add<Animator>([](Animator& a) { a.set_controller(Pinger()); });
    }
    t.add("after", Listener());
    for (Twins::Side* s : {&t.resting, &t.stepped})
        s->world.find("pinger")->get_component<Poker>()->targets = {s->animators[0], s->animators[1]};
    int both_rested = 0;
    for (int f = 0; f < 400; ++f) {
        t.frame();
        if (t.resting.animators[0]->resting() && t.resting.animators[1]->resting()) ++both_rested;
    }
    EXPECT_GT(both_rested, 100);
    ASSERT_GE(t.stepped.log.size(), 10u);
    t.compare(400);
}

TEST(AnimatorRest, ADisabledAnimatorMissesNoTimeAndHidingResetsIt) {
    Twins t;
    t.add("host", scenes::CharacterAnimator());
    for (int f = 0; f < 120; ++f) t.frame();
    ASSERT_TRUE(t.resting.animators[0]->resting());
    for (Twins::Side* s : {&t.resting, &t.stepped}) s->animators[0]->set_enabled(false);
    for (int f = 0; f < 50; ++f) t.frame();
    for (Twins::Side* s : {&t.resting, &t.stepped}) s->animators[0]->set_enabled(true);
    for (int f = 0; f < 70; ++f) t.frame();
    t.compare(240);
    for (Twins::Side* s : {&t.resting, &t.stepped}) s->animators[0]->object().set_active(false);
    for (int f = 0; f < 10; ++f) t.frame();
    for (Twins::Side* s : {&t.resting, &t.stepped}) s->animators[0]->object().set_active(true);
    for (int f = 0; f < 100; ++f) t.frame();
    t.compare(350);
    EXPECT_LT(t.resting.animators[0]->normalised_time(), 2.0) << "shown again, it started over";
}

}  // namespace
