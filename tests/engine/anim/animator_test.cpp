/*
 * Drives animators through small controllers with fixed steps and checks the current state, how
 * far it has played and what the parameters hold. Many of the tests use the controller built by
 * jumper(). Parameters are set between steps and conditions are tested inside world.step(), while
 * play() changes the state at once. Normalised time counts passes of the clip, so 0.3 s into a
 * clip of 0.5 s reads as 0.6.
 */
#include "engine/anim/animator.h"

#include "anim_fixture.h"

namespace {

using animtest::AnimFixture;
using engine::AnimatorController;

// Idle (looping) -> Jump on the trigger; Jump (one pass of 0.5 s) -> Idle at its end.
std::shared_ptr<AnimatorController> jumper() {
    auto c = std::make_shared<AnimatorController>("jumper");
    c->add_trigger("jump").add_bool("falling").add_float("speedParam", 1.0f).add_int("pose", 0);
    // The first state added is the entry state: the tests find the animator in Idle without having
    // played anything.
    c->add_state("Idle").tag("IDLE").clip_length(1.0f).loop(true);
    c->add_state("Jump").tag("AIR").clip_length(0.5f);
    c->add_state("Fall").tag("AIR").clip_length(1.0f).loop(true);
    c->add_state("Wave").clip_length(1.0f);
    c->add_transition("Idle", "Jump").when_trigger("jump");
    c->add_transition("Jump", "Idle").exit_time(1.0f);
    c->from_any_state("Fall").when_true("falling");
    c->add_transition("Fall", "Idle").when_false("falling");
    // pose starts at 0, so this transition stays shut until a test sets it to exactly 2.
    c->add_transition("Idle", "Wave").when_equals("pose", 2);
    return c;
}

using Transitions = AnimFixture;

TEST_F(Transitions, TriggerIsTakenOnceAndConsumed) {
    auto& a = make(jumper());
    world.step(0.02);
    EXPECT_TRUE(a.is_state("Idle"));
    a.set_trigger("jump");
    world.step(0.02);
    EXPECT_TRUE(a.is_state("Jump"));
    EXPECT_FALSE(a.get_bool("jump"));

    // A trigger set where no transition uses it waits until one does.
    a.set_trigger("jump");
    // The step that took the trigger already played 0.02 s of Jump, so these 12 bring it to 0.26 s
    // of its 0.5 s. The 15 further down would carry it to 0.56 s, past the end.
    frames(12, 0.02);
    EXPECT_TRUE(a.is_state("Jump"));
    EXPECT_TRUE(a.get_bool("jump"));
    frames(15, 0.02);  // Jump ends, Idle takes the waiting trigger at once
    EXPECT_TRUE(a.is_state("Jump"));
    EXPECT_FALSE(a.get_bool("jump"));
}

TEST_F(Transitions, ExitTimeLeavesAtItsMomentAndTheRestOfTheFrameRunsInTheNextState) {
    auto& a = make(jumper());
    a.play("Jump");
    world.step(0.3);
    EXPECT_TRUE(a.is_state("Jump"));
    // 0.3 s of a 0.5 s clip.
    EXPECT_NEAR(a.normalised_time(), 0.6, 1e-6);
    world.step(0.3);  // Jump ends after 0.2 s; Idle plays the remaining 0.1 s
    EXPECT_TRUE(a.is_state("Idle"));
    // Idle's clip lasts 1 s, so the 0.1 s left over reads as 0.1; dropping the rest of the frame
    // would give 0.
    EXPECT_NEAR(a.normalised_time(), 0.1, 1e-6);
}

TEST_F(Transitions, ExitTimeAtSixtyFramesASecond) {
    auto& a = make(jumper());
    a.play("Jump");
    int frames_in_jump = 0;
    // The limit of 100 ends the loop if the exit never comes, so the test fails instead of
    // hanging.
    while (a.is_state("Jump") && frames_in_jump < 100) {
        world.step(1.0 / 60.0);
        ++frames_in_jump;
    }
    // Thirty steps of 1/60 add up to 0.5 s only up to rounding, so the end has to count as reached
    // in step 30 and not slip to 31.
    EXPECT_EQ(frames_in_jump, 30);  // 0.5 s
}

TEST_F(Transitions, FromAnyStateButWithoutRestartingItsOwnDestination) {
    auto& a = make(jumper());
    for (const char* from : {"Idle", "Jump", "Wave"}) {
        SCOPED_TRACE(from);
        a.set_bool("falling", false);
        // play() puts the starting state in place directly, so a round does not depend on the
        // state the last one ended in.
        a.play(from);
        a.set_bool("falling", true);
        world.step(0.02);
        EXPECT_TRUE(a.is_state("Fall"));
    }
    frames(10, 0.02);
    EXPECT_TRUE(a.is_state("Fall"));
    // The step that entered Fall and the ten after it make 11 * 0.02 = 0.22 s of a 1 s clip.
    // Restarting in each step would leave the time at 0.02.
    EXPECT_NEAR(a.normalised_time(), 0.22, 1e-4);  // kept playing, not restarted each frame
    a.set_bool("falling", false);
    world.step(0.02);
    EXPECT_TRUE(a.is_state("Idle"));
}

TEST_F(Transitions, NumberConditions) {
    auto c = std::make_shared<AnimatorController>();
    c->add_float("speed").add_int("n");
    c->add_state("Stand");
    c->add_state("Walk").loop(true);
    c->add_state("Odd").loop(true);
    // Both conditions must hold, and both limits are strict: speed 0.1 fails the first and 2.0
    // fails the second, so those cases stay in Stand.
    c->add_transition("Stand", "Walk").when_greater("speed", 0.1f).when_less("speed", 2.0f);
    c->add_transition("Walk", "Odd").when_not_equals("n", 0);
    auto& a = make(c);
    struct Case {
        float speed;
        int n;
        const char* state;
    };
    for (const Case& k : {Case{0.1f, 0, "Stand"}, Case{2.0f, 0, "Stand"}, Case{1.0f, 0, "Walk"}, Case{1.0f, 3, "Odd"}}) {
        a.play("Stand");
        a.set_float("speed", k.speed);
        a.set_integer("n", k.n);
        world.step(0.02);
        // The case with n = 3 has to go from Stand to Walk and from Walk to Odd; the second step
        // gives the second transition its turn.
        world.step(0.02);
        EXPECT_EQ(a.state_name(), k.state) << k.speed << " " << k.n;
    }
}

TEST_F(Transitions, ReportsTheCurrentStatesTag) {
    auto& a = make(jumper());
    world.step(0.02);
    EXPECT_TRUE(a.has_tag("IDLE"));
    EXPECT_FALSE(a.has_tag("AIR"));
    a.set_trigger("jump");
    world.step(0.02);
    EXPECT_TRUE(a.has_tag("AIR"));
    EXPECT_EQ(a.current_state()->tag(), "AIR");
}

// Plays a state inside a physics step and notes what the animator reports right after.
struct Leaper : engine::Component {
    // Filled in by the setup function passed to add(), so it is in place before the first
    // physics_step().
    engine::Animator* animator = nullptr;
    std::vector<std::string> seen;
    void physics_step() override {
        animator->play("Jump");
        seen.push_back(animator->state_name());
    }
};

TEST_F(Transitions, PlayedStateIsCurrentAtOnce) {
    auto& a = make(jumper());
    auto& leaper = hero->add<Leaper>([&](Leaper& l) { l.animator = &a; });
    // The second argument is the number of physics steps in this frame: one here, hence one entry
    // in seen.
    world.step(0.02, 1);
    EXPECT_EQ(leaper.seen, std::vector<std::string>{"Jump"});
    EXPECT_TRUE(a.is_state("Jump"));
    // The animator advances after the physics step of the same frame, so Jump has already played
    // 0.02 s of 0.5 s, which is 0.04.
    EXPECT_NEAR(a.normalised_time(), 0.04, 1e-6);

    // Playing the current state again keeps it going; play_from restarts it.
    world.step(0.02, 2);
    // Both physics steps called play("Jump") again, yet the time went on from 0.04 to 0.08.
    EXPECT_NEAR(a.normalised_time(), 0.08, 1e-6);
    leaper.set_enabled(false);
    a.play_from("Jump", 0.5f);
    // The start handed to play_from is a normalised time: 0.5 means half-way, 0.25 s into this
    // clip.
    EXPECT_NEAR(a.normalised_time(), 0.5, 1e-6);
}

TEST_F(Transitions, ReactivatingTheObjectResetsToEntryStateAndDefaults) {
    auto& a = make(jumper());
    world.step(0.02);
    a.play("Wave");
    a.set_integer("pose", 2);
    a.set_float("speedParam", 3.0f);
    world.step(0.02);

    // Disabling only the component pauses it where it is.
    a.set_enabled(false);
    frames(5, 0.02);
    a.set_enabled(true);
    EXPECT_TRUE(a.is_state("Wave"));
    // One step of 0.02 s ran in Wave before the pause; the five steps while disabled added
    // nothing.
    EXPECT_NEAR(a.normalised_time(), 0.02, 1e-6);

    // Unlike disabling the component, switching the whole object off and on discards the state and
    // the parameter values.
    hero->set_active(false);
    hero->set_active(true);
    EXPECT_TRUE(a.is_state("Idle"));
    EXPECT_EQ(a.get_integer("pose"), 0);
    // Back to the default given to add_float, not to zero.
    EXPECT_EQ(a.get_float("speedParam"), 1.0f);
}

TEST_F(Transitions, UnknownNamesAreLoggedOnceAndIgnored) {
    auto& a = make(jumper());
    a.set_float("nope", 1.0f);
    a.set_float("nope", 2.0f);
    // Reading an unknown float gives 0. The two writes and this read together leave one message in
    // the log, as counted below.
    EXPECT_EQ(a.get_float("nope"), 0.0f);
    a.set_float("jump", 1.0f);  // a trigger, not a float
    a.play("Nowhere");
    a.play("Nowhere");
    EXPECT_EQ(world.log().count("no parameter 'nope'"), 1u);
    EXPECT_EQ(world.log().count("parameter 'jump' is a trigger, not a float"), 1u);
    EXPECT_EQ(world.log().count("no state 'Nowhere'"), 1u);
    EXPECT_TRUE(a.is_state("Idle"));
    EXPECT_FALSE(a.has_parameter("nope"));
}

TEST_F(Transitions, ControllerProblemsAreLoggedAndTheBadTransitionLeftOut) {
    auto c = std::make_shared<AnimatorController>("broken");
    c->add_bool("b");
    c->add_state("A");
    c->add_transition("A", "Missing").when_true("b");
    c->add_transition("A", "A").when_greater("b", 1.0f);
    c->add_transition("A", "A").when_trigger("ghost");
    // The controller has no world to log to until it is given to an animator, so faulty
    // transitions are accepted when added and reported here.
    make(c);
    EXPECT_TRUE(world.log().contains("controller broken: transition A -> Missing: no state 'Missing'"));
    EXPECT_TRUE(world.log().contains("parameter 'b' is a bool and cannot be tested so"));
    EXPECT_TRUE(world.log().contains("no parameter 'ghost'"));
    // Duplicate names, in contrast, throw as soon as they are added. Parameter names are shared
    // between the types: "b" is a bool, so a float of that name is refused too.
    EXPECT_THROW(c->add_state("A"), std::invalid_argument);
    EXPECT_THROW(c->add_float("b"), std::invalid_argument);
}

TEST_F(Transitions, FurtherLayersRunOnTheirOwn) {
    auto c = jumper();
    auto& face = c->add_layer("Face");
    face.add_state("Open").loop(true);
    face.add_state("Blink").clip_length(0.1f);
    // The layer has its own states and transitions but tests the controller's parameters, so both
    // layers compete for the one trigger.
    face.add_transition("Open", "Blink").when_trigger("jump");
    face.add_transition("Blink", "Open").exit_time(1.0f);
    auto& a = make(c);
    EXPECT_EQ(a.layer_count(), 2);
    a.set_trigger("jump");
    world.step(0.02);
    // The base layer takes the trigger first; the face layer no longer sees it.
    EXPECT_TRUE(a.is_state("Jump"));
    EXPECT_TRUE(a.is_state("Open", 1));
    a.play("Blink", 1);
    EXPECT_TRUE(a.is_state("Blink", 1));
    EXPECT_TRUE(a.is_state("Jump"));
    // Layers count from 0, the base layer. With two of them, index 2 is out of range and throws
    // instead of answering false.
    EXPECT_THROW(a.is_state("Open", 2), engine::Missing);
}

TEST_F(Transitions, NoControllerReadsAsNoState) {
    auto& a = world.create("bare").add<engine::Animator>();
    EXPECT_FALSE(a.is_state("Idle"));
    EXPECT_EQ(a.state_name(), "");
    world.step(0.02);
    // Without a controller there is no layer 1 to play on, so this throws, while the questions
    // above about the base layer got an empty answer.
    EXPECT_THROW(a.play("Idle", 1), engine::Missing);
}

}  // namespace

namespace {

using Copies = AnimFixture;

TEST_F(Copies, ACopiedObjectRunsTheSameControllerFromItsEntry) {
    auto& a = make(jumper());
    a.set_apply_root_motion(true);
    a.play("Wave");
    auto& copy = world.instantiate(*hero);
    auto& b = *copy.get_component<engine::Animator>();
    // Both animators point to the same controller, but the current state belongs to each animator:
    // the copy stands in Idle while the original is in Wave.
    EXPECT_EQ(b.controller(), a.controller());
    EXPECT_TRUE(b.apply_root_motion());
    EXPECT_TRUE(b.is_state("Idle"));
    b.set_trigger("jump");
    world.step(0.02);
    EXPECT_TRUE(b.is_state("Jump"));
    EXPECT_TRUE(a.is_state("Wave"));
}

}  // namespace
