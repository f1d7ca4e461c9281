#include "course_fixture.h"

#include "game/state/rising_platform.h"
#include "game/state/rising_platform_trigger.h"

namespace coursetest {
namespace {

const Vec3 kAway{30, 0, -20};

// The pyramid course (mode 15) in small: one platform with its start volume, and the finishing
// trigger 5 with a solid step the avatar stands on.
struct Pyramid : CourseScene {
    Object* platform = nullptr;
    Object* start = nullptr;
    Object* finish = nullptr;
    Object* indicator = nullptr;

    explicit Pyramid(float startHeight = 0.0f) : CourseScene(15) {
        indicator = &Make("Indicator");
        indicator->add<engine::MeshRenderer>().set_shared_material(engine::Material::make(nullptr, "lamp"));
        platform = &Make("Platform", nullptr, Vec3(30, startHeight, 0));
        platform->set_tag(std::string(SceneNames::risingPlatformTag));
        Box(*platform, Vec3(4, 0.5f, 4), false);
        Box(*platform, Vec3(4, 4, 4), true);
        platform->add<RisingPlatform>([&](RisingPlatform& p) {
            p.avatarObject = ObjectRef(runner);
            p.indicator = ObjectRef(indicator);
            p.maxHeight = startHeight + 3.0f;
            p.set_enabled(false);
        });
        start = &Trigger("StartVolume", Vec3(30, 0, -5), 1);
        finish = &Trigger("Finish", Vec3(40, 0, 0), 5);
        // Each volume has a solid step in it.
        Box(*start, Vec3(1, 1, 1), false);
        Box(*finish, Vec3(1, 1, 1), false);
        runner->transform().set_position(kAway);
        controller(runner).eventRunning = true;  // a climb under way
        Frames(1);
    }
    Object& Trigger(const std::string& name, Vec3 at, int number) {
        Object& t = Make(name, nullptr, at);
        Box(t, Vec3(2, 2, 2), true);
        t.add<RisingPlatformTrigger>([&](RisingPlatformTrigger& r) {
            r.platformNumber = number;
            r.platform = ObjectRef(platform);
        });
        return t;
    }
    RisingPlatform& rising() { return *platform->get_component<RisingPlatform>(); }
    RisingPlatformTrigger& startTrigger() { return *start->get_component<RisingPlatformTrigger>(); }
    float Height() { return platform->transform().local_position().y; }
    void Walk(Vec3 at) {
        runner->transform().set_position(at);
        Frames(1);
    }
    void Activity(float a) {
        body(runner).activity = a;
        Frames(1);
    }
    engine::Collider& Solid() { return *RisingPlatformTrigger::SolidCollider(*platform); }
    bool RootMotion() { return AnimatorOf(*runner).apply_root_motion(); }
};

TEST(RisingPlatform, ItsVolumeStartsItOnceAndItStandsAsHighAsTheAvatarMoves) {
    Pyramid s;
    CourseScene::AnimatorOf(*s.runner).set_apply_root_motion(true);
    s.body(s.runner).activity = 0.7f;
    s.Walk(Vec3(30, 0, -5));
    EXPECT_FALSE(s.RootMotion());
    EXPECT_EQ(s.body(s.runner).activity, 0.0f);
    EXPECT_FALSE(s.startTrigger().enabled());
    EXPECT_FALSE(RisingPlatformTrigger::TriggerCollider(*s.start)->enabled());
    EXPECT_TRUE(s.rising().enabled());

    s.Activity(1.5f);
    EXPECT_FLOAT_EQ(s.Height(), 1.5f);
    s.Activity(0.0f);  // resting: it sinks back
    EXPECT_FLOAT_EQ(s.Height(), 0.0f);
    s.Activity(2.0f);
    EXPECT_FLOAT_EQ(s.Height(), 2.0f);

    // The first frame at its top stops it for good, where that frame put it.
    s.Activity(3.4f);
    EXPECT_FLOAT_EQ(s.Height(), 3.4f);
    EXPECT_FLOAT_EQ(s.rising().height, 3.0f);
    EXPECT_TRUE(s.rising().halted);
    EXPECT_FALSE(s.rising().enabled());
    EXPECT_TRUE(s.RootMotion());
    s.Activity(0.0f);
    EXPECT_FLOAT_EQ(s.Height(), 3.4f);

    s.Walk(kAway);
    s.Walk(Vec3(30, 0, -5));  // its volume is off: nothing
    EXPECT_TRUE(s.rising().halted);
}

TEST(RisingPlatform, SteppingOffRestsTheAvatarAndLightsTheIndicator) {
    for (const float startHeight : {0.0f, 2.0f}) {
        SCOPED_TRACE(startHeight);
        Pyramid s(startHeight);
        s.Solid().set_enabled(false);
        s.rising().ResetPyr();  // once reset, a raised platform differs from its sum
        s.Walk(Vec3(30, startHeight, 0));
        s.body(s.runner).activity = 1.0f;
        s.Walk(kAway);
        EXPECT_EQ(s.body(s.runner).activity, 0.0f);
        EXPECT_EQ(s.indicator->get_component<engine::Renderer>()->material()->main_color(),
                  (engine::Color{0, 1, 0, 1}));
        EXPECT_EQ(s.rising().height, startHeight);
        // Only a platform standing above 0 gets its collider back.
        EXPECT_EQ(s.Solid().enabled(), startHeight != 0.0f);
    }
}

// Off the finishing step the course is done, and finished: the run is judged, not cut short. In
// free roam the same step ends nothing.
TEST(RisingPlatformTrigger, TheAvatarLeavingTheFinishEndsTheRunAsAFinishedOne) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        Pyramid s;
        EventController& controller = s.controller(s.runner);
        controller.eventRunning = running;
        s.Walk(Vec3(30, 0.8f, -5));  // trigger 1: its contact ending counts for nothing
        s.Frames(2);
        s.Walk(kAway);
        EXPECT_FALSE(controller.endRequested);

        s.Walk(Vec3(40, 0.8f, 0));  // on the finishing step
        s.Frames(2);
        EXPECT_FALSE(controller.endRequested);
        s.Walk(kAway);
        EXPECT_EQ(controller.endRequested, running);
        EXPECT_EQ(controller.endRequestFinished, running);
    }
}

TEST(RisingPlatform, AResetArmsTheCourseForTheNextRun) {
    Pyramid s;
    s.Walk(Vec3(30, 0, -5));
    s.Activity(3.5f);  // topped out
    ASSERT_TRUE(s.rising().halted);
    s.Walk(kAway);

    s.rising().ResetPyr();  // as the exit and the restart do for every platform
    EXPECT_FLOAT_EQ(s.Height(), 0.0f);
    EXPECT_FALSE(s.rising().enabled());  // still until its volume starts it
    EXPECT_TRUE(s.startTrigger().enabled());
    s.Activity(1.0f);
    EXPECT_FLOAT_EQ(s.Height(), 0.0f);

    s.Walk(Vec3(30, 0, -5));
    EXPECT_TRUE(s.rising().enabled());
    EXPECT_FALSE(s.rising().halted);
    s.Activity(1.2f);
    EXPECT_FLOAT_EQ(s.Height(), 1.2f);
}

// A volume armed again while the player still stands in it (the restart's reset, before the
// player is sent back to the start) starts nothing: only a running climb does.
TEST(RisingPlatform, ItsVolumeStartsItOnlyDuringAClimb) {
    Pyramid s;
    s.controller(s.runner).eventRunning = false;
    s.Walk(Vec3(30, 0, -5));
    EXPECT_FALSE(s.rising().enabled());
    EXPECT_TRUE(s.startTrigger().enabled());
    s.Walk(kAway);
    s.controller(s.runner).eventRunning = true;
    s.Walk(Vec3(30, 0, -5));
    EXPECT_TRUE(s.rising().enabled());
}

TEST(RisingPlatform, AResetBeforeItsFirstRunKeepsItWhereTheSceneHasIt) {
    Pyramid s(1.0f);
    s.rising().ResetPyr();
    ExpectNear(s.platform->transform().position(), Vec3(30, 1, 0));
}

}  // namespace
}  // namespace coursetest
