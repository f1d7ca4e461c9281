/*
 * Checks which trigger and collision messages the two sides of a pair hear, and in what order, as
 * colliders meet, part, are switched off, change layer or kind, or are destroyed by a handler.
 * Tests build a scene, change it between physics steps and compare what take() returns with the
 * lines expected. As take() also empties the record, a comparison covers just the steps since the
 * last call. Turning a collider off or destroying it ends a pair without an exit, while moving
 * away, a layer change or a change of kind gives one.
 */
#include <algorithm>
#include <functional>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Object;
using Lines = std::vector<std::string>;

/// The lines sorted: a re-enabled collider is registered anew, so its side of a pair comes first.
Lines sorted(Lines l) {
    std::sort(l.begin(), l.end());
    return l;
}

/// Two-sided messages, in the order they are delivered.
Lines both(const std::string& what, const std::string& a = "zone", const std::string& b = "ball") {
    // both("trigger_exit", "A") gives "A trigger_exit ball", then "ball trigger_exit A";
    // comparisons made without sorted() depend on side `a` hearing first.
    return {a + " " + what + " " + b, b + " " + what + " " + a};
}

struct ZoneScene : Scene {
    /// A trigger zone at the origin and a ball on a body, both listening.
    void zone_and_ball(const Vec3& ball_at) {
        world.build([&] {
            zone = &box("zone", Vec3(0.0f), Vec3(2.0f), true);
            listen(*zone, "zone");
            ball = &sphere("ball", ball_at, 0.25f);
            ball_body = &body(*ball);
            listen(*ball, "ball");
        });
    }
    Object* zone = nullptr;
    Object* ball = nullptr;
    engine::RigidBody* ball_body = nullptr;
};

class Triggers : public ::testing::Test, public ZoneScene {};

TEST_F(Triggers, EnterThenAStayEachStepThenExitAsABodyPassesThrough) {
    zone_and_ball(Vec3(-3.0f, 0.0f, 0.0f));
    ball_body->set_velocity(Vec3(5.0f, 0.0f, 0.0f));  // 0.1 per step
    std::vector<Lines> per_step;
    // From x = -3, 80 steps of 0.1 end at x = 5, well past the zone, so that the exit is among the
    // messages.
    for (int i = 0; i < 80; ++i) {
        steps(1);
        // Steps in which nothing was heard are dropped, so the first entry is the enter and the
        // last the exit.
        if (Lines l = take(); !l.empty()) per_step.push_back(l);
    }
    // Guards front() and back() against an empty list. The 26 expected below are 25 touching
    // steps, the first an enter and 24 stays, and one step for the exit.
    ASSERT_GE(per_step.size(), 3u);
    EXPECT_EQ(per_step.front(), both("trigger_enter"));
    EXPECT_EQ(per_step.back(), both("trigger_exit"));
    for (std::size_t i = 1; i + 1 < per_step.size(); ++i) EXPECT_EQ(per_step[i], both("trigger_stay")) << i;
    // Touching from x = -1.25 to 1.25 at 0.1 per step: 25 steps, give or take the contact offset.
    EXPECT_NEAR(static_cast<double>(per_step.size()), 26.0, 2.0);
}

TEST_F(Triggers, ATeleportedBodyLeavesOneZoneAndEntersTheOtherInTheSameStep) {
    world.build([&] {
        listen(box("A", Vec3(0.0f), Vec3(2.0f), true), "A");
        listen(box("B", Vec3(10.0f, 0.0f, 0.0f), Vec3(2.0f), true), "B");
        ball = &sphere("ball", Vec3(0.0f), 0.25f);
        body(*ball);
        listen(*ball, "ball");
    });
    steps(1);
    EXPECT_EQ(take(), both("trigger_enter", "A"));
    steps(1);
    EXPECT_EQ(take(), both("trigger_stay", "A"));
    ball->transform().set_position(Vec3(10.0f, 0.0f, 0.0f));
    steps(1);
    Lines expected = both("trigger_exit", "A");
    for (const auto& l : both("trigger_enter", "B")) expected.push_back(l);
    EXPECT_EQ(take(), expected);
}

TEST_F(Triggers, AStepsMessagesComeExitsThenEntersThenStaysEachInTheOrderThePairsWereMade) {
    Object* p = nullptr;
    Object* q = nullptr;
    world.build([&] {
        // Zones A to D stand at x = 0, 10, 20 and 30. They do not listen, so each pair gives one
        // line for a step.
        for (int i = 0; i < 4; ++i) box(std::string(1, static_cast<char>('A' + i)), Vec3(10.0f * i, 0.0f, 0.0f), Vec3(2.0f), true);
        p = &sphere("p", Vec3(0.0f), 0.25f);
        body(*p);
        listen(*p, "p");
        q = &sphere("q", Vec3(20.0f, 0.0f, 0.0f), 0.25f);
        body(*q);
        listen(*q, "q");
    });
    struct Step {
        float p_at, q_at;  // x of each ball for the step
        Lines heard;
    };
    // In the second row B's enter comes before D's though p was made before q, so the order is not
    // that of the balls. In the fourth, p enters B where q already is: its exit from D comes
    // first, its enter next, and q's stay last.
    const Step steps_taken[] = {
        {0.0f, 20.0f, {"p trigger_enter A", "q trigger_enter C"}},
        {30.0f, 10.0f, {"p trigger_exit A", "q trigger_exit C", "q trigger_enter B", "p trigger_enter D"}},
        {30.0f, 10.0f, {"q trigger_stay B", "p trigger_stay D"}},
        {10.0f, 10.0f, {"p trigger_exit D", "p trigger_enter B", "q trigger_stay B"}},
        {10.0f, 50.0f, {"q trigger_exit B", "p trigger_stay B"}},
    };
    for (const Step& s : steps_taken) {
        SCOPED_TRACE(s.p_at + 100.0f * s.q_at);
        p->transform().set_position(Vec3(s.p_at, 0.0f, -0.5f));  // a metre apart when in one zone
        q->transform().set_position(Vec3(s.q_at, 0.0f, 0.5f));
        steps(1);
        EXPECT_EQ(take(), s.heard);
    }
}

// Disabling or hiding ends the pair silently; turning it back on is a fresh entry.
TEST_F(Triggers, SwitchingAColliderOffGivesNoExitAndOnAgainGivesEnter) {
    struct Case {
        const char* name;
        std::function<void(ZoneScene&)> off, on;
    };
    auto zone_collider = [](ZoneScene& t) -> engine::Collider& { return *t.zone->get_component<engine::Collider>(); };
    const Case cases[] = {
        {"zone collider disabled", [&](ZoneScene& t) { zone_collider(t).set_enabled(false); },
         [&](ZoneScene& t) { zone_collider(t).set_enabled(true); }},
        {"ball hidden", [](ZoneScene& t) { t.ball->set_active(false); }, [](ZoneScene& t) { t.ball->set_active(true); }},
        {"zone hidden", [](ZoneScene& t) { t.zone->set_active(false); }, [](ZoneScene& t) { t.zone->set_active(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneScene t;
        t.zone_and_ball(Vec3(0.0f));
        t.steps(2);
        t.take();
        c.off(t);
        t.steps(3);
        EXPECT_EQ(t.take(), Lines{});
        c.on(t);
        t.steps(1);
        EXPECT_EQ(sorted(t.take()), sorted(both("trigger_enter")));
        t.steps(1);
        EXPECT_EQ(sorted(t.take()), sorted(both("trigger_stay")));
        // Off and on again before the next step: what is inside is detected anew.
        c.off(t);
        // No step runs in between, yet the next one gives an enter and not a stay: the pair does
        // not survive being switched off.
        c.on(t);
        t.steps(1);
        EXPECT_EQ(sorted(t.take()), sorted(both("trigger_enter")));
    }
}

TEST_F(Triggers, AColliderDisabledInsideHearsNothingMoreWhileTheOtherMovesAway) {
    zone_and_ball(Vec3(0.0f));
    steps(1);
    take();
    zone->get_component<engine::Collider>()->set_enabled(false);
    ball_body->set_velocity(Vec3(0.0f, 50.0f, 0.0f));
    // At 50 m/s the ball goes 1 m a step, so it is at y = 5 after five; beyond 1.25 it is clear of
    // the zone.
    steps(5);
    EXPECT_EQ(take(), Lines{});
    zone->get_component<engine::Collider>()->set_enabled(true);
    steps(1);
    EXPECT_EQ(take(), Lines{});  // the ball is far away by now
}

TEST_F(Triggers, MessagesReachDisabledComponentsOfActiveObjects) {
    zone_and_ball(Vec3(0.0f));
    // Just the components are disabled; the objects and their colliders stay active, which is what
    // the message needs.
    zone->get_component<Listener>()->set_enabled(false);
    ball->get_component<Listener>()->set_enabled(false);
    steps(1);
    EXPECT_EQ(take(), both("trigger_enter"));
}

TEST_F(Triggers, AChildColliderOfACompoundBodySpeaksForTheBodyToo) {
    world.build([&] {
        Object& bird = object("bird", Vec3(0.0f));
        body(bird);
        listen(bird, "bird");
        Object& sensor = object("sensor", Vec3(0.0f, 0.0f, 1.0f), &bird);
        // Spans z = 0 to 2 and so holds the flower at 1.5. The sensor has no body of its own and
        // relies on the bird's.
        sensor.add<engine::SphereCollider>([](engine::SphereCollider& s) {
            s.set_radius(1.0f);
            s.set_trigger(true);
        });
        listen(sensor, "sensor");
        listen(box("flower", Vec3(0.0f, 0.0f, 1.5f), Vec3(0.2f)), "flower");
    });
    steps(1);
    // The collider's object hears first, then the body's, then the other side, which is told of
    // the sensor and not of the bird.
    EXPECT_EQ(take(), (Lines{"sensor trigger_enter flower", "bird trigger_enter flower", "flower trigger_enter sensor"}));
    ASSERT_TRUE(world.find("sensor"));
    EXPECT_EQ(world.find("sensor")->get_component<engine::Collider>()->attached_rigid_body(),
              world.find("bird")->get_component<engine::RigidBody>().get());
}

TEST_F(Triggers, APairNeedsABodyOnOneSideAndKinematicCounts) {
    world.build([&] {
        zone = &box("zone", Vec3(0.0f), Vec3(2.0f), true);
        listen(*zone, "zone");
        ball = &sphere("ball", Vec3(0.0f), 0.25f);
        listen(*ball, "ball");
    });
    // The two overlap from the start, but neither has a body, so three steps bring no message.
    steps(3);
    EXPECT_EQ(take(), Lines{});
    body(*ball, false, true);
    steps(1);
    EXPECT_EQ(take(), both("trigger_enter"));
}

TEST_F(Triggers, LayersThatDoNotCollideMakeNoPairs) {
    zone_and_ball(Vec3(0.0f));
    zone->set_layer(8);
    ball->set_layer(9);
    physics().set_layers_collide(8, 9, false);
    steps(2);
    EXPECT_EQ(take(), Lines{});
    // The layers are given the other way round than above: the setting holds for both orders.
    physics().set_layers_collide(9, 8, true);
    steps(1);
    EXPECT_EQ(take(), both("trigger_enter"));
    ball->set_layer(10);
    // No step has run since the ball moved to layer 10, so the pair is still in being when the two
    // layers are parted, and it ends with an exit.
    physics().set_layers_collide(8, 10, false);
    steps(1);
    EXPECT_EQ(take(), both("trigger_exit"));
}

TEST_F(Triggers, ASolidColliderMadeATriggerEndsTheCollisionAndEntersAsATrigger) {
    zone_and_ball(Vec3(0.0f));
    auto zone_box = zone->get_component<engine::Collider>();
    zone_box->set_trigger(false);
    // A kinematic ball is not pushed out of the solid box, so it is still inside when the box
    // becomes a trigger.
    ball_body->set_kinematic(true);
    steps(1);
    EXPECT_EQ(take(), both("collision_enter"));
    zone_box->set_trigger(true);
    steps(1);
    Lines expected = both("collision_exit");
    for (const auto& l : both("trigger_enter")) expected.push_back(l);
    EXPECT_EQ(take(), expected);
}

TEST_F(Triggers, DestroyingTheOtherSideInAHandlerEndsThatMessageWithoutExit) {
    struct Eater : engine::Component {
        void on_trigger_enter(engine::Collider& other) override { world().destroy_immediate(other.object()); }
    };
    zone_and_ball(Vec3(0.0f));
    // Added after the zone's listener, which therefore hears the enter before the ball is
    // destroyed; the ball's listener goes with it and hears nothing.
    zone->add<Eater>();
    steps(1);
    EXPECT_EQ(take(), Lines{"zone trigger_enter ball"});
    EXPECT_FALSE(world.find("ball"));
    steps(2);
    EXPECT_EQ(take(), Lines{});
}

TEST(TriggerHandlers, WhatAHandlerDestroysHearsNoMoreOfThatMessage) {
    // The zone holds, in order: a listener, a component that destroys something on entry, and
    // two more listeners, the first of them the one a case may destroy.
    enum class Destroys { LaterComponent, OwnObjectAtEndOfFrame, OwnObjectAtOnce };
    struct Actor : engine::Component {
        Destroys what = Destroys::LaterComponent;
        // Read only for LaterComponent. It is set after the actor is added, because the listener
        // it points to has to come later in the zone's order.
        engine::Component* later = nullptr;
        void on_trigger_enter(engine::Collider&) override {
            switch (what) {
                // This is destroy() and not destroy_immediate(), yet the doomed listener hears
                // nothing: the zone's lines go from "first" to "third".
                case Destroys::LaterComponent: world().destroy(*later); break;
                case Destroys::OwnObjectAtEndOfFrame: world().destroy(object()); break;
                case Destroys::OwnObjectAtOnce: world().destroy_immediate(object()); break;
            }
        }
    };
    struct Case {
        const char* name;
        Destroys what;
        Lines expected;
    };
    const Case cases[] = {
        {"a later component", Destroys::LaterComponent,
         {"first trigger_enter ball", "third trigger_enter ball", "ball trigger_enter zone"}},
        // The object goes at the end of the frame: the other side still hears of it.
        {"its own object at the end of the frame", Destroys::OwnObjectAtEndOfFrame,
         {"first trigger_enter ball", "ball trigger_enter zone"}},
        // The object and its collider are gone at once, and with them the rest of the message.
        {"its own object at once", Destroys::OwnObjectAtOnce, {"first trigger_enter ball"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneScene s;
        s.world.build([&] {
            s.zone = &s.box("zone", Vec3(0.0f), Vec3(2.0f), true);
            s.listen(*s.zone, "first");
            Actor& actor = s.zone->add<Actor>([&](Actor& a) { a.what = c.what; });
            actor.later = &s.listen(*s.zone, "second");
            s.listen(*s.zone, "third");
            s.ball = &s.sphere("ball", Vec3(0.0f), 0.25f);
            s.ball_body = &s.body(*s.ball);
            s.listen(*s.ball, "ball");
        });
        s.steps(1);
        EXPECT_EQ(s.take(), c.expected);
    }
}

TEST_F(Triggers, AMissingObjectInAHandlerEndsOnlyThatDelivery) {
    struct Broken : engine::Component {
        // Never set, so using it in the handler fails; the test expects that failure to be logged
        // and the ball's side still to get its message.
        engine::Ref<Object> gone;
        void on_trigger_enter(engine::Collider&) override { gone->set_name("x"); }
    };
    zone_and_ball(Vec3(0.0f));
    zone->add<Broken>();
    steps(1);
    EXPECT_EQ(take(), both("trigger_enter"));
    EXPECT_TRUE(world.log().contains("on_trigger_enter"));
}

}  // namespace
}  // namespace physics_test
