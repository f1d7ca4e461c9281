/*
 * Rides, pauses and resets the lift, and puts the avatar on and off it. LiftScene adds to the
 * free-roam scene a lift, a wait panel and a trigger zone that is a child of the lift, so whatever
 * is parented to the zone moves with it. A test sets goUp or goDown on the Lifter, steps the
 * world, and reads the height and the tag. Expected values come from Lifter's own constants, so
 * changed speeds or heights carry over into the checks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/state/lifter.h"
#include "game/state/lifter_ride_zone.h"
#include "tests/game/state/free_roam_fixture.h"
#include "tests/support/expect_near.h"

namespace freeroamtest {
namespace {

// The height of 0 is only a starting value: once built, the lift stands at the resting height of
// its area, as the first test asserts for the summit.
const Vec3 kShaft{10.0f, 0.0f, 20.0f};

struct LiftScene : FreeRoamScene {
    Object* lift = nullptr;
    Lifter* lifter = nullptr;
    Object* waitPanel = nullptr;

    explicit LiftScene(int area = 2) : FreeRoamScene(1, area) {
        world.build([&] {
            waitPanel = &world.create("Wait panel");
            waitPanel->set_active(false);
            lift = &world.create("Lift");
            lift->transform().set_position(kShaft);
            lift->set_tag(std::string(SceneNames::liftLowerTag));
            lift->add<engine::BoxCollider>().set_size({6.0f, 0.5f, 6.0f});
            lifter = &lift->add<Lifter>([&](Lifter& l) {
                l.avatar = avatar;
                l.waitPanel = waitPanel;
            });
            Object& zone = world.create("Ride zone", lift);
            // The zone is 2 high and centred 1.5 above the lift, so it spans 0.5 to 2.5 over the
            // lift's centre, clear of the platform, whose top is at 0.25.
            zone.transform().set_local_position({0.0f, 1.5f, 0.0f});
            auto& box = zone.add<engine::BoxCollider>();
            box.set_size({5.0f, 2.0f, 5.0f});
            box.set_trigger(true);
            zone.add<LifterRideZone>().lift = *lifter;
        });
    }
    float Height() const { return lift->transform().position().y; }
    /// Frames of `dt` until the lift rests; counts its changes of tag, with the height of each.
    int RunToRest(double dt, std::vector<float>* changedAt = nullptr) {
        int changes = 0;
        std::string tag = lift->tag();
        float last = Height();
        // The bound on frames ends the loop for a lift that never settles.
        for (int i = 0; i < 100000; ++i) {
            world.step(dt, 1);
            // The tag is compared before the test for rest, so a change made in the last frame is
            // still counted.
            if (lift->tag() != tag) {
                ++changes;
                tag = lift->tag();
                if (changedAt) changedAt->push_back(Height());
            }
            // Rest means a frame that left the height exactly as it was. A request has to be set
            // before the call, or the first frame already counts as rest.
            if (Height() == last) break;
            last = Height();
        }
        return changes;
    }
};

TEST(Lifter, RidesDownAndUpTakingEachTagOnceAtAnyFrameRate) {
    // A long frame used to step over the narrow window of heights where the summit's tag was
    // taken, and the avatar kept the bottom's area on the summit.
    for (double dt : {1.0 / 30.0, 1.0 / 120.0, 1.0 / 3.0}) {
        SCOPED_TRACE("frames of " + std::to_string(dt) + " s");
        LiftScene s(Lifter::summitArea);
        ASSERT_FLOAT_EQ(s.Height(), Lifter::topHeight);
        // The scene always starts with the lower tag, so the upper one is set by hand; otherwise
        // the ride down would have no change to count.
        s.lift->set_tag(std::string(SceneNames::liftUpperTag));
        s.lifter->goDown = true;
        std::vector<float> at;
        EXPECT_EQ(s.RunToRest(dt, &at), 1);
        EXPECT_FLOAT_EQ(s.Height(), Lifter::bottomHeight);
        EXPECT_EQ(s.lift->tag(), SceneNames::liftLowerTag);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_LT(at[0], Lifter::lowerTagHeight);
        // The tag changes in the first frame that ends below the threshold, so the recorded height
        // can lie beyond it by one frame's travel at most. With frames of 1/3 s that is a third of
        // descentSpeed; the 1e-3 allows for rounding.
        EXPECT_GT(at[0], Lifter::lowerTagHeight - Lifter::descentSpeed * dt - 1e-3f);

        s.lifter->goUp = true;
        at.clear();
        EXPECT_EQ(s.RunToRest(dt, &at), 1);
        EXPECT_FLOAT_EQ(s.Height(), Lifter::topHeight);
        EXPECT_EQ(s.lift->tag(), SceneNames::liftUpperTag);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_GE(at[0], Lifter::upperTagHeight);
        EXPECT_LT(at[0], Lifter::upperTagHeight + Lifter::riseSpeed * dt + 1e-3f);
        // Each request stays set when its ride is over.
        EXPECT_TRUE(s.lifter->goUp);
        // The test never clears goDown itself, yet it is off once the ride up has been made.
        EXPECT_FALSE(s.lifter->goDown);
    }
}

TEST(Lifter, ARideWaitsWhileThePlayerIsPausedOrTheWaitPanelIsUp) {
    {
        LiftScene s;
        // The request is made once, before the pause. It is held and not dropped, since the same
        // request moves the lift in the last second, when both obstacles are gone.
        s.lifter->goUp = true;
        s.controller->paused = true;
        s.Run(1.0);
        EXPECT_FLOAT_EQ(s.Height(), Lifter::bottomHeight);
        EXPECT_TRUE(s.lifter->paused);
        s.controller->paused = false;
        s.waitPanel->set_active(true);
        s.Run(1.0);
        EXPECT_FLOAT_EQ(s.Height(), Lifter::bottomHeight);
        s.waitPanel->set_active(false);
        s.Run(1.0);
        EXPECT_NEAR(s.Height(), Lifter::bottomHeight + Lifter::riseSpeed * 1.0f, 0.05f);
    }
    // Down at the bottom already, a ride down goes nowhere (one scene at a time: the game state
    // lives once).
    LiftScene bottom;
    bottom.lifter->goDown = true;
    bottom.Run(1.0);
    EXPECT_FLOAT_EQ(bottom.Height(), Lifter::bottomHeight);
}

TEST(Lifter, AResetTakesTheAreasRestingHeightAndKeepsItsPlace) {
    for (int area : {0, 2, 9}) {
        SCOPED_TRACE("area " + std::to_string(area));
        LiftScene s(area);
        s.lift->transform().set_position({10.0f, -50.0f, 20.0f});
        // Height and bottomY are both spoiled first, so the checks below can only pass if the
        // reset writes them; x and z have to come through unchanged.
        s.lifter->bottomY = 3.0f;
        s.lifter->ResetLifter();
        const float rest = area == Lifter::summitArea ? Lifter::topHeight : Lifter::bottomHeight;
        testsupport::expect_near(s.lift->transform().position(), {10.0f, rest, 20.0f});
        testsupport::expect_near(s.lifter->resetPosition, {10.0f, rest, 20.0f});
        EXPECT_FLOAT_EQ(s.lifter->bottomY, Lifter::bottomHeight);
        EXPECT_EQ(s.lifter->area, area);
    }
}

TEST(LifterRideZone, CarriesTheAvatarAndSendsTheEmptyLiftBackDown) {
    for (int area : {2, Lifter::summitArea}) {
        SCOPED_TRACE("area " + std::to_string(area));
        LiftScene s(area);
        s.lift->transform().set_position(kShaft + Vec3(0.0f, -100.0f, 0.0f));
        // With the lift at -100 the zone spans -99.5 to -97.5, so the deck point at -99 is inside
        // it.
        const Vec3 deck = s.lift->transform().position() + Vec3(0.0f, 1.0f, 0.0f);
        // Another collider in the zone rides nothing and changes nothing.
        Object& ball = s.world.create("Ball");
        ball.transform().set_position(deck);
        ball.add<engine::RigidBody>().set_kinematic(true);
        ball.add<engine::SphereCollider>();
        s.lifter->returning = true;
        // Switched off so that the lift stays put while the ball and the avatar enter; otherwise
        // the deck point would no longer match it.
        s.lifter->set_enabled(false);
        s.Step();
        EXPECT_EQ(ball.parent(), nullptr);
        EXPECT_TRUE(s.lifter->returning);

        s.MoveAvatar(deck);
        EXPECT_EQ(s.avatar->parent(), s.lift->find_child("Ride zone"));
        EXPECT_FALSE(s.lifter->returning);
        s.lifter->goUp = true;
        s.lifter->set_enabled(true);
        s.Run(1.0);
        // The avatar is not moved by the test during this second; it rises by riseSpeed because it
        // is parented to the zone.
        EXPECT_NEAR(s.avatar->transform().position().y, deck.y + Lifter::riseSpeed, 0.1f);
        testsupport::expect_near(s.lift->find_child("Ride zone")->get_component<LifterRideZone>()->riderPosition,
                                 s.avatar->transform().position(), 0.1f);

        s.MoveAvatar(kAway);
        EXPECT_EQ(s.avatar->parent(), nullptr);
        EXPECT_FALSE(s.lifter->goUp);
        // Leaving cancels the ride up in both areas, but only outside the summit area does the
        // empty lift start back down.
        EXPECT_EQ(s.lifter->returning, area != Lifter::summitArea);
        const float left = s.Height();
        s.Run(1.0);
        EXPECT_NEAR(s.Height(), area != Lifter::summitArea ? left - Lifter::returnSpeed : left, 0.1f);
    }
}

}  // namespace
}  // namespace freeroamtest
