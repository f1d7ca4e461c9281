// Stays go only to components whose type takes them; enters and exits go to every component.

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Object;
using Lines = std::vector<std::string>;

struct Noter : engine::Component {
    std::string name;
    // Null until the callback given to add() sets it; a component without a list stays silent.
    std::vector<std::string>* heard = nullptr;
    // Writes the same words for triggers and for collisions, for example "zone enter ball", so
    // that one expected list serves both values of the test parameter.
    void note(const std::string& what, const engine::Collider& other) {
        if (heard) heard->push_back(name + " " + what + " " + other.object().name());
    }
};

/// Takes the stays in an in-between base; the type added below it overrides neither.
struct StayBase : Noter {
    void on_trigger_stay(engine::Collider& o) override { note("stay", o); }
    void on_collision_stay(const engine::Collision& c) override { note("stay", *c.collider); }
};
struct StayTaker : StayBase {
    void on_trigger_enter(engine::Collider& o) override { note("enter", o); }
    void on_trigger_exit(engine::Collider& o) override { note("exit", o); }
    // The collision's collider is the one on the other side, as in the trigger handlers, so both
    // kinds name the same object.
    void on_collision_enter(const engine::Collision& c) override { note("enter", *c.collider); }
    void on_collision_exit(const engine::Collision& c) override { note("exit", *c.collider); }
};
/// Enters and exits only.
struct EdgesOnly : Noter {
    // Must leave both stay handlers alone: overriding either would make this a type that takes
    // stays.
    void on_trigger_enter(engine::Collider& o) override { note("enter", o); }
    void on_trigger_exit(engine::Collider& o) override { note("exit", o); }
    void on_collision_enter(const engine::Collision& c) override { note("enter", *c.collider); }
    void on_collision_exit(const engine::Collision& c) override { note("exit", *c.collider); }
};

// The parameter is true for a trigger and false for a solid collider; each test must pass for
// both.
class StayMessages : public ::testing::TestWithParam<bool>, public Scene {
protected:
    bool trigger() const { return GetParam(); }
    template <class T>
    void hear(Object& o, const std::string& name) {
        // Binds to the fixture's own `heard`; tests that build a separate Scene set the name and
        // the list themselves.
        o.add<T>([&](T& t) {
            t.name = name;
            t.heard = &heard;
        });
    }
    /// Three steps touching, then `mover` is put far away and one more step runs.
    std::vector<Lines> touch_then_part(Object& mover) {
        // One list for each step, four in all; for a pair touching from the start: enter, stay,
        // stay, exit.
        std::vector<Lines> out;
        for (int i = 0; i < 3; ++i) {
            steps(1);
            out.push_back(take());
        }
        mover.transform().set_position(Vec3(50.0f, 0.0f, 0.0f));
        steps(1);
        out.push_back(take());
        return out;
    }
};

TEST_P(StayMessages, AStayTakenInABaseClassArrivesAndEdgesOnlyHearEnterAndExit) {
    Object* zone = nullptr;
    Object* ball = nullptr;
    world.build([&] {
        zone = &box("zone", Vec3(0.0f), Vec3(2.0f), trigger());
        hear<StayTaker>(*zone, "zone");
        ball = &sphere("ball", Vec3(0.0f, 1.1f, 0.0f), 0.25f);  // touching the top, inside for a trigger
        // Kinematic, so that a solid zone does not push it out: its underside stays at 0.85, 0.15
        // below the zone's top, for all three steps.
        body(*ball, false, true);
        hear<EdgesOnly>(*ball, "ball");
    });
    const std::vector<Lines> expected{{"zone enter ball", "ball enter zone"},
                                      {"zone stay ball"},
                                      {"zone stay ball"},
                                      {"zone exit ball", "ball exit zone"}};
    EXPECT_EQ(touch_then_part(*ball), expected);
}

TEST_P(StayMessages, ACompoundBodysObjectAndItsColliderEachGetStaysWhenTheyTakeThem) {
    // Each pass swaps which of the two takes stays; the one left out must be silent in the middle
    // steps but still hear the enter and the exit.
    for (bool body_takes : {true, false}) {
        SCOPED_TRACE(body_takes ? "the body's object takes stays" : "the collider's object takes stays");
        Scene s;
        Object* flower = nullptr;
        s.world.build([&] {
            Object& bird = s.object("bird", Vec3(0.0f));
            // The bird has the body but no collider, and the sensor the collider but no body; a
            // contact reaches the bird through the sensor.
            s.body(bird, false, true);
            Object& sensor = s.object("sensor", Vec3(0.0f, 0.0f, 1.0f), &bird);
            sensor.add<engine::SphereCollider>([&](engine::SphereCollider& c) {
                c.set_radius(0.5f);
                c.set_trigger(trigger());
            });
            // The sensor reaches z = 1.5 and the flower starts at 1.45, so they overlap by 0.05.
            flower = &s.box("flower", Vec3(0.0f, 0.0f, 1.55f), Vec3(0.2f));
            auto listen_as = [&](Object& o, const std::string& name, bool stays) {
                // The type given to add() is fixed at compile time, so the choice needs two
                // branches.
                if (stays)
                    o.add<StayTaker>([&](StayTaker& t) {
                        t.name = name;
                        t.heard = &s.heard;
                    });
                else
                    o.add<EdgesOnly>([&](EdgesOnly& t) {
                        t.name = name;
                        t.heard = &s.heard;
                    });
            };
            listen_as(bird, "bird", body_takes);
            listen_as(sensor, "sensor", !body_takes);
        });
        const std::string taker = body_takes ? "bird" : "sensor";
        std::vector<Lines> got;
        for (int i = 0; i < 3; ++i) {
            s.steps(1);
            got.push_back(s.take());
        }
        flower->transform().set_position(Vec3(50.0f, 0.0f, 0.0f));
        s.steps(1);
        got.push_back(s.take());
        // The collider's own object hears before the body's. The flower has no component that
        // notes, so nothing is heard from its side.
        const std::vector<Lines> expected{{"sensor enter flower", "bird enter flower"},
                                          {taker + " stay flower"},
                                          {taker + " stay flower"},
                                          {"sensor exit flower", "bird exit flower"}};
        EXPECT_EQ(got, expected);
    }
}

TEST_P(StayMessages, AStayTakerAddedDuringTheTouchHearsFromTheNextStepOn) {
    // The taker joins the sensor's own object, or the body's object above it.
    for (bool on_body : {true, false}) {
        SCOPED_TRACE(on_body ? "added to the body's object" : "added to the collider's object");
        Scene s;
        Object* bird = nullptr;
        Object* sensor = nullptr;
        s.world.build([&] {
            bird = &s.object("bird", Vec3(0.0f));
            s.body(*bird, false, true);
            sensor = &s.object("sensor", Vec3(0.0f, 0.0f, 1.0f), bird);
            sensor->add<engine::SphereCollider>([&](engine::SphereCollider& c) {
                c.set_radius(0.5f);
                c.set_trigger(trigger());
            });
            s.box("flower", Vec3(0.0f, 0.0f, 1.55f), Vec3(0.2f));
        });
        // Nothing listens during the first two steps, so their lists are empty and the enter goes
        // by unheard.
        std::vector<Lines> got;
        for (int i = 0; i < 2; ++i) {
            s.steps(1);
            got.push_back(s.take());
        }
        Object& joins = on_body ? *bird : *sensor;
        // StayTaker would note an enter as well; the expected lists have none, so joining late
        // brings stays and no belated enter.
        joins.add<StayTaker>([&](StayTaker& t) {
            t.name = joins.name();
            t.heard = &s.heard;
        });
        for (int i = 0; i < 2; ++i) {
            s.steps(1);
            got.push_back(s.take());
        }
        const std::string taker = joins.name();
        const std::vector<Lines> expected{{}, {}, {taker + " stay flower"}, {taker + " stay flower"}};
        EXPECT_EQ(got, expected);
    }
}

TEST_P(StayMessages, StaysStillFindTheirTakerAfterAComponentBeforeItIsDestroyed) {
    Object* zone = nullptr;
    Object* ball = nullptr;
    world.build([&] {
        zone = &box("zone", Vec3(0.0f), Vec3(2.0f), trigger());
        // Added before the taker, so that destroying it later changes the taker's place among the
        // zone's components.
        hear<EdgesOnly>(*zone, "edges");
        hear<StayTaker>(*zone, "taker");
        ball = &sphere("ball", Vec3(0.0f, 1.1f, 0.0f), 0.25f);
        body(*ball, false, true);
    });
    steps(1);
    EXPECT_EQ(take(), (Lines{"edges enter ball", "taker enter ball"}));
    world.destroy(*zone->get_component<EdgesOnly>());
    steps(1);
    EXPECT_EQ(take(), (Lines{"taker stay ball"}));
    steps(1);
    EXPECT_EQ(take(), (Lines{"taker stay ball"}));
}

// Bool() runs each test once for false and once for true; the function names the runs Solid and
// Trigger in place of 0 and 1.
INSTANTIATE_TEST_SUITE_P(TriggersAndCollisions, StayMessages, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Trigger" : "Solid"; });

}  // namespace
}  // namespace physics_test
