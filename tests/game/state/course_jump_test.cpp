/*
 * Drives the two jump volumes by placing a racer or an avatar inside a trigger box and stepping
 * the world, then reads the animator, the runner and the trigger's own flags. JumpVolume sets up
 * four racers and fixes the random roll before each entry; AvatarJumpVolume gives both avatars a
 * small animator with the jump switch. The timed checks count frames of 0.02 s from the entry, so
 * each extra Frames, Enter, Leave or Walk call shifts them.
 */
#include "course_fixture.h"

#include "engine/math/random.h"
#include "game/player/animator_names.h"
#include "game/state/player_jump_trigger.h"
#include "game/state/racer_jump_trigger.h"

namespace coursetest {
namespace {

const Vec3 kVolume{20, 0, 0};

/// A start value for the world's random source whose next roll of 0..2 is `roll`.
std::uint64_t StartForRoll(int roll) {
    // Tries seeds from 1 upwards until the first roll fits, so the result is the same on each run.
    // The roll must be 0, 1 or 2: for any other value the loop would not end.
    for (std::uint64_t start = 1;; ++start) {
        engine::Random r(start);
        if (r.range(0, 3) == roll) return start;
    }
}

// Four racers waiting beside a jump volume; a test walks them in and out.
struct JumpVolume : CourseScene {
    std::vector<Object*> racers;
    RacerJumpTrigger* trigger = nullptr;

    explicit JumpVolume(int kind) : CourseScene(4) {
        for (int i = 0; i < RacerJumpTrigger::kRacers; ++i)
            racers.push_back(&Racer("Racer" + std::to_string(i), Outside(i)));
        Object& volume = Make("JumpVolume", nullptr, kVolume);
        Box(volume, Vec3(2.0f), true);
        trigger = &volume.add<RacerJumpTrigger>([&](RacerJumpTrigger& t) {
            // The tests use kind 0 for a jump, 1 for a pose alone and 2 for a kind the trigger
            // does not act on.
            t.triggerKind = kind;
            for (int i = 0; i < RacerJumpTrigger::kRacers; ++i) t.racers[i] = ObjectRef(racers[i]);
        });
    }
    // The box spans x from 19 to 21 and the racers wait at 30, 33, 36 and 39, clear of it. The 3 m
    // spacing also keeps their 0.4 m spheres from touching each other.
    static Vec3 Outside(int i) { return {30.0f + 3.0f * i, 0.0f, 0.0f}; }
    void Enter(int i, int roll = 0) {
        // Reset right before the entry step, so that the trigger's roll is the first one drawn.
        // Anything that draws from the world's source in between would change the outcome.
        world.random().reset(StartForRoll(roll));
        racers[i]->transform().set_position(kVolume);
        Frames(1);
    }
    void Leave(int i) {
        racers[i]->transform().set_position(Outside(i));
        Frames(1);
    }
    bool Posed(int i) { return AnimatorOf(*racers[i]).get_bool(RacerAnimNames::poseParam); }
    engine::Animator& AnimatorAt(int i) { return AnimatorOf(*racers[i]); }
};

TEST(RacerJumpTrigger, TheJumpKindMakesTheRacerTakeOffAndLandItsJump) {
    JumpVolume s(0);
    s.Enter(0);
    RaceRunner& runner = CourseScene::RunnerOf(*s.racers[0]);
    EXPECT_TRUE(s.AnimatorAt(0).is_state(RacerAnimNames::jumpState));
    EXPECT_FALSE(s.AnimatorAt(0).apply_root_motion());
    EXPECT_TRUE(runner.jumping);
    s.Frames(1);
    const engine::RigidBody& body = *s.racers[0]->get_component<engine::RigidBody>();
    EXPECT_NEAR(body.velocity().y, runner.jumpUpSpeed, 1e-3f);
    EXPECT_NEAR(body.velocity().z, runner.jumpForwardSpeed, 1e-3f);
    EXPECT_TRUE(s.trigger->racerInside[0]);
    EXPECT_FALSE(s.Posed(0));  // a roll of 0: no pose

    s.Seconds(1.0);  // the end of the jump
    EXPECT_FALSE(runner.jumping);
    EXPECT_TRUE(s.AnimatorAt(0).apply_root_motion());
    // The other racers stayed outside and their runners were not started, so a change here would
    // mean the trigger acted on the wrong racer.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(s.AnimatorAt(i).is_state(AnimNames::idleState)) << i;
}

TEST(RacerJumpTrigger, ARollOfTwoAddsThePoseAfterFourTenthsOfASecond) {
    JumpVolume s(0);
    s.Enter(0, 2);
    EXPECT_TRUE(s.AnimatorAt(0).is_state(RacerAnimNames::jumpState));
    // The entry frame counts too: this check falls at 0.32 s and the next at 0.42 s, on either
    // side of 0.4 s. The pose then has to last to 2.32 s and be gone by 2.42 s.
    s.Seconds(0.3);
    EXPECT_FALSE(s.Posed(0));
    s.Seconds(0.1);
    EXPECT_TRUE(s.Posed(0));
    s.Seconds(1.9);
    EXPECT_TRUE(s.Posed(0));
    s.Seconds(0.1);
    EXPECT_FALSE(s.Posed(0));  // 2 s on racer 0
}

TEST(RacerJumpTrigger, ThePoseKindPosesAtOnceWithoutTheJump) {
    struct Case {
        int racer;
        double lasts;
    };
    // The pose's length depends on the racer: 2 s for racer 0 and 1.5 s for racer 2.
    for (const Case k : {Case{0, 2.0}, Case{2, 1.5}}) {
        SCOPED_TRACE(k.racer);
        JumpVolume s(1);
        s.Enter(k.racer);
        EXPECT_FALSE(s.AnimatorAt(k.racer).is_state(RacerAnimNames::jumpState));
        EXPECT_FALSE(CourseScene::RunnerOf(*s.racers[k.racer]).jumping);
        s.Frames(1);
        EXPECT_TRUE(s.Posed(k.racer));
        s.Seconds(k.lasts - 0.1);  // staying inside: still one pose
        EXPECT_TRUE(s.Posed(k.racer));
        s.Seconds(0.2);
        EXPECT_FALSE(s.Posed(k.racer));
        // The racer still stands in the volume, so this further second shows that staying inside
        // does not start another pose.
        s.Seconds(1.0);
        EXPECT_FALSE(s.Posed(k.racer));
    }
}

TEST(RacerJumpTrigger, AnotherKindDoesNothingButLeavingStillCounts) {
    JumpVolume s(2);
    s.Enter(1);
    EXPECT_TRUE(s.trigger->racerInside[1]);
    s.Seconds(0.5);
    EXPECT_FALSE(s.Posed(1));
    EXPECT_FALSE(s.AnimatorAt(1).is_state(RacerAnimNames::jumpState));
    s.Leave(1);
    EXPECT_FALSE(s.trigger->racerInside[1]);
}

TEST(RacerJumpTrigger, ARacerComingBackPosesAgainWhileItsEarlierPoseIsTimed) {
    JumpVolume s(1);
    s.Enter(3);
    s.Frames(1);
    s.Leave(3);
    s.Seconds(1.0);
    s.Enter(3);
    s.Frames(1);
    // About 1.7 s after the first entry but only some 0.6 s after the second. The timers are not
    // joined: the first one clears the switch although the second pose has just begun.
    s.Seconds(0.6);  // the first pose's time is up and switches it off
    EXPECT_FALSE(s.Posed(3));
}

// --- The avatar's jump volume ------------------------------------------------------------------

struct AvatarJumpVolume : CourseScene {
    PlayerJumpTrigger* trigger = nullptr;

    AvatarJumpVolume() : CourseScene(4) {
        auto controller = std::make_shared<engine::AnimatorController>("avatar");
        // The fixture's avatars have an animator without a controller, so the switch must be
        // declared here before the trigger can set it and Jumping can read it.
        controller->add_bool(std::string(AvatarAnimatorNames::jumpParam));
        controller->add_state("Idle");
        for (Object* a : {runner, bird}) AnimatorOf(*a).set_controller(controller);
        Object& volume = Make("AvatarJumpVolume", nullptr, kVolume);
        Box(volume, Vec3(2.0f), true);
        trigger = &volume.add<PlayerJumpTrigger>();
    }
    void Walk(Object* avatar, Vec3 at) {
        avatar->transform().set_position(at);
        Frames(1);
    }
    bool Jumping(Object* avatar) { return AnimatorOf(*avatar).get_bool(AvatarAnimatorNames::jumpParam); }
};

TEST(PlayerJumpTrigger, SwitchesTheJumpOnForOneAndAHalfSecondsAndIgnoresEntriesMeanwhile) {
    AvatarJumpVolume s;
    s.Walk(s.runner, kVolume);
    EXPECT_TRUE(s.trigger->busy);
    EXPECT_TRUE(s.Jumping(s.runner));
    // Leaving the volume does not end the jump; the time started by the entry does.
    s.Walk(s.runner, kRunnerHome);
    s.Seconds(0.5);
    s.Walk(s.bird, kVolume);  // while busy
    EXPECT_FALSE(s.Jumping(s.bird));
    // Three walks of one frame plus 0.5 s and 1 s make 1.56 s since the runner entered, just past
    // the 1.5 s.
    s.Seconds(1.0);
    EXPECT_FALSE(s.trigger->busy);
    EXPECT_FALSE(s.Jumping(s.runner));
}

TEST(PlayerJumpTrigger, TurnsTheSwitchOffOnTheAvatarThatJumped) {
    // The order matters: a switch-off that looked up the first tagged avatar would reach the
    // runner and leave the bird's jump on.
    AvatarJumpVolume s;  // the runner avatar is the first with the tag
    s.Walk(s.bird, kVolume);
    EXPECT_TRUE(s.Jumping(s.bird));
    s.Seconds(1.6);
    EXPECT_FALSE(s.Jumping(s.bird));
    EXPECT_FALSE(s.trigger->busy);
}

}  // namespace
}  // namespace coursetest
