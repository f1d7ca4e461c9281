#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "game/state/scene_names.h"
#include "game/world/moving_platform.h"
#include "tests/game/world/props_fixture.h"
#include "tests/support/expect_near.h"
#include "tests/support/quiet_controller.h"

namespace propstest {
namespace {

const std::string kAvatarTag{SceneNames::avatarTag};

/// A platform at (0, 0, 10) with a trigger volume over its deck, gliding ±4 along its x in legs
/// of 2 s; an avatar with an event controller, and a rider with the carried tag under a parent.
struct PlatformScene : PropScene {
    Object* platform = nullptr;
    MovingPlatform* mover = nullptr;
    Object* avatar = nullptr;
    testsupport::QuietController* events = nullptr;
    Object* home = nullptr;
    Object* rider = nullptr;

    PlatformScene() {
        world.build([&] {
            avatar = &Place("Avatar", Vec3(0.0f, 0.0f, -20.0f));
            events = &avatar->add<testsupport::QuietController>();
            platform = &Trigger("Platform", Vec3(0.0f, 0.0f, 10.0f), Vec3(2.0f, 2.0f, 2.0f));
            mover = &platform->add<MovingPlatform>([&](MovingPlatform& m) {
                m.primaryAvatar = avatar;
                m.fallbackAvatar = avatar;
                m.captureStartPoint = true;
                m.moveAlongX = true;
                m.distancePlusX = 4.0f;
                m.distanceMinusX = 4.0f;
                m.speed = 0.5f;
                m.pingPong = true;
            });
            mover->set_enabled(false);
            home = &Place("Home", Vec3(0.0f, 0.0f, 30.0f));
            rider = &Ball("Rider", Vec3(0.0f, 0.0f, 30.0f), kAvatarTag, home);
        });
    }
    float X() const { return platform->transform().position().x; }
    /// The rider walks off the platform's side; where it was in the frame it stepped off.
    Vec3 WalkOff() {
        rider->get_component<engine::RigidBody>()->set_velocity(Vec3(0.0f, 0.0f, 3.0f));
        Vec3 stepOff{0.0f};
        for (int i = 0; i < 60 && rider->parent() == platform; ++i) {
            stepOff = rider->transform().position();
            world.step(1.0 / 60);
        }
        rider->get_component<engine::RigidBody>()->set_velocity(Vec3(0.0f));
        return stepOff;
    }
};

// Enabled while the event runs, it sets out from its from end, reaches the to end after one leg,
// comes back after the next, and so on; with no event running it keeps where it is.
TEST(MovingPlatform, GoesToAndFroWhileTheEventRuns) {
    PlatformScene s;
    s.mover->set_enabled(true);
    s.Run(1.0);
    EXPECT_FLOAT_EQ(s.X(), 0.0f);  // no event: it stays on its start point
    s.events->eventRunning = true;
    s.Run(1.0 / 60);
    EXPECT_FLOAT_EQ(s.X(), -4.0f);
    float lowest = 0.0f, highest = 0.0f;
    std::vector<float> ends;
    for (int i = 0; i < 8 * 60; ++i) {
        s.Run(1.0 / 60);
        lowest = std::min(lowest, s.X());
        highest = std::max(highest, s.X());
    }
    EXPECT_NEAR(lowest, -4.0f, 0.01f);
    EXPECT_NEAR(highest, 4.0f, 0.01f);
    EXPECT_NEAR(s.X(), -4.0f, 0.3f);  // four legs: back on its from end
    s.Run(1.0);
    EXPECT_NEAR(s.X(), 0.0f, 0.3f);  // half way to the to end
    s.events->eventRunning = false;
    const float held = s.X();
    const float progress = s.mover->progress;
    s.Run(1.0);
    EXPECT_FLOAT_EQ(s.X(), held);
    EXPECT_FLOAT_EQ(s.mover->progress, progress);
}

// Edge cases of its start and legs, each from a fresh scene.
TEST(MovingPlatform, StartSetUpAndLegs) {
    struct Case {
        const char* what;
        void (*set)(MovingPlatform&);
        double seconds;
        Vec3 at;
    };
    const Case cases[] = {
        {"no ping-pong: stays on its from end", [](MovingPlatform& m) { m.pingPong = false; }, 3.0, {-4, 0, 10}},
        {"y before z", [](MovingPlatform& m) {
             m.moveAlongX = false;
             m.moveAlongY = m.moveAlongZ = true;
             m.distanceMinusY = 1.0f;
             m.distancePlusZ = 9.0f;
         }, 1.0 / 60, {0, -1, 10}},
        {"a leg a frame: the even frames on the to end", [](MovingPlatform& m) { m.speed = 100.0f; }, 1.0, {4, 0, 10}},
        {"a leg a frame: the odd frames on the from end", [](MovingPlatform& m) { m.speed = 100.0f; }, 61.0 / 60,
         {-4, 0, 10}},
        {"held: it does not move", [](MovingPlatform& m) { m.holdPositionB = true; }, 1.0, {0, 0, 10}},
        {"manual ends sharing nothing with the start: it stays on its from end", [](MovingPlatform& m) {
             m.manualPoints = true;
             m.fromX = 1.0f, m.toX = 2.0f, m.fromY = 1.0f, m.toY = 2.0f, m.fromZ = 1.0f, m.toZ = 2.0f;
             m.referencePoint = Vec3(5.0f);
         }, 3.0, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlatformScene s;
        c.set(*s.mover);
        s.mover->set_enabled(true);
        s.events->eventRunning = true;
        s.Run(c.seconds);
        testsupport::expect_near(s.platform->transform().position(), c.at, 0.01f);
    }
}

// A rider that steps on is carried from one end to the other and back, its world position
// continuous as it boards and as it leaves; it leaves where it last stood on the platform, back
// under its old parent. A ball without the carried tag is neither carried nor moved.
TEST(MovingPlatform, CarriesARiderAndPutsItBackUnderItsOldParent) {
    PlatformScene s;
    Object& stranger = s.Ball("Stranger", Vec3(0.0f, -0.7f, 10.0f), "Untagged");
    s.mover->set_enabled(true);
    s.events->eventRunning = true;
    s.Run(0.1);
    s.rider->transform().set_position(s.platform->transform().position() + Vec3(0.0f, 0.5f, 0.0f));
    s.Run(0.05);
    ASSERT_EQ(s.rider->parent(), s.platform);
    EXPECT_TRUE(s.mover->Carries(*s.rider));
    // It boarded where it stood, and stands there on the platform as it moves.
    testsupport::expect_near(s.rider->transform().local_position(), Vec3(0.0f, 0.5f, 0.0f), 0.1f);

    float lowest = 0.0f, highest = -10.0f;
    Vec3 last = s.rider->transform().position();
    for (int i = 0; i < 4 * 60; ++i) {
        s.world.step(1.0 / 60);
        const Vec3 now = s.rider->transform().position();
        EXPECT_LT(glm::distance(now, last), 0.2f) << "frame " << i;
        last = now;
        lowest = std::min(lowest, now.x);
        highest = std::max(highest, now.x);
    }
    EXPECT_NEAR(highest, 4.0f, 0.1f);
    EXPECT_NEAR(lowest, -4.0f, 0.3f);
    EXPECT_EQ(stranger.parent(), nullptr);
    testsupport::expect_near(stranger.transform().position(), Vec3(0.0f, -0.7f, 10.0f), 0.001f);

    // It walks off the side: back under its old parent, let go where it stepped off.
    const Vec3 stepOff = s.WalkOff();
    EXPECT_EQ(s.rider->parent(), s.home);
    EXPECT_FALSE(s.mover->Carries(*s.rider));
    EXPECT_GT(s.rider->transform().position().z, 11.0f);
    testsupport::expect_near(s.rider->transform().position(), stepOff, 0.2f);
    const Vec3 left = s.rider->transform().position();
    s.Run(1.0);
    testsupport::expect_near(s.rider->transform().position(), left, 0.001f);
    EXPECT_EQ(s.rider->parent(), s.home);
}

// A rider whose old parent went while it rode leaves to the scene's root.
TEST(MovingPlatform, ARiderWhoseOldParentWentLeavesToTheRoot) {
    PlatformScene s;
    s.mover->set_enabled(true);
    s.events->eventRunning = true;
    s.Run(0.1);
    s.rider->transform().set_position(s.platform->transform().position());
    s.Run(0.05);
    ASSERT_EQ(s.rider->parent(), s.platform);
    s.world.destroy(*s.home);
    s.Run(0.1);
    s.WalkOff();
    EXPECT_EQ(s.rider->parent(), nullptr);
    EXPECT_GT(s.rider->transform().position().z, 11.0f);
}

// The delayed steps that scene events start: Stay turns the platform back from where it is,
// Staybb starts its leg again from the from end.
TEST(MovingPlatform, StayTurnsBackAndStaybbRestartsTheLeg) {
    for (const bool turnBack : {true, false}) {
        SCOPED_TRACE(turnBack ? "Stay" : "Staybb");
        PlatformScene s;
        s.platform->add<engine::ParticleSystem>();
        s.mover->stayDelay = 0.5f;
        s.mover->stopDelay = 0.5f;
        s.mover->set_enabled(true);
        s.events->eventRunning = true;
        s.Run(1.0);  // half way along the first leg, at x 0
        s.mover->start_routine(turnBack ? s.mover->Stay() : s.mover->Staybb());
        s.Run(0.55);
        // Stay: heading back to −4 from about 2, without a jump; Staybb: back at −4, heading for
        // 4 again.
        const float x = s.X();
        s.Run(0.5);
        if (turnBack) {
            EXPECT_NEAR(x, 2.0f, 0.5f);
            EXPECT_LT(s.X(), x);
            EXPECT_GT(s.X(), x - 2.5f);
            EXPECT_NEAR(s.mover->fromX, 4.0f, 0.001f);
        } else {
            EXPECT_NEAR(x, -4.0f, 0.3f);
            EXPECT_GT(s.X(), x);
        }
    }
}

}  // namespace
}  // namespace propstest
