#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "engine/physics/rigid_body.h"
#include "game/world/looping_mover.h"
#include "game/world/orbiter.h"
#include "game/world/ping_pong_slider.h"
#include "game/world/random_wanderer.h"
#include "game/world/waypoint_mover.h"
#include "game/world/yaw_counter_rotator.h"
#include "tests/game/world/props_fixture.h"
#include "tests/support/expect_near.h"

namespace propstest {
namespace {

/// A mover through three waypoints 4 apart along x, at 2 a second, from the origin.
struct WaypointScene : PropScene {
    WaypointMover* mover = nullptr;
    Object* walker = nullptr;
    explicit WaypointScene(int startIndex = 0) {
        world.build([&] {
            std::vector<engine::Ref<Object>> points;
            for (int i = 0; i < 3; ++i) points.emplace_back(Place("Waypoint " + std::to_string(i), Vec3(4.0f * (i + 1), 0.0f, 0.0f)));
            walker = &Place("Walker", Vec3(0.0f));
            mover = &walker->add<WaypointMover>([&](WaypointMover& m) {
                m.waypoints = points;
                m.speed = 2.0f;
                m.waypointIndex = startIndex;
            });
        });
    }
    float X() const { return walker->transform().position().x; }
};

// It travels the list once and stays on its last waypoint; started at a later index it goes to
// the first waypoint first and then on from that index.
TEST(WaypointMover, TravelsTheListOnceAndStopsAtItsLastWaypoint) {
    WaypointScene s;
    s.Run(3.0);
    EXPECT_NEAR(s.X(), 6.0f, 0.1f);  // past the first, on the way to the second
    s.Run(4.0);
    EXPECT_NEAR(s.X(), 12.0f, 1e-3f);
    s.Run(5.0);
    EXPECT_NEAR(s.X(), 12.0f, 1e-3f);
    EXPECT_EQ(s.mover->waypointIndex, 2);
    s.mover->waypoints[0]->transform().set_position(Vec3(-5.0f, 0.0f, 0.0f));
    s.Run(1.0);
    EXPECT_NEAR(s.X(), 12.0f, 1e-3f);  // no wrap to the first

    WaypointScene late(1);
    late.Run(2.5);
    EXPECT_NEAR(late.X(), 5.0f, 0.1f);  // past waypoint 0, bound for waypoint 2
    EXPECT_EQ(late.mover->waypointIndex, 2);
    late.Run(5.0);
    EXPECT_NEAR(late.X(), 12.0f, 1e-3f);
    EXPECT_EQ(late.mover->waypointIndex, 2);
}

// The slider runs between its limits on its parent's x axis, pulled onto it at once; started
// past a limit it turns back at once.
TEST(PingPongSlider, SlidesBetweenItsLimitsOnItsParentsXAxis) {
    struct Case { Vec3 start; float firstStep; };
    for (const Case& c : {Case{{0.0f, 2.0f, 3.0f}, -1.0f}, Case{{5.0f, 0.0f, 0.0f}, -1.0f}, Case{{-5.0f, 0.0f, 0.0f}, 1.0f}}) {
        PropScene s;
        Object& parent = s.Place("Rail", Vec3(10.0f, 0.0f, 0.0f));
        Object& slider = s.Place("Slider", Vec3(0.0f), &parent);
        slider.transform().set_local_position(c.start);
        auto& p = slider.add<PingPongSlider>();
        p.slideSpeed = 6.0f;
        p.limit = 3.0f;
        s.world.step(0.1);
        testsupport::expect_near(slider.transform().local_position(), Vec3(c.start.x + c.firstStep * 0.6f, 0.0f, 0.0f), 1e-4f);
        s.Run(2.0, 0.05);
        float lo = 10.0f, hi = -10.0f;
        for (int i = 0; i < 60; ++i) {
            s.world.step(0.05);
            lo = std::min(lo, slider.transform().local_position().x);
            hi = std::max(hi, slider.transform().local_position().x);
        }
        EXPECT_NEAR(lo, -3.0f, 0.35f);
        EXPECT_NEAR(hi, 3.0f, 0.35f);
    }
}

// The looping mover moves its object along the chosen world axes and snaps it back every
// lifetime; with no axis it only snaps back.
TEST(LoopingMover, MovesAlongItsAxesAndSnapsBackEveryLifetime) {
    PropScene s;
    Object& thing = s.Place("Thing", Vec3(1.0f, 2.0f, 3.0f));
    auto& m = s.Place("Mover", Vec3(0.0f)).add<LoopingMover>();
    m.movedObject = thing;
    m.speed = 1.0f;
    m.lifetime = 2.0f;
    m.moveX = m.moveZ = true;
    s.Run(1.0, 0.25);
    testsupport::expect_near(thing.transform().position(), Vec3(2.0f, 2.0f, 4.0f), 1e-4f);
    s.Run(1.0, 0.25);
    testsupport::expect_near(thing.transform().position(), Vec3(1.0f, 2.0f, 3.0f), 1e-4f);
    EXPECT_FLOAT_EQ(m.lifetime, 2.0f);
}

// The orbiter keeps its radius from the centre, its height included, and circles it about the
// vertical; the wanderer with no wait turns at every frame from the second on, by at most 45°.
TEST(Orbiter, KeepsItsRadiusAndCirclesTheCentre) {
    PropScene s;
    Object& centre = s.Place("Centre", Vec3(0.0f, 0.0f, 0.0f));
    Object& moon = s.Place("Moon", Vec3(0.0f, 0.0f, 10.0f));
    auto& o = moon.add<Orbiter>();
    o.center = centre;
    o.radius = 5.0f;
    o.degreesPerSecond = 90.0f;
    s.Run(1.0);
    EXPECT_NEAR(glm::distance(moon.transform().position(), Vec3(0.0f)), 5.0f, 1e-3f);
    EXPECT_NEAR(std::abs(moon.transform().position().x), 5.0f, 0.1f);
}

TEST(RandomWanderer, TurnsEveryFrameWithNoWaitAndWalksForward) {
    PropScene s;
    Object& w = s.Place("Wanderer", Vec3(0.0f));
    auto& r = w.add<RandomWanderer>();
    s.world.step(0.1);
    const Vec3 first = w.transform().position();
    EXPECT_NEAR(glm::length(first), 0.5f, 1e-3f);
    float turns = 0.0f;
    for (int i = 0; i < 10; ++i) {
        const float before = r.targetAngles.y;
        s.world.step(0.1);
        EXPECT_LE(std::abs(r.targetAngles.y - before), 45.0f);
        if (r.targetAngles.y != before) ++turns;
    }
    EXPECT_EQ(turns, 10.0f);
}

// The counter-rotator cancels its root's heading.
TEST(YawCounterRotator, CancelsTheRootsHeading) {
    PropScene s;
    Object& root = s.Place("Root", Vec3(0.0f));
    root.transform().set_rotation(engine::angle_axis(70.0f, engine::kUp));
    Object& child = s.Place("Sign", Vec3(0.0f, 2.0f, 0.0f), &root);
    child.add<YawCounterRotator>();
    s.world.step(1.0 / 60);
    testsupport::expect_near(child.transform().forward(), engine::kForward, 1e-4f);
}

}  // namespace
}  // namespace propstest
