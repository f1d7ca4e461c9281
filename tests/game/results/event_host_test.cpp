/*
 * Checks how OPdialog turns a host and opens the panel, and when a start zone counts the player as
 * inside. Each test builds its own HostScene, places the player or another collider, and reads
 * transforms and component fields back. OPdialog leaves the panel's line and the step count alone,
 * while Talk replaces the line and clears the count. The zone test steps the world after moving
 * the ball, so contacts are worked out before it looks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/functions.h"
#include "engine/math/rotation.h"
#include "event_host_fixture.h"

namespace hosttest {
namespace {

/// Angle in degrees folded to (-180, 180].
float Signed(float degrees) {
    // Lets a tolerance around zero hold on both sides of the wrap: 359.9995 becomes -0.0005. One
    // turn at most is taken off, so the input must lie in (-180, 540].
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

struct FacingCase {
    const char* name;
    Vec3 offset;  // player relative to the host
};

TEST(EventHost, TurnsAboutTheVerticalOnlyToFaceThePlayer) {
    const FacingCase cases[] = {
        {"level, to the side", Vec3(6.0f, 0.0f, 0.0f)},
        {"far above", Vec3(-2.0f, 40.0f, 3.0f)},
        {"below, behind", Vec3(1.0f, -25.0f, -4.0f)},
        {"close and just above", Vec3(0.0f, 0.3f, -0.5f)},
    };
    for (const FacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        HostScene s;
        Object& host = *s.hosts[4];
        // Starts with pitch 15 and roll 5, so the checks below fail if the turn keeps either of
        // them.
        host.transform().set_rotation(engine::euler(15.0f, 40.0f, 5.0f));
        s.player->transform().set_position(host.transform().position() + c.offset);
        host.get_component<EventHost>()->OPdialog();

        const engine::Quat q = host.transform().rotation();
        const Vec3 angles = engine::to_euler(q);
        EXPECT_NEAR(Signed(angles.x), 0.0f, 1e-3f);
        EXPECT_NEAR(Signed(angles.z), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        // The height is dropped before comparing: the offset (-2, 40, 3) asks for a heading along
        // (-2, 0, 3). A dot product of 1 means both unit vectors agree.
        const Vec3 level = glm::normalize(Vec3(c.offset.x, 0.0f, c.offset.z));
        EXPECT_NEAR(glm::dot(host.transform().forward(), level), 1.0f, 1e-4f);
        EXPECT_NEAR(engine::angle(q, host.get_component<EventHost>()->hostRotation), 0.0f, 1e-3f);
    }
}

TEST(EventHost, APlayerStraightAboveKeepsTheHostsHeading) {
    HostScene s;
    Object& host = *s.hosts[4];
    host.transform().set_rotation(engine::euler(0.0f, 40.0f, 0.0f));
    // With no sideways part the offset flattens to a zero vector, which has no direction to
    // normalise, so the heading of 40 must survive.
    s.player->transform().set_position(host.transform().position() + Vec3(0.0f, 12.0f, 0.0f));
    host.get_component<EventHost>()->OPdialog();
    EXPECT_NEAR(engine::to_euler(host.transform().rotation()).y, 40.0f, 1e-3f);
}

TEST(EventHost, OpensThePanelAtThePlayersDialogAnchorWithItsEvent) {
    HostScene s;
    s.player->transform().set_position(Vec3(4.0f, 1.0f, 20.0f));
    s.player->transform().set_rotation(engine::euler(0.0f, 90.0f, 0.0f));
    s.hosts[6]->get_component<EventHost>()->OPdialog();

    const engine::Transform& anchor = s.player->child(1).transform();
    EXPECT_TRUE(s.panel->active_self());
    EXPECT_NEAR(glm::distance(s.panel->transform().position(), anchor.position()), 0.0f, 1e-4f);
    // Pins the anchor in world space too: the player's 90 degree yaw swings its forward offset
    // onto x, giving (4, 1, 20) + (2, 1.5, 0).
    EXPECT_NEAR(glm::distance(anchor.position(), Vec3(6.0f, 2.5f, 20.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::angle(s.panel->transform().rotation(), anchor.rotation()), 0.0f, 1e-3f);
    EXPECT_EQ(s.dialog->eventIndex, 6);
    EXPECT_FALSE(s.hosts[6]->get_component<EventHost>()->hostMarker->active_self());
    EXPECT_FALSE(s.body().enabled());
    EXPECT_FALSE(s.playerAnimator().enabled());
}

// The end comment opens the host again: only the talk control fills the panel, so a line
// written before the host opened stays and nothing is banked.
TEST(EventHost, OpeningTheHostAloneLeavesThePanelsLine) {
    HostScene s;
    s.Talk(1);
    s.dialog->dialogLineText->set_text("a comment");
    // Set after the first Talk, so that any banking done by OPdialog would show as a change.
    s.body().stepCount = 50;
    s.hosts[1]->get_component<EventHost>()->OPdialog();
    EXPECT_EQ(s.Line(), "a comment");
    EXPECT_EQ(s.body().stepCount, 50);
    s.Talk(1);
    EXPECT_NE(s.Line(), "a comment");
    EXPECT_EQ(s.body().stepCount, 0);
}

TEST(EventStartZone, MarksThePlayerInsideAndShowsItsMarkerAtItsPlace) {
    HostScene s;
    EventStartZone& zone = *s.zones[2]->get_component<EventStartZone>();
    Object& marker = *s.zoneMarkers[2];
    EXPECT_FALSE(marker.active_self());

    // Another collider passing through changes nothing.
    Object& ball = s.world.create("Ball");
    ball.add<engine::BoxCollider>();
    ball.add<engine::RigidBody>().set_kinematic(true);
    ball.transform().set_position(HostScene::ZonePlace(2));
    s.Step();
    EXPECT_FALSE(zone.inside);
    EXPECT_FALSE(marker.active_self());

    s.EnterZone(2);
    EXPECT_TRUE(zone.inside);
    EXPECT_TRUE(marker.active_self());
    const engine::Transform& place = s.zones[2]->child(0).transform();
    EXPECT_NEAR(glm::distance(marker.transform().position(), place.position()), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::angle(marker.transform().rotation(), place.rotation()), 0.0f, 1e-3f);
    for (int i : {0, 1, 3, 4})
        EXPECT_FALSE(s.zones[static_cast<std::size_t>(i)]->get_component<EventStartZone>()->inside);

    // The ball leaving must not clear the flag while the player is still inside.
    ball.transform().set_position(HostScene::home + Vec3(5.0f, 0.0f, 0.0f));
    s.Step();
    EXPECT_TRUE(zone.inside);

    s.EnterZone(4);
    EXPECT_FALSE(zone.inside);
    EXPECT_FALSE(marker.active_self());
    EXPECT_TRUE(s.zones[4]->get_component<EventStartZone>()->inside);
}

}  // namespace
}  // namespace hosttest
