/*
 * Walks an avatar into time gates and checks the remaining time, the gate's collider and renderer,
 * the cues and the pop-up. The fixture starts a running event with ten seconds left, and each test
 * varies the mode, the gate's kind, its name or its parent to reach a different outcome. Walking
 * sets a position and then runs frames, since the gate reacts to the overlap during them. The
 * later tests cover the avatar becoming a child of the gate and getting its former parent back.
 */
#include "game/results/time_bonus_gate.h"

#include "engine/ui/text.h"
#include "tests/game/state/course_fixture.h"

namespace {

using coursetest::CourseScene;
using coursetest::ExpectNear;
using coursetest::ObjectRef;
using engine::Object;
using engine::Vec3;

// The two places lie ten units apart along z, far enough for the gate's box to be left completely.
const Vec3 kGatePlace{20, 0, 0};
const Vec3 kOutside{20, 0, -10};

// A course with one gate (or a group, or an end gate) in front of the avatar of the mode.
struct GateCourse : CourseScene {
    Object* avatar = nullptr;
    Object* popup = nullptr;

    explicit GateCourse(int mode) : CourseScene(mode) {
        // Modes 2 and 11 are played with the bird, the others here with the runner; the time and
        // the running flag below belong to that avatar's controller.
        avatar = mode == 2 || mode == 11 ? bird : runner;
        popup = &Make("BonusPopup");
        popup->add<engine::Text>();
        // The pop-up starts hidden, so finding it shown later is the gate's doing.
        popup->set_active(false);
        avatar->transform().set_position(kOutside);
        // Tests expect exact sums on top of this, such as 10 + 2.5 = 12.5, so the frames run by
        // Walk must not count the time down.
        controller(avatar).timeLeft = 10.0f;
        controller(avatar).eventRunning = true;
    }
    /// A gate with its sparks (child 0, and that child's child 0).
    Object& Gate(const std::string& name, Vec3 at, float bonus, int kind = 0, Object* parent = nullptr) {
        Object& gate = Make(name, parent, at);
        gate.add<engine::MeshRenderer>();
        Box(gate, Vec3(2.0f), true);
        // The nesting is gate, sparks, glow: tests reach the particles as child(0) and
        // child(0).child(0), so nothing may be added to the gate ahead of the sparks.
        Object& sparks = Make(name + "Sparks", &gate, at);
        sparks.add<engine::ParticleSystem>();
        Make(name + "Glow", &sparks, at).add<engine::ParticleSystem>();
        gate.add<TimeBonusGate>([&](TimeBonusGate& g) {
            g.bonusSeconds = bonus;
            g.gateKind = kind;
            g.bonusPopup = ObjectRef(popup);
            g.soundEffects = sounds->get_component<SoundEffects>();
        });
        return gate;
    }
    void Walk(Vec3 at) {
        // The avatar jumps straight to the place, touching nothing on the way.
        avatar->transform().set_position(at);
        Frames(2);
    }
    float timeLeft() { return controller(avatar).timeLeft; }
    // A gate that has gone keeps its object; it is recognised by its collider and its renderer
    // both being off.
    static bool Open(Object& gate) { return gate.get_component<engine::Collider>()->enabled(); }
    static bool Drawn(Object& gate) { return gate.get_component<engine::Renderer>()->enabled(); }
    std::string PopupText() { return popup->get_component<engine::Text>()->text(); }
};

TEST(TimeBonusGate, AddsItsSecondsOnceAndGoes) {
    struct Case {
        float bonus;
        const char* shown;
    };
    // The two values pin the text format: a whole number is shown without decimals, a fraction
    // with them.
    for (const Case k : {Case{5.0f, "+5"}, Case{2.5f, "+2.5"}}) {
        SCOPED_TRACE(k.shown);
        GateCourse s(14);
        Object& gate = s.Gate("Gate", kGatePlace, k.bonus);
        // Both effects are started by hand, so finding them stopped afterwards shows that the gate
        // stopped them.
        gate.child(0).get_component<engine::ParticleSystem>()->play();
        gate.child(0).child(0).get_component<engine::ParticleSystem>()->play();
        s.Walk(kGatePlace);
        EXPECT_FLOAT_EQ(s.timeLeft(), 10.0f + k.bonus);
        EXPECT_FALSE(GateCourse::Open(gate));
        EXPECT_FALSE(GateCourse::Drawn(gate));
        EXPECT_FALSE(gate.child(0).get_component<engine::ParticleSystem>()->is_playing());
        EXPECT_FALSE(gate.child(0).child(0).get_component<engine::ParticleSystem>()->is_playing());
        EXPECT_EQ(s.cues("addedTime"), 1u);
        EXPECT_TRUE(s.popup->active_self());
        EXPECT_EQ(s.PopupText(), k.shown);

        s.Walk(kOutside);
        // With a bonus of 5 the time stays at 15 here; a gate still at work would make it 20.
        s.Walk(kGatePlace);  // passed: it is gone
        EXPECT_FLOAT_EQ(s.timeLeft(), 10.0f + k.bonus);
    }
}

TEST(TimeBonusGate, InARingFlightMovesTheCourseToTheNextRing) {
    GateCourse s(2);
    for (int i = 0; i < 2; ++i) {
        // The rings stand at z 0 and z 10 and each holds one gate as its first child, so the
        // avatar at the first cannot touch the second.
        Object& ring = s.Make("PointRing" + std::to_string(i), nullptr, kGatePlace + Vec3(0, 0, 10.0f * i));
        s.Gate("RingGate" + std::to_string(i), kGatePlace + Vec3(0, 0, 10.0f * i), 3.0f, 0, &ring);
        s.course->pointRings.emplace_back(&ring);
    }
    // The list of rings has to be complete before the course is reset to its first one.
    s.course->Resetpoint();
    s.Walk(kGatePlace);
    EXPECT_FLOAT_EQ(s.timeLeft(), 13.0f);
    EXPECT_EQ(s.course->pointRingIndex, 1);
    EXPECT_FALSE(s.course->pointRings[0]->active_self());
    EXPECT_TRUE(GateCourse::Open(s.course->pointRings[1]->child(0)));
    EXPECT_EQ(s.cues("checkpoint"), 1u);
}

TEST(TimeBonusGate, AGroupGateTakesItsWholeGroupAwayAtOnce) {
    GateCourse s(14);
    Object& group = s.Make("GateGroup");
    for (int i = 0; i < 3; ++i) s.Gate("GroupGate" + std::to_string(i), kGatePlace + Vec3(0, 0, 5.0f * i), 4.0f, 1, &group);
    s.Walk(kGatePlace);
    // One bonus of 4 makes 14. Had each of the three gates paid out, it would be 22.
    EXPECT_FLOAT_EQ(s.timeLeft(), 14.0f);
    for (Object* gate : group.children()) {
        EXPECT_FALSE(GateCourse::Open(*gate)) << gate->name();
        EXPECT_FALSE(GateCourse::Drawn(*gate)) << gate->name();
    }
    // Unlike a single gate, a group gate gives neither the cue nor the pop-up.
    EXPECT_EQ(s.cues("addedTime"), 0u);
    EXPECT_FALSE(s.popup->active_self());
    // This is where the second gate stood, which was closed without ever being touched.
    s.Walk(kGatePlace + Vec3(0, 0, 5));
    EXPECT_FLOAT_EQ(s.timeLeft(), 14.0f);
}

TEST(TimeBonusGate, TheEndGatesEndTheEventWithoutAddingTime) {
    for (const std::string_view name : {SceneNames::endGateNameA, SceneNames::endGateNameB}) {
        for (const int mode : {14, 15}) {
            SCOPED_TRACE(testing::Message() << name << " mode " << mode);
            GateCourse s(mode);
            // The bonus of 5 is set on purpose: the time staying at 10 shows that the gate's name
            // overrides it.
            Object& gate = s.Gate(std::string(name), kGatePlace, 5.0f);
            s.Walk(kGatePlace);
            EXPECT_FALSE(s.controller(s.avatar).eventRunning);
            EXPECT_TRUE(s.board->active_self());
            EXPECT_FLOAT_EQ(s.timeLeft(), 10.0f);
            EXPECT_FALSE(GateCourse::Open(gate));
            EXPECT_FALSE(GateCourse::Drawn(gate));
        }
    }
}

TEST(TimeBonusGate, ThePyramidCourseLetsTheAvatarThroughWithoutABonus) {
    // The gate is set up like the one in the first test, so the mode alone makes the difference.
    GateCourse s(15);
    Object& gate = s.Gate("Gate", kGatePlace, 5.0f);
    s.Walk(kGatePlace);
    EXPECT_FLOAT_EQ(s.timeLeft(), 10.0f);
    EXPECT_TRUE(GateCourse::Open(gate));
    EXPECT_TRUE(GateCourse::Drawn(gate));
}

// --- Riding along --------------------------------------------------------------------------------

struct Ride : GateCourse {
    Object* holder = nullptr;
    Object* gate = nullptr;

    Ride() : GateCourse(15) {
        holder = &Make("Holder");
        // The avatar needs a parent of its own before the walk, so that there is something
        // definite to give back.
        avatar->set_parent(holder);
        gate = &Gate("Gate", kGatePlace, 5.0f);
        // Construction ends with the avatar inside the gate, where the tests take over.
        Walk(kGatePlace);
    }
};

TEST(TimeBonusGate, CarriesTheAvatarWhileInsideAndGivesItsParentBackOnLeaving) {
    Ride s;
    EXPECT_EQ(s.avatar->parent(), s.gate);
    // Only the gate is moved; the avatar rises by the same unit because it is now its child.
    s.gate->transform().translate(Vec3(0, 1, 0), engine::Space::World);
    ExpectNear(s.avatar->transform().position(), kGatePlace + Vec3(0, 1, 0));
    s.Walk(kOutside);
    EXPECT_EQ(s.avatar->parent(), s.holder);
}

TEST(TimeBonusGate, GivesTheParentBackWhenTheGateGoesAwayUnderTheAvatar) {
    for (const int how : {0, 1, 2}) {
        SCOPED_TRACE(how);
        Ride s;
        // Without this check a ride that never began would pass, as the avatar would still be
        // under its holder.
        ASSERT_EQ(s.avatar->parent(), s.gate);
        // Its collider off, as a challenge's end leaves it: no leaving is heard.
        if (how == 0) s.gate->get_component<engine::Collider>()->set_enabled(false);
        if (how == 1) s.gate->get_component<TimeBonusGate>()->set_enabled(false);
        if (how == 2) s.gate->set_active(false);
        s.Frames(2);
        EXPECT_EQ(s.avatar->parent(), s.holder);
        // This matters most when the gate's object is switched off: an avatar left under it would
        // be inactive too.
        EXPECT_TRUE(s.avatar->active_in_hierarchy());
    }
}

}  // namespace
