// Animators left out of the frames while they could only move their clocks: the game's own
// controllers, played with the changes the game makes to them, give the same states, normalised
// times, event calls and root moves as when every animator is advanced every frame.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "game/player/animator_names.h"
#include "game/state/anim_names.h"
#include "game/state/game_mode.h"
#include "game/state/racer_anim_names.h"
#include "scenes/animators/animal_animator.h"
#include "scenes/animators/character_animator.h"
#include "scenes/animators/player_animators.h"
#include "scenes/animators/racer_animator.h"
#include "tests/support/world_play.h"

namespace {

using engine::Animator;
using Log = std::vector<std::string>;

/// Writes each animation event the game's controllers call into a log, with the frame it came in.
struct Heard : engine::Component {
    // The owner of the log and of the frame counter sets both pointers right after adding this
    // component; Hear reads through them without a check, so they must be set before the first
    // animation event arrives and must stay valid while the world steps.
    Log* log = nullptr;
    const int* frame = nullptr;
    std::string who;

    // The handler takes no argument that tells which event called it, so the event's index is a
    // template argument and each name gets a member function of its own. An entry reads like "28
    // before Heard": frame, owner, event.
    template <int N>
    void Hear() {
        log->push_back(std::to_string(*frame) + " " + who + " " + std::string(names()[N]));
    }
    // The position in this list is the N of Hear and add. It holds fourteen names, so the last
    // index is 13, the bound that ends the recursion in add; a name added here needs that bound
    // raised as well. "Heard" is the event of the Listener controller below.
    static const std::vector<std::string_view>& names() {
        using E = AnimationEventNames;
        static const std::vector<std::string_view> n = {E::situp,       E::situpB,    E::waits3,       E::waitsFjump,
                                                        E::waitsFjumpR, E::jumpc,     E::endjumper,    E::flapdrag,
                                                        E::flapdrag0,   E::flapSound, E::playStepSound, E::enfallSound,
                                                        E::colff,       "Heard"};
        return n;
    }
    // Built on the first call and shared by every Heard: the table holds member functions, while
    // the log, the frame and the name come from the instance that is called.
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
        // The test has to be `if constexpr`: with a plain `if` the compiler would still
        // instantiate add<14>, add<15> and so on without end.
        if constexpr (N < 13) add<N + 1>(h);
    }
};

/// Frame lengths a window gives: mostly steady, now and then a long one.
double FrameLength(int frame) {
    // Ten frames add up to 0.2383 s. The length depends on the frame number alone, so two worlds
    // at the same frame get the same step; frame 14, for example, takes entry 4, 0.035 s.
    static const double lengths[] = {0.02, 0.02, 0.0166, 0.02, 0.035, 0.02, 0.0167, 0.02, 0.02, 0.05};
    return lengths[frame % 10];
}

/// One world in which animators may rest, and one in which every animator advances each frame.
struct Twins {
    // The Heard components keep the addresses of `log` and `frame`, so a Side has to stay where it
    // was built once add has run.
    struct Side {
        engine::World world;
        Log log;
        int frame = 0;
        std::vector<Animator*> animators;
    } resting, stepped;

    // Resting is switched off before the first animator exists, so the stepped side is the
    // reference from its first frame on.
    Twins() { stepped.world.service<engine::AnimationSystem>().let_rest(false); }

    /// An animated object running `controller` in both worlds.
    void add(const std::string& name, std::shared_ptr<const engine::AnimatorController> controller,
             bool root_motion = false) {
        // Both worlds get their objects in the same order and share one controller, which makes
        // equal indices in the two `animators` lists a pair that compare can match.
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
            // Counted up after the step, so an event raised during a step carries that step's own
            // number, beginning with 0.
            ++s->frame;
        }
    }
    /// Everything the game can read of the animators, equal on both sides.
    void compare(int frame) const {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // The times are compared exactly, not within a tolerance. Catching up by one summed length
        // instead of the single frame lengths could differ in the last bits, and that has to show
        // here.
        for (std::size_t i = 0; i < resting.animators.size(); ++i) {
            const Animator& r = *resting.animators[i];
            const Animator& s = *stepped.animators[i];
            for (int layer = 0; layer < r.layer_count(); ++layer) {
                EXPECT_EQ(r.state_name(layer), s.state_name(layer));
                EXPECT_EQ(r.normalised_time(layer), s.normalised_time(layer)) << r.state_name(layer);
            }
            EXPECT_EQ(r.transform().position(), s.transform().position());
        }
        // The logs hold everything since frame 0, so an event that is missing, doubled, late or
        // out of order fails at the next compare.
        EXPECT_EQ(resting.log, stepped.log);
    }
};

// `make` runs just before the step numbered `frame`, once for the animator on each side.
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
    // The changes of a case must stand in rising frame order, because the loop below walks them
    // with a single index: one placed after a later frame would not be reached in time and would
    // hold up all that follow. The long gaps between them leave the animator time to come to rest
    // again.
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
            // A loop rather than a single test, so that several changes may share a frame. Both
            // sides are changed before either one steps.
            for (; next < k.changes.size() && k.changes[next].frame == f; ++next) {
                k.changes[next].make(*t.resting.animators[0]);
                k.changes[next].make(*t.stepped.animators[0]);
            }
            t.frame();
            if (t.resting.animators[0]->resting()) ++rested;
            // Read now and then, so that some catch-ups span many frames of several lengths.
            if (f % 97 == 0 || f == 699) t.compare(f);
        }
        // Without this bound the comparisons would also pass if the animator had stepped through
        // all 700 frames and nothing had been left to catch up.
        EXPECT_GT(rested, 200) << "the animator rested where nothing could change";
        EXPECT_EQ(t.stepped.world.service<engine::AnimationSystem>().resting(), 0u);
    }
}

TEST(AnimatorRest, LongRestsOverManyFrameLengthsCatchUpExactly) {
    // More frames of changing length than the system keeps before catching every resting
    // animator up.
    Twins t;
    t.add("host", scenes::CharacterAnimator());
    // These frames are 300 rounds of the ten lengths, about 71.5 s, with no read of the animator's
    // state or time in between, so the compare at the end asks for the whole span.
    for (int f = 0; f < 3000; ++f) t.frame();
    // Asked before the compare, to show that the animator is at rest when its values are read.
    EXPECT_TRUE(t.resting.animators[0]->resting());
    t.compare(3000);
}

// A pinger calls "Poke" at the middle of each pass; the handler sets the trigger of two resting
// listeners, one made before it and one after. The one made after is advanced later in the same
// frame, the one made before only in the next: their "Heard" events say when.
struct Poker : engine::Component {
    // Animators of the poker's own world. The list is filled once both listeners exist, since one
    // of them is created after the pinger.
    std::vector<Animator*> targets;
    // Runs from the pinger's animation event, so the triggers are set while the animation system
    // is in the middle of its pass over the animators.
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
    // The event stands at half of a 1.3 s clip: the first call comes about 0.65 s in, and the next
    // ones 1.3 s apart.
    c->add_state("Ping").clip_length(1.3f).loop(true).event(0.5f, "Poke");
    return c;
}

std::shared_ptr<engine::AnimatorController> Listener() {
    auto c = std::make_shared<engine::AnimatorController>("listener");
    c->add_trigger("go");
    c->add_state("Wait").clip_length(1.0f).loop(true);
    // The event sits at the very start of the clip, so its log entry marks the frame in which the
    // listener took the trigger. The 0.3 s clip leaves the listener time to be back in "Wait"
    // before the next poke.
    c->add_state("Went").clip_length(0.3f).event(0.0f, "Heard");
    c->add_transition("Wait", "Went").when_trigger("go");
    c->add_transition("Went", "Wait").exit_time(1.0f);
    return c;
}

// The order of creation is what is tested: "before", then the pinger, then "after". Moving any of
// the three changes which frame each listener answers in.
TEST(AnimatorRest, AnAnimatorWokenDuringThePassKeepsItsPlaceInTheOrder) {
    Twins t;
    t.add("before", Listener());
    for (Twins::Side* s : {&t.resting, &t.stepped}) {
        engine::Object& o = s->world.create("pinger");
        o.add<Poker>();
        o.add<Animator>([](Animator& a) { a.set_controller(Pinger()); });
    }
    t.add("after", Listener());
    // The pinger's animator is not in the `animators` lists, so index 0 is "before" and index 1 is
    // "after".
    for (Twins::Side* s : {&t.resting, &t.stepped})
        s->world.find("pinger")->get_component<Poker>()->targets = {s->animators[0], s->animators[1]};
    int both_rested = 0;
    for (int f = 0; f < 400; ++f) {
        t.frame();
        if (t.resting.animators[0]->resting() && t.resting.animators[1]->resting()) ++both_rested;
    }
    // Both listeners have to be at rest for a good part of the run; otherwise the pokes would
    // reach animators that were being stepped anyway and would wake nothing.
    EXPECT_GT(both_rested, 100);
    // The 400 frames last about 9.53 s, room for seven pokes (0.65 s, then every 1.3 s) and so for
    // about fourteen entries from two listeners. Ten leaves some slack and rules out comparing two
    // nearly empty logs.
    ASSERT_GE(t.stepped.log.size(), 10u);
    t.compare(400);
}

TEST(AnimatorRest, ADisabledAnimatorMissesNoTimeAndHidingResetsIt) {
    Twins t;
    t.add("host", scenes::CharacterAnimator());
    for (int f = 0; f < 120; ++f) t.frame();
    // The animator must be at rest at this point, so that switching it off hits one that still has
    // frames to catch up.
    ASSERT_TRUE(t.resting.animators[0]->resting());
    for (Twins::Side* s : {&t.resting, &t.stepped}) s->animators[0]->set_enabled(false);
    for (int f = 0; f < 50; ++f) t.frame();
    for (Twins::Side* s : {&t.resting, &t.stepped}) s->animators[0]->set_enabled(true);
    for (int f = 0; f < 70; ++f) t.frame();
    // The number is the count of frames so far, 120 + 50 + 70; the next compare adds 10 hidden and
    // 100 shown frames to reach 350.
    t.compare(240);
    for (Twins::Side* s : {&t.resting, &t.stepped}) s->animators[0]->object().set_active(false);
    for (int f = 0; f < 10; ++f) t.frame();
    for (Twins::Side* s : {&t.resting, &t.stepped}) s->animators[0]->object().set_active(true);
    for (int f = 0; f < 100; ++f) t.frame();
    t.compare(350);
    // Since it was shown again 100 frames have passed, about 2.4 s, against about 8.3 s for the
    // whole run; a clock that had gone on from before would stand much further.
    EXPECT_LT(t.resting.animators[0]->normalised_time(), 2.0) << "shown again, it started over";
}

// Hosts whose root motion goes to a rigid body, standing on the ground: once the body sleeps
// the host dozes, and a ball rolled into it, a change to its parameters and a state played wake
// it. Each frame the dozing side and the side stepped every frame agree on everything the game
// and the body can see.
struct HostSetup {
    const char* name;
    bool kinematic;
    bool under_a_turned_parent;
};

// One world with a host, its body and a ball. Two of them built from the same setup differ in
// `rest` alone. The host's Heard points into this object, so it must not be moved or copied.
struct HostTwin {
    engine::World world;
    Log log;
    int frame = 0;
    Animator* host = nullptr;
    engine::RigidBody* body = nullptr;
    engine::RigidBody* ball = nullptr;

    HostTwin(const HostSetup& setup, bool rest) {
        world.service<engine::AnimationSystem>().let_rest(rest);
        engine::Object& ground = world.create("ground");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0. The capsule, centred at
        // 1 with height 2, spans 0 to 2 and stands right on it.
        ground.transform().set_position({0.0f, -0.5f, 0.0f});
        ground.add<engine::BoxCollider>().set_size({60.0f, 1.0f, 60.0f});
        engine::Object* parent = nullptr;
        if (setup.under_a_turned_parent) {
            parent = &world.create("area");
            parent->transform().set_position({3.0f, 0.0f, 2.0f});
            parent->transform().set_rotation(engine::euler(0.0f, 37.0f, 0.0f));
        }
        engine::Object& o = world.create("host");
        if (parent) o.set_parent(parent);
        o.transform().set_position({0.5f, 0.0f, 0.25f});
        o.transform().set_rotation(engine::euler(0.0f, 101.0f, 0.0f));
        body = &o.add<engine::RigidBody>();
        body->set_mass(60.0f);
        body->set_constraints(engine::Constraints::FreezeRotation);
        body->set_kinematic(setup.kinematic);
        engine::CapsuleCollider& capsule = o.add<engine::CapsuleCollider>();
        capsule.set_centre({0.0f, 1.0f, 0.0f});
        capsule.set_height(2.0f);
        capsule.set_radius(0.4f);
        Heard& h = o.add<Heard>();
        h.log = &log;
        h.frame = &frame;
        h.who = "host";
        host = &o.add<Animator>([](Animator& a) {
            a.set_controller(scenes::CharacterAnimator());
            a.set_apply_root_motion(true);
        });
        engine::Object& b = world.create("ball");
        // Placed from the host's final position, so the distance is the same with and without a
        // parent. At a height of 0.3, its own radius, the ball starts out touching the ground, 4
        // away along x from the host.
        b.transform().set_position(o.transform().position() + engine::Vec3(-4.0f, 0.3f, 0.0f));
        ball = &b.add<engine::RigidBody>();
        ball->set_mass(20.0f);
        b.add<engine::SphereCollider>().set_radius(0.3f);
    }
    void step() {
        world.step(FrameLength(frame));
        ++frame;
    }
};

TEST(AnimatorRest, AHostOnASleepingBodyDozesAndWakesAsTheBodyAndTheGameTouchIt) {
    using A = AnimNames;
    const HostSetup setups[] = {
        {"a host on its own", false, false},
        {"a host under a turned parent", false, true},
        {"a kinematic host", true, false},
    };
    // Unlike the Change used with Twins, this one gets the whole HostTwin, because some changes
    // act on the ball or on the body and not on the animator.
    struct Change {
        int frame;
        const char* what;
        std::function<void(HostTwin&)> make;
    };
    // In rising frame order, as the loop below needs. The gaps let the body fall asleep again, so
    // that each change has a dozing host to wake. The last push, an impulse of 400 on a mass of
    // 60, would give a free body a speed of about 6.7 along z.
    const std::vector<Change> changes = {
        {200, "a ball rolled into it", [](HostTwin& t) { t.ball->set_velocity({9.0f, 0.0f, 0.0f}); }},
        {520, "set running", [](HostTwin& t) { t.host->set_integer(A::runnerIntA, 1); }},
        {580, "stopped", [](HostTwin& t) { t.host->set_integer(A::runnerIntA, 0); }},
        {900, "a jump played", [](HostTwin& t) { t.host->play(RacerAnimNames::jumpState); }},
        {1250, "pushed", [](HostTwin& t) { t.body->add_force({0.0f, 0.0f, 400.0f}, engine::ForceMode::Impulse); }},
    };
    for (const HostSetup& setup : setups) {
        SCOPED_TRACE(setup.name);
        HostTwin dozing(setup, true);
        HostTwin stepped(setup, false);
        int dozed = 0, dozed_after_contact = 0, dozed_before_push = 0;
        std::size_t next = 0;
        for (int f = 0; f < 1500; ++f) {
            for (; next < changes.size() && changes[next].frame == f; ++next)
                for (HostTwin* t : {&dozing, &stepped}) changes[next].make(*t);
            dozing.step();
            stepped.step();
            // The counts are taken before the state is read below, so they describe the host as
            // the step left it.
            if (dozing.host->dozing()) {
                ++dozed;
                // The ball is set going in frame 200 and running starts in frame 520. Dozing
                // counted between the two means that the host got back to sleep after the ball
                // came.
                if (f > 200 && f < 520) ++dozed_after_contact;
                if (f > 900 && f < 1250) ++dozed_before_push;
            }
            SCOPED_TRACE("frame " + std::to_string(f));
            for (int layer = 0; layer < dozing.host->layer_count(); ++layer) {
                // ASSERT stops at the first frame that differs. Everything after it would differ
                // too, and would bury the frame that matters under hundreds of failures.
                ASSERT_EQ(dozing.host->state_name(layer), stepped.host->state_name(layer));
                ASSERT_EQ(dozing.host->normalised_time(layer), stepped.host->normalised_time(layer));
            }
            ASSERT_EQ(dozing.body->transform().position(), stepped.body->transform().position());
            ASSERT_EQ(dozing.body->transform().rotation(), stepped.body->transform().rotation());
            ASSERT_EQ(dozing.body->velocity(), stepped.body->velocity());
            // The ball is compared as well, since a host woken late or in another pose would send
            // it off differently.
            ASSERT_EQ(dozing.ball->transform().position(), stepped.ball->transform().position());
        }
        EXPECT_EQ(dozing.log, stepped.log);
        // Guards the comparison above, which two empty logs would also pass.
        EXPECT_FALSE(stepped.log.empty()) << "the run's steps were heard";
        EXPECT_GT(dozed, 500) << "the host dozed while its body slept";
        EXPECT_GT(dozed_after_contact, 50) << "it dozed again once the knocked body slept";
        EXPECT_GT(dozed_before_push, 50) << "it dozed again after the jump";
        EXPECT_EQ(stepped.world.service<engine::AnimationSystem>().dozing(), 0u);
    }
}

// The world scene as a player plays it: free roam with the avatar jogging past the hosts, then
// the first area's race from its intro (the racers waiting at the line) to its running.
struct WorldSeen {
    // One entry for each look: after the jog in free roam, at the race's intro, and 12 s into the
    // race.
    std::vector<Log> poses;  // what the game can read of every animator and body, now and then
    std::size_t animators = 0, resting = 0, dozing = 0;  // in free roam
};

Log Pose(engine::World& w) {
    Log out;
    auto number = [](double x) {
        char text[40];
        // %a writes the exact value in hexadecimal (1.0 gives 0x1p+0), so equal text means equal
        // numbers with no rounding hidden by decimals. The longest double takes 24 characters,
        // which the buffer holds along with the space.
        std::snprintf(text, sizeof text, " %a", x);
        return std::string(text);
    };
    auto vec = [&](const engine::Vec3& v) { return number(v.x) + number(v.y) + number(v.z); };
    // Hidden objects are included, so a difference in an animator that is switched off at the
    // moment of the look is found too.
    for (const Animator* a : w.find_objects_of_type<Animator>(engine::Find::IncludeInactive)) {
        std::string line = a->object().name();
        for (int layer = 0; layer < a->layer_count(); ++layer)
            line += " " + a->state_name(layer) + number(a->normalised_time(layer));
        out.push_back(line + vec(a->transform().position()));
    }
    for (const engine::RigidBody* b : w.find_objects_of_type<engine::RigidBody>(engine::Find::IncludeInactive)) {
        const engine::Quat q = b->transform().rotation();
        // Of the rotation, w and y are written: the two parts that a turn about the vertical axis
        // uses.
        out.push_back(b->object().name() + vec(b->transform().position()) + number(q.w) + number(q.y) + vec(b->velocity()));
    }
    return out;
}

// Plays the same two games for either value of `rest`, with the same motions and the same run
// times, so that the looks of two calls can be compared one by one.
WorldSeen PlayTheWorld(bool rest) {
    WorldSeen seen;
    {
        // The inner block ends this game before the next one is made: the game state is one of a
        // kind in the process, so two games must not be alive together.
        testsupport::WorldPlay g;
        // Set before the menu and the world are entered, so the choice holds for the animators
        // from the start of play.
        g.world.service<engine::AnimationSystem>().let_rest(rest);
        g.ToMenu();
        g.IntoFreeRoam();
        g.Motion("jog:cadence=2.5");
        g.Run(8.0);
        seen.poses.push_back(Pose(g.world));
        const auto& animation = g.world.service<engine::AnimationSystem>();
        seen.animators = animation.count();
        seen.resting = animation.resting();
        seen.dozing = animation.dozing();
    }
    testsupport::WorldPlay g;
    g.world.service<engine::AnimationSystem>().let_rest(rest);
    // The player stands still through the intro; the jog begins after the start, once steering is
    // on.
    g.Motion("rest");
    g.IntoEvent("EventsPanel", "Race");
    g.Run(3.0);
    seen.poses.push_back(Pose(g.world));
    g.StartFromIntro();
    g.Steer(true);
    g.Motion("jog:cadence=2.5");
    g.Run(12.0);
    seen.poses.push_back(Pose(g.world));
    return seen;
}

TEST(AnimatorRest, TheWorldsHostsDozeOnTheirSleepingBodiesAndTheWorldPlaysAsWhenEveryAnimatorSteps) {
    const WorldSeen resting = PlayTheWorld(true);
    const WorldSeen stepped = PlayTheWorld(false);
    // An ASSERT, because the loop below indexes both lists by the size of the first.
    ASSERT_EQ(resting.poses.size(), stepped.poses.size());
    for (std::size_t i = 0; i < resting.poses.size(); ++i) {
        SCOPED_TRACE("look " + std::to_string(i));
        EXPECT_EQ(resting.poses[i], stepped.poses[i]);
    }
    // In free roam only the jogging avatar (and a host's passing wave) has reason to step.
    EXPECT_GE(resting.dozing, 4u) << "the hosts standing idle on their sleeping bodies doze";
    // What is left are the animators being stepped: 20 in all with 12 resting and 6 dozing would
    // give 2. The counts are unsigned, so if the two groups overlapped and added up to more than
    // the total, the difference would wrap to a huge number and fail here.
    EXPECT_LE(resting.animators - resting.resting - resting.dozing, 2u);
    // Shows that let_rest(false) held through the reference run, so its poses do come from
    // animators stepped in every frame.
    EXPECT_EQ(stepped.resting + stepped.dozing, 0u);
}

}  // namespace
